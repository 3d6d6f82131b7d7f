/*
 * Notices changes in a folder by comparing snapshots of file stamps and asks the page to save when
 * two differ. SyncIfChanged takes a snapshot through Look, which walks the tree with the recursive
 * LookInto, and compares it with the one kept in _seen. The page's ruvaStorage object does the
 * writing; without it a sync does nothing and HeldElsewhere is false.
 */
#include "engine/platform/web/WebStorage.h"

#include <emscripten/emscripten.h>
#include <sys/stat.h>

namespace engine {
namespace {

// clang-format off
EM_JS(void, ruva_storage_sync, (), {
    if (Module.ruvaStorage) {
        Module.ruvaStorage.sync();
    }
});

EM_JS(int, ruva_storage_held_elsewhere, (), {
    return Module.ruvaStorage && Module.ruvaStorage.heldElsewhere ? 1 : 0;
});
// clang-format on

}  // namespace

WebStorage::WebStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::map<std::string, WebStorage::Stamp> WebStorage::Look() const {
    std::map<std::string, Stamp> files;
    LookInto(_folder, files);
    return files;
}

// Keys are cut by the length of _folder, not of `folder`: under /data, /data/a/b becomes /a/b, so
// equal names in different subfolders stay apart.
void WebStorage::LookInto(const std::filesystem::path& folder,
                          std::map<std::string, Stamp>& files) const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        struct stat info {};
        // Half-written temporary files of an atomic save are not worth keeping.
        if (entry.path().extension() == ".tmp" || ::stat(entry.path().c_str(), &info) != 0) {
            continue;
        }
        // The path inside the data folder.
        files[entry.path().string().substr(_folder.string().size())] =
            Stamp(static_cast<unsigned long long>(info.st_ino),
                  static_cast<unsigned long long>(info.st_size), info.st_mtime);
        if (S_ISDIR(info.st_mode)) {
            LookInto(entry.path(), files);
        }
    }
}

bool WebStorage::SyncIfChanged() {
    std::map<std::string, Stamp> now = Look();
    if (now == _seen) {
        return false;
    }
    _seen = std::move(now);
    ruva_storage_sync();
    return true;
}

bool WebStorage::HeldElsewhere() {
    return ruva_storage_held_elsewhere() != 0;
}

}  // namespace engine
