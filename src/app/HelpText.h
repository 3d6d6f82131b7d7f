// HelpText: the program's help as one table (the player's options, the maintainers', the keys,
// the data folder, the exit codes), printed by --help and made into the man page at build time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class HelpText {
public:
    // One line of a section: an option with its value, a key or a code, and what it does.
    struct Entry {
        std::string_view term;
        std::string_view text;
    };
    struct Section {
        std::string_view title;
        std::string_view intro;  // a paragraph before the entries; may be empty
        std::vector<Entry> entries;
    };

    static const std::vector<Section>& Sections();
    // What --help prints.
    static std::string Plain();
    // The man page (roff, section 6) of this version, released on `date` (YYYY-MM-DD).
    static std::string ManPage(std::string_view version, std::string_view date);
};
