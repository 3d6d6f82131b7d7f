// InstallLayout: where the program finds its content. An installed copy keeps it beside its own
// executable in the standard prefix layout (games/ruvalife or bin/ruvalife,
// share/ruvalife/content), so it runs from any prefix; a build-tree run falls back to the folder
// compiled in.
#pragma once

#include <filesystem>

class InstallLayout {
public:
    // The folder holding the running program (from /proc/self/exe); empty when unknown.
    static std::filesystem::path ExecutableFolder();

    // The content of the copy whose program lies in `exeFolder`: `override` when not empty
    // ($RUVA_CONTENT), else exeFolder/../share/ruvalife/content when that is a folder, else
    // `fallback`.
    static std::filesystem::path ContentFolder(const std::filesystem::path& exeFolder,
                                               const std::filesystem::path& override,
                                               const std::filesystem::path& fallback);
};
