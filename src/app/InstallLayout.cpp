/*
 * Finds the content folder from the place of the running executable, treating file system errors
 * as "not found" instead of throwing.
 */
#include "app/InstallLayout.h"

std::filesystem::path InstallLayout::ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path InstallLayout::ContentFolder(const std::filesystem::path& exeFolder,
                                                   const std::filesystem::path& override,
                                                   const std::filesystem::path& fallback) {
    if (!override.empty()) {
        return override;
    }
    if (!exeFolder.empty()) {
        // Dropping the last folder gives the prefix: /opt/game/bin leads to
        // /opt/game/share/ruvalife/content. An error in the check below counts as no folder, so
        // the fallback is used.
        const auto installed = exeFolder.parent_path() / "share" / "ruvalife" / "content";
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) {
            return installed;
        }
    }
    return fallback;
}
