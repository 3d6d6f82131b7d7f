// Export and import of the whole save set as one file, the same on the desktop and in the
// browser, so a player can keep a copy or carry the game between a phone and a desktop. An
// import is checked whole before anything is replaced, and the set it replaces stays as the
// backup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SaveTransfer {
public:
    using Bytes = std::vector<std::uint8_t>;
    enum class Outcome {
        Exported,
        ExportFailed,
        Imported,
        NotASave,      // not a save file of the game, or a cut or damaged one
        Newer,         // saves of a newer version of the game
        NotSaving,     // this run may not write saves (another copy holds them, newer saves)
        NothingGiven,  // no file was found or chosen
    };

    // Offers the saves to the player; `where` tells where the file went.
    static Outcome Export(std::string& where);
    // Asks the player for a save file; it arrives through the engine's file exchange.
    static void AskForFile();
    static Outcome Import(const Bytes& bytes);
    static std::string Text(Outcome outcome, const std::string& where);
};
