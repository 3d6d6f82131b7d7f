// What the player must be told about the saves: why progress is not being written, that an
// older save was loaded in place of a damaged one, or that saves from a file were taken. Each
// trouble is told once per run, in the player's language; the menu and the level show what is
// untold.
#pragma once

#include <optional>
#include <string>

class SaveNotices {
public:
    enum class Trouble {
        Restored,   // the last save was cut short or damaged: the one before it was loaded
        Damaged,    // a file could not be read and no whole save was left; a copy is kept
        Full,       // the disk is full
        ReadOnly,   // the folder cannot be written
        Failed,     // writing failed for another reason
        Newer,      // the saves are of a newer version: this build leaves them alone
        Elsewhere,  // another window or tab holds the saves
        Imported,   // saves from a file were taken; the ones before are the backup
    };

    static void Raise(Trouble trouble);
    // The trouble raised and not yet shown, once.
    static std::optional<Trouble> TakeUntold();
    // Saving works again: a later failure of the same kind is news again.
    static void Resolved();
    static std::string Text(Trouble trouble);
};
