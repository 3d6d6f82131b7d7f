// Shared set-up of the fuzz targets: a quiet log (the loaders log every refusal) and a
// scratch data folder for the loaders that read real files.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
        return true;
    }();
    (void)quiet;
}

// One folder per fuzzing process, removed when it ends; in memory where possible, since
// saves flush to disk.
class ScratchData {
public:
    ScratchData() : _folder(Root()) {}
    ~ScratchData() {
        std::error_code ec;
        std::filesystem::remove_all(_folder.root(), ec);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    engine::DataFolder& folder() { return _folder; }

private:
    static std::filesystem::path Root() {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        return base / ("ruva-fuzz-" + std::to_string(::getpid()));
    }

    engine::DataFolder _folder;
};

inline engine::DataFolder& ScratchFolder() {
    static ScratchData scratch;
    return scratch.folder();
}

// A broken invariant: libFuzzer keeps the input that led here.
[[noreturn]] inline void Fail() {
    std::abort();
}

}  // namespace fuzz
