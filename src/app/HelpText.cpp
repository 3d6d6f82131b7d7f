/*
 * Keeps the help in one static table and renders it in two ways. Plain lays it out for a terminal,
 * so it measures the terms and breaks the lines itself through Wrap. ManPage writes roff macros
 * and leaves the line breaking to the man viewer, but has to pass the texts through Roff so that
 * none of their characters is taken for markup. Both walk the sections in table order, so a new
 * entry shows up in both without further code.
 */
#include "app/HelpText.h"

#include <algorithm>
#include <cctype>

#include "framework/helpers/StringHelper.h"

namespace {

// The "name - description" form is what the NAME section of a man page needs for whatis and
// apropos to index it; Roff turns the hyphen into \-.
constexpr std::string_view kSummary = "ruvalife - an adventure game in a 3D town maze";
constexpr std::string_view kSynopsis = "ruvalife [options]";
constexpr std::string_view kDescription =
    "Lead a hero through a small town laid out as a maze of streets, talk to the townspeople "
    "and follow the story through seven episodes. With no options the game opens its window "
    "on the main menu.";

// Roff reads a leading dot or quote as a request and a backslash as an escape; a hyphen in an
// option is written \- so that it can be searched for and copied.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        // "--data-dir DIR" comes out as "\-\-data\-dir DIR". Going character by character keeps
        // the backslashes added here from being escaped again.
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // Only the first character is checked, so a text must hold no line break of its own. The \& is
    // a mark of no width that stops the dot or quote from being the first thing on the line.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// `text` in lines of at most kColumns, each after `indent` spaces; the first line goes after
// whatever already stands `first` columns into it.
std::string Wrap(std::string_view text, std::size_t indent, std::size_t first) {
    // One less than the usual 80 columns of a terminal.
    constexpr std::size_t kColumns = 79;
    std::string out;
    std::size_t column = first;
    bool lineStart = true;
    for (std::string_view word : StringHelper::Words(text)) {
        // The column, a space and the word may come to 79 at most: at column 70 a word of 8
        // letters ends at 79 and stays, one of 9 moves to the next line. A word too long for a
        // whole line stands alone on it, unbroken, because the check is skipped at a line's start.
        if (!lineStart && column + 1 + word.size() > kColumns) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    return out + "\n";
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. The
// entries are views, not copies: a term or text must be a literal or something else that lives as
// long. CommandLine::Parse does not read this table, so a new option has to be added in both
// places.
const std::vector<HelpText::Section>& HelpText::Sections() {
    static const std::vector<Section> sections{
        {"Options",
         "",
         {{"--lang en|ru", "the language of the texts (default: the saved or the system's)"},
          {"--data-dir DIR", "keep the saves, preferences and analytics in DIR"},
          {"--version", "print the version"},
          {"--help", "print this text"}}},
        {"Maintainers' options",
         "For testing, measuring and building levels.",
         {{"--headless", "no window and no sound, on a virtual clock"},
          {"--level FILE", "play this level data file instead of world 1"},
          {"--scene N", "start in scene N (0 menu, 1 story, 2 level, 3 world map)"},
          {"--frames N", "stop after N frames (headless default: 600)"},
          {"--fixed-dt S", "headless frame time in seconds (default 0.016667)"},
          {"--seed N", "seed of the random service"},
          {"--record FILE", "write the input of every frame to FILE"},
          {"--replay FILE", "play the input recorded in FILE"},
          {"--autoplay", "the walkthrough bot plays the story and prints a report"},
          {"--control TYPE", "the bot's control type: manual (default) or dynamic"},
          {"--monkey SEED",
           "seeded random play for --frames frames (needs --data-dir), checking saves and "
           "screens as it goes; prints a report"},
          {"--soak-every N", "with --monkey: print memory and frame cost every N frames"},
          {"--dump-state FILE", "write a JSON snapshot of the game at the end"},
          {"--screenshot FILE", "save a PNG of the last frame"},
          {"--editor",
           "the maze builder on --level FILE (a new one starts from a template), else on its copy "
           "of world 1 in the data folder"},
          {"--benchmark-frames N",
           "draw N frames unpaced and print frame-time figures (after playing the --replay "
           "FILE, when given)"},
          {"--benchmark-warmup W",
           "measure from frame W of the --replay FILE on, its input still played"},
          {"--benchmark-coverage",
           "after the benchmark, print the share of the screen each kind of draw shows in "
           "the last frame"}}},
        {"Keys",
         "A swipe with the mouse sends the hero running too; a gamepad's d-pad and A work as "
         "the arrows and Space.",
         {{"Arrows", "send the hero along a road; he turns at the next crossing"},
          {"Space", "swap heroes at a changer, start an offered task, read on in a dialog"},
          {"I", "open the inventory"},
          {"Q or T", "open the quest log"},
          {"M", "open the town map"},
          {"Escape", "back; pause while running"},
          {"Tab, Shift+Tab", "move the focus to the next or the previous button"},
          {"Return", "press the focused button"},
          {"F11", "full screen on and off"}}},
        {"Files",
         "",
         {{"$XDG_DATA_HOME/ruvalife",
           "the data folder (~/.local/share/ruvalife when XDG_DATA_HOME is unset): the save "
           "files, prefs.txt and analytics.jsonl; --data-dir names another"},
          {"~/ruvalife-saves.ruvasave", "the saves exported from Settings, and read on import"}}},
        {"Exit status",
         "",
         {{"0", "the game ended normally"},
          {"1", "a file could not be read or written (content, data folder, recording)"},
          {"2", "a bad command line"},
          {"3", "--autoplay did not reach the end of the story"},
          {"4", "--monkey found a broken rule"}}},
    };
    return sections;
}

std::string HelpText::Plain() {
    // A first pass over all sections finds the longest term, so that the texts line up in one
    // column throughout and the padding further down cannot go below two spaces.
    std::size_t width = 0;
    for (const Section& section : Sections()) {
        for (const Entry& entry : section.entries) {
            width = std::max(width, entry.term.size());
        }
    }
    // Two spaces of indent, the longest term and a gap of two. The longest is now
    // "~/ruvalife-saves.ruvasave" with 25 characters, which puts the texts at column 29.
    const std::size_t textColumn = 2 + width + 2;
    std::string out = "Usage: " + std::string(kSynopsis) + "\n\n" + Wrap(kDescription, 0, 0);
    for (const Section& section : Sections()) {
        out += "\n" + std::string(section.title) + ":\n";
        if (!section.intro.empty()) {
            out += "  " + Wrap(section.intro, 2, 2);
        }
        for (const Entry& entry : section.entries) {
            // "--lang en|ru" has 12 characters, so 25 + 2 - 12 = 15 spaces follow it and its text
            // starts at 2 + 12 + 15 = 29. Wrap is given that column twice: as the place where the
            // first line begins and as the indent of the lines after it.
            out += "  " + std::string(entry.term) +
                   std::string(width + 2 - entry.term.size(), ' ') +
                   Wrap(entry.text, textColumn, textColumn);
        }
    }
    return out;
}

// The version and date go between the quotes of the .TH line as they are, so neither may hold a
// double quote.
std::string HelpText::ManPage(std::string_view version, std::string_view date) {
    std::string out = ".TH RUVALIFE 6 \"" + std::string(date) + "\" \"ruvalife " +
                      std::string(version) + "\" \"Games\"\n";
    out += ".SH NAME\n" + Roff(kSummary) + "\n";
    out += ".SH SYNOPSIS\n.B ruvalife\n[\\fIoptions\\fR]\n";
    out += ".SH DESCRIPTION\n" + Roff(kDescription) + "\n";
    for (const Section& section : Sections()) {
        std::string title(section.title);
        // Headings of man pages are in capitals by custom. The lambda takes an unsigned char
        // because toupper is undefined for negative values; it works byte by byte, so titles have
        // to stay ASCII.
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        out += ".SH \"" + title + "\"\n";
        if (!section.intro.empty()) {
            out += Roff(section.intro) + "\n";
        }
        for (const Entry& entry : section.entries) {
            // .TP takes the next line as the tag and what follows as its indented text, so the
            // term and the text must stay on lines of their own and in this order.
            out += ".TP\n.B " + Roff(entry.term) + "\n" + Roff(entry.text) + "\n";
        }
    }
    return out;
}
