/*
 * Keeps the save files as a current set and a backup set, each vouched for by a manifest. Open
 * reads both, chooses what the game gets and remembers what the disk holds. Commit relies on that
 * memory: it merges the changed files into the held set, brings the backup up to the last whole
 * set and only then writes the current one. If a manifest newer than expected turns up, this run
 * stops saving until Open clears the mark.
 */
#include "framework/file_system/SaveSet.h"

#include <algorithm>

#include "engine/core/Log.h"

SaveSet::SaveSet(std::vector<std::string> names, std::string spare)
    : _names(std::move(names)), _spare(std::move(spare)) {}

SaveSet::Found SaveSet::Read(const engine::DataFolder& folder, const std::string& prefix) const {
    Found found;
    if (const std::optional<Bytes> bytes = folder.Read(prefix + kManifest)) {
        found.manifest = SaveManifest::Parse(*bytes);
        if (!found.manifest) {
            engine::Log::Warning("save list " + prefix + kManifest + " is damaged");
        }
    }
    for (const std::string& name : _names) {
        std::optional<Bytes> bytes = folder.Read(prefix + name);
        const bool listed = found.manifest && found.manifest->files.count(name) > 0;
        if (!listed) {
            // No manifest (a build before sets), or a file put here by hand: taken as it is.
            if (bytes) {
                found.files[name] = std::move(*bytes);
            }
        } else if (bytes && found.manifest->Matches(name, *bytes)) {
            found.files[name] = std::move(*bytes);
        } else {
            // A listed file that is missing counts as bad too, but only one that is there has
            // bytes to keep.
            found.bad.push_back(name);
            if (bytes) {
                // Copied here, because the spare's bytes may be moved away just below.
                found.badBytes[name] = *bytes;
                if (name == _spare) {
                    // Still worth reading: the game decides what a stray one means.
                    found.files[name] = std::move(*bytes);
                }
            }
        }
    }
    // Only the spare may be bad in a whole set. Without a manifest nothing vouches for the files,
    // so the set is never whole, however good they look.
    found.whole = found.manifest && std::all_of(found.bad.begin(), found.bad.end(),
                                                [&](const std::string& n) { return n == _spare; });
    return found;
}

SaveSet::Opened SaveSet::Open(engine::DataFolder& folder) {
    const Found current = Read(folder, "");
    const Found backup = Read(folder, kBackupFolder);
    Opened opened;
    const Found* taken = &current;
    if (current.whole) {
        opened.from = From::Current;
    } else if (backup.whole) {
        opened.from = From::Backup;
        taken = &backup;
    } else if (!current.files.empty()) {
        // No manifest (a build before sets, or both sets broken): each file as it is.
        opened.from = From::Loose;
    }
    opened.files = taken->files;
    // Done even when the backup is taken, and before a later Commit can overwrite the damaged
    // files.
    for (const auto& [name, bytes] : current.badBytes) {
        KeepDamaged(folder, name, bytes);
    }
    opened.damaged = current.bad;

    // The different defaults matter. With no manifests at all, the last whole generation is 0 and
    // the backup's is -1; they differ, so the first Commit saves the loose files as backup 0
    // before it writes set 1.
    const long currentGeneration = current.manifest ? current.manifest->generation : 0;
    const long backupGeneration = backup.manifest ? backup.manifest->generation : -1;
    _held = opened.files;
    // Counts on from the higher of the two. If current set 7 is broken and backup 6 is taken, the
    // next Commit writes 8, and the backup already holds 6, so it is left alone.
    _generation = std::max(currentGeneration, backupGeneration);
    _seenOnDisk = _generation;
    _lastWhole = opened.files;
    _lastWholeGeneration = opened.from == From::Backup ? backupGeneration : currentGeneration;
    _backupGeneration = backup.whole ? backupGeneration : -1;
    _backupOnDisk = backup.whole ? std::optional<Files>(backup.files) : std::nullopt;
    // With nothing remembered, the next WriteSet writes every file instead of skipping equal ones.
    _currentOnDisk =
        current.whole && current.bad.empty() ? std::optional<Files>(current.files) : std::nullopt;
    _pending = false;
    _overtaken = false;
    return opened;
}

