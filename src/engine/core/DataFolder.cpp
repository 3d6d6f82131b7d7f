/*
 * Saves and loads whole files under one root folder, and lets one process at a time claim that
 * folder. WriteAtomic fills a temporary file, flushes it, then renames it over the target, so a
 * reader sees either the old content or the new. SyncFolder is a separate step, to be called after
 * the writes whose renames must reach the disk. Failures in both go through Fail, which classifies
 * the errno for lastFailure() and limits the logging. The write path does not consult the writer
 * lock, so taking it first is up to the caller.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

DataFolder::Failure FailureOf(int error) {
    switch (error) {
        case 0:
            return DataFolder::Failure::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DataFolder::Failure::Full;
        case EROFS:
        case EACCES:
        case EPERM:
            return DataFolder::Failure::ReadOnly;
        default:
            return DataFolder::Failure::Other;
    }
}

// The whole buffer into an open file and onto the disk; the errno of the first step that
// failed, or 0.
int WriteAndSync(std::FILE* file, const std::vector<std::uint8_t>& bytes) {
    // Cleared because a short write may leave errno untouched, and a stale value would then be
    // reported; with no errno at all the result is EIO.
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        return errno != 0 ? errno : EIO;
    }
    // The order matters: fflush hands the stdio buffer to the kernel, and fsync can flush only
    // what the kernel already has.
    if (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace

DataFolder::DataFolder(fs::path root)
    : _root(std::move(root)), _tempTag(std::to_string(std::random_device{}())) {
    // A failure here is logged but does not throw; WriteAtomic tries to make the folders again.
    std::error_code ec;
    fs::create_directories(_root, ec);
    if (ec) {
        Log::Error("data folder " + _root.string() + " cannot be made: " + ec.message());
    }
}

DataFolder::~DataFolder() {
    // Closing the descriptor also releases the flock; the .lock file itself stays in the folder.
    if (_lockFd >= 0) {
        ::close(_lockFd);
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

int DataFolder::Fault(std::string_view step, const fs::path& file) const {
    return _fault ? _fault(step, file) : 0;
}

// For example, "a.dat" in process 41 with tag 7 gives "a.dat.41-7-1.tmp" first, then
// "a.dat.41-7-2.tmp". Staying in the target's folder keeps the rename within one file system.
fs::path DataFolder::TempFor(const fs::path& target) {
    // The process, this folder object and a counter: two runs (or two folder objects of one
    // run) never share a temporary file.
    return target.string() + "." + std::to_string(::getpid()) + "-" + _tempTag + "-" +
           std::to_string(++_temps) + ".tmp";
}

bool DataFolder::WriteAtomic(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    const fs::path target = PathOf(fileName);
    const fs::path temp = TempFor(target);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        return Fail(fileName, "cannot make " + target.parent_path().string(), ec.value());
    }
    int error = Fault("write", target);
    std::FILE* file = error == 0 ? std::fopen(temp.c_str(), "wb") : nullptr;
    if (file == nullptr) {
        return Fail(fileName, "cannot create " + temp.string(), error != 0 ? error : errno);
    }
    error = WriteAndSync(file, bytes);
    // Asked after the real flush, so an injected "sync" fault leaves a fully written temporary
    // file for the cleanup below to remove.
    if (error == 0) {
        error = Fault("sync", target);
    }
    // The file is closed even after an error, but a close error is kept only when nothing failed
    // earlier, so the first cause is reported.
    if (std::fclose(file) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0) {
        error = Fault("rename", target);
    }
    if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        std::remove(temp.c_str());
        return Fail(fileName, "cannot replace " + target.string(), error);
    }
    // Forgetting the file lets its next failure be logged again.
    _failedFiles.erase(fileName);
    _lastFailure = Failure::None;
    return true;
}

bool DataFolder::Remove(const std::string& fileName) {
    std::error_code ec;
    return fs::remove(PathOf(fileName), ec);
}

bool DataFolder::SyncFolder(const std::string& subFolder) {
    const fs::path folder = subFolder.empty() ? _root : _root / subFolder;
    if (int error = Fault("syncdir", folder); error != 0) {
        return Fail(subFolder.empty() ? "." : subFolder, "cannot flush the folder", error);
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return Fail(subFolder.empty() ? "." : subFolder, "cannot open the folder", errno);
    }
    // Some file systems cannot flush a folder at all; their renames are as safe as they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    return ok || Fail(subFolder.empty() ? "." : subFolder, "cannot flush the folder", error);
}

bool DataFolder::TakeWriterLock() {
    // Checked before the descriptor, so MarkHeldElsewhere overrides a lock already held. A refusal
    // also sets this flag, so later calls return false without trying again.
    if (_heldElsewhere) {
        return false;
    }
    if (_lockFd >= 0) {
        return true;
    }
    const fs::path file = PathOf(".lock");
    _lockFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFd < 0) {
        // A folder we cannot even open a lock in cannot be written either; saving will say so.
        Log::Warning("data folder " + _root.string() + ": no lock (" + std::strerror(errno) + ")");
        return true;
    }
    // LOCK_NB makes a held lock fail at once instead of blocking the game until the other run
    // ends.
    if (::flock(_lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(_lockFd);
        _lockFd = -1;
        _heldElsewhere = true;
        Log::Warning("data folder " + _root.string() + " is in use by another run of the game");
        return false;
    }
    return true;
}

fs::path DataFolder::DefaultRoot() {
    // A variable that is set but empty counts as unset; with neither usable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "ruvalife";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "ruvalife";
    }
    return fs::path("ruvalife-data");
}

bool DataFolder::Fail(const std::string& fileName, const std::string& what, int error) {
    _lastFailure = FailureOf(error);
    // insert reports true only for a name not yet in the set, so repeated failures update
    // lastFailure() without logging again. The constant false lets callers return Fail(...)
    // directly.
    if (_failedFiles.insert(fileName).second) {
        Log::Error("saving " + fileName + " failed: " + what + ": " + std::strerror(error));
    }
    return false;
}

}  // namespace engine
