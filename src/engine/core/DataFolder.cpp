/*
 * Keeps named files in one folder and replaces them without leaving a half-written target. A write
 * goes to a sibling .tmp file, is pushed to disk and is then renamed over the target. Failures
 * come back as false or an empty optional, and _failedFiles holds back repeated log lines for the
 * same file.
 */
#include "engine/core/DataFolder.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

// A folder that cannot be made is logged and construction goes on; WriteAtomic tries again when
// fopen reports ENOENT.
DataFolder::DataFolder(fs::path root) : _root(std::move(root)) {
    std::error_code ec;
    fs::create_directories(_root, ec);
    if (ec) {
        Log::Error("data folder " + _root.string() + " cannot be made: " + ec.message());
    }
}

bool DataFolder::Exists(const std::string& fileName) const {
    std::error_code ec;
    return fs::is_regular_file(PathOf(fileName), ec);
}

std::optional<std::vector<std::uint8_t>> DataFolder::Read(const std::string& fileName) const {
    if (!Exists(fileName)) {
        return std::nullopt;
    }
    return WholeFile::Read(PathOf(fileName));
}

bool DataFolder::WriteAtomic(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    const fs::path target = PathOf(fileName);
    const fs::path temp = target.string() + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr && errno == ENOENT) {
        // The folder went away (or was never made): make it again and try once more.
        std::error_code ec;
        fs::create_directories(_root, ec);
        file = std::fopen(temp.c_str(), "wb");
    }
    if (file == nullptr) {
        ReportFailure(fileName, "cannot create " + temp.string());
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Each call stands left of `&& ok`, so it runs even after an earlier failure and fclose still
    // releases the handle. fflush must come before fsync, which cannot see bytes still in stdio's
    // buffer.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        ReportFailure(fileName, "cannot write " + temp.string());
        return false;
    }
    std::error_code ec;
    // Both paths share a folder, so the rename stays on one file system and swaps the file in one
    // step.
    fs::rename(temp, target, ec);
    if (ec) {
        std::remove(temp.c_str());
        ReportFailure(fileName, "cannot replace " + target.string() + ": " + ec.message());
        return false;
    }
    _failedFiles.erase(fileName);
    return true;
}

bool DataFolder::Remove(const std::string& fileName) {
    std::error_code ec;
    // False covers both a file that was not there and one that could not be removed.
    return fs::remove(PathOf(fileName), ec);
}

fs::path DataFolder::DefaultRoot() {
    // A variable set to an empty string counts as unset. With neither variable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "ruvalife";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "ruvalife";
    }
    return fs::path("ruvalife-data");
}

void DataFolder::ReportFailure(const std::string& fileName, const std::string& what) {
    if (_failedFiles.insert(fileName).second) {
        Log::Error("saving " + fileName + " failed: " + what);
    }
}

}  // namespace engine