bool SaveSet::Overtaken(const engine::DataFolder& folder) {
    const std::optional<Bytes> bytes = folder.Read(kManifest);
    const std::optional<SaveManifest> manifest = bytes ? SaveManifest::Parse(*bytes) : std::nullopt;
    // A missing or unreadable manifest does not count as another run. If this run last saw 5, a 5
    // on the disk is its own and a 6 is not.
    if (manifest && manifest->generation > _seenOnDisk) {
        engine::Log::Warning("the saves were written by another run of the game (generation " +
                             std::to_string(manifest->generation) + "); this run stops saving");
        _overtaken = true;
    }
    return _overtaken;
}

bool SaveSet::WriteSet(engine::DataFolder& folder, const std::string& prefix, long generation,
                       const Files& files, std::optional<Files>& onDisk) {
    for (const auto& [name, bytes] : files) {
        // Files whose bytes are known to be on the disk already are not written again.
        const bool same = onDisk && onDisk->count(name) > 0 && onDisk->at(name) == bytes;
        if (!same && !folder.WriteAtomic(prefix + name, bytes)) {
            // Some files may have been replaced by now, so what was remembered no longer holds and
            // the next try must write them all.
            onDisk.reset();
            return false;
        }
    }
    // The files must be on the disk, renamed, before the manifest that vouches for them.
    if (!folder.SyncFolder(prefix) ||
        !folder.WriteAtomic(prefix + kManifest, SaveManifest::Of(generation, files).Format()) ||
        !folder.SyncFolder(prefix)) {
        onDisk.reset();
        return false;
    }
    onDisk = files;
    return true;
}

bool SaveSet::Commit(engine::DataFolder& folder, const Files& changed) {
    if (_overtaken || Overtaken(folder)) {
        return false;
    }
    // Held before anything is written, so after a failed write the changes are still there for the
    // next Commit.
    Hold(changed);
    _generation = std::max(_generation, _seenOnDisk) + 1;
    // Raised before the write: the new manifest may reach the disk even if a later step fails, and
    // Overtaken must not take it for another run's.
    _seenOnDisk = _generation;
    // The backup holds the last whole set before the current one is touched.
    if (!_lastWhole.empty() && _backupGeneration != _lastWholeGeneration) {
        if (!WriteSet(folder, kBackupFolder, _lastWholeGeneration, _lastWhole, _backupOnDisk)) {
            // The backup may now be half written. With -1 the next Commit makes it again before it
            // touches the current set.
            _backupGeneration = -1;
            return false;
        }
        _backupGeneration = _lastWholeGeneration;
    }
    // If this fails, _lastWhole still names the set in the backup, so a retry does not write the
    // backup again.
    if (!WriteSet(folder, "", _generation, _held, _currentOnDisk)) {
        return false;
    }
    _lastWhole = _held;
    _lastWholeGeneration = _generation;
    _pending = false;
    return true;
}

void SaveSet::Hold(const Files& changed) {
    for (const auto& [name, bytes] : changed) {
        // Files not named in changed keep their held bytes, so a Commit writes a full set even
        // when one file changed.
        _held[name] = bytes;
    }
    _pending = true;
}

void SaveSet::KeepDamaged(engine::DataFolder& folder, const std::string& name, const Bytes& bytes) {
    const std::string copy = kDamagedFolder + name;
    // A missing copy compares unequal and is written. An equal one is left alone, so the same
    // damaged file is not copied and logged at every start; a different one replaces the older
    // copy.
    if (folder.Read(copy) != bytes && folder.WriteAtomic(copy, bytes)) {
        engine::Log::Warning("save file " + name + " could not be used; a copy is kept as " + copy);
    }
}
