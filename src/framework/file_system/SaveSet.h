// The save files as one unit. A commit keeps the last whole set as a backup first, then
// writes the changed files and last the manifest that names the new generation, flushing
// each step, so a crash at any moment leaves a whole set: the new one, or the old one in
// the backup. Opening takes the current set when it matches its manifest, else the backup,
// and keeps a copy of every file it could not use. While writing fails the set wanted is
// held in memory, and the next commit writes it whole.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "framework/file_system/SaveManifest.h"

class SaveSet {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Files = std::map<std::string, Bytes>;
    // Where the opened files came from.
    enum class From { Nothing, Current, Backup, Loose };
    struct Opened {
        Files files;
        From from = From::Nothing;
        // Files found but not usable; a copy of each is kept in the damaged folder.
        std::vector<std::string> damaged;
    };

    static inline const std::string kManifest = "saves.set";
    static inline const std::string kBackupFolder = "backup/";
    static inline const std::string kDamagedFolder = "damaged/";

    // `names`: the files of the set. `spare`: one of them that carries no progress and is
    // made again when lost, so it alone never sends the set to its backup.
    SaveSet(std::vector<std::string> names, std::string spare);

    Opened Open(engine::DataFolder& folder);
    // Replaces the named files (of the set) and keeps the others; false when the commit did
    // not finish, or another run wrote a newer generation since (see overtaken()).
    bool Commit(engine::DataFolder& folder, const Files& changed);
    // Takes the files as wanted without writing them (this run may not write): a reload gives
    // them until the run ends.
    void Hold(const Files& changed);
    // Keeps a copy of a file the game found it could not read.
    void KeepDamaged(engine::DataFolder& folder, const std::string& name, const Bytes& bytes);

    // The set as the last commit wanted it: what a reload gives while the disk is behind.
    const Files& held() const { return _held; }
    bool pending() const { return _pending; }
    // Another run of the game committed after this one opened the set.
    bool overtaken() const { return _overtaken; }
    long generation() const { return _generation; }

private:
    struct Found {
        std::optional<SaveManifest> manifest;
        Files files;                   // the usable files (all present ones without a manifest)
        std::vector<std::string> bad;  // listed but missing or not matching
        Files badBytes;                // the bytes of the bad ones that are there
        bool whole = false;
    };
    Found Read(const engine::DataFolder& folder, const std::string& prefix) const;
    // Writes the files that differ from `onDisk` and then their manifest, in one folder.
    bool WriteSet(engine::DataFolder& folder, const std::string& prefix, long generation,
                  const Files& files, std::optional<Files>& onDisk);
    bool Overtaken(const engine::DataFolder& folder);

    std::vector<std::string> _names;
    std::string _spare;
    Files _held;
    long _generation = 0;  // of the held set
    long _seenOnDisk = 0;  // the newest generation this run read or wrote
    Files _lastWhole;      // what the backup must hold before the current set is touched
    long _lastWholeGeneration = -1;
    long _backupGeneration = -1;
    std::optional<Files> _currentOnDisk;  // nothing when unknown (after a failed commit)
    std::optional<Files> _backupOnDisk;
    bool _pending = false;
    bool _overtaken = false;
};
