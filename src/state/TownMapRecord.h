// The streets of the town map a player has run, kept for the run and in a file of its own in
// the data folder (never in the save files): one street key a line under a header line. A
// missing or damaged file reads as a town not yet explored, and nothing is written while this
// run does not write its saves (another copy of the game holds them, or a newer version wrote
// them): the run keeps its map all the same.
#pragma once

#include <optional>
#include <set>
#include <string>

class TownMapRecord {
public:
    static inline const std::string kFile = "town-map.txt";

    // The keys run so far, read from the file on the run's first look.
    static const std::set<std::string>& Explored();
    // Adds a key; true when it is new. The file is written at the next Flush.
    static bool Reveal(const std::string& key);
    // Writes the file when something was revealed since it was last written.
    static void Flush();
    // A new game starts with the town unexplored again.
    static void Forget();

    // The file's text for `keys`, and the keys of a file's text: nothing when it is not a
    // town map, and lines that are no street key left out.
    static std::string Write(const std::set<std::string>& keys);
    static std::optional<std::set<std::string>> Read(const std::string& text);
};
