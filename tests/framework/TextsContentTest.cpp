// The game's texts against its code: both languages hold the same keys, none empty and with
// the same placeholders; every key the code names exists and every key is named somewhere;
// and no prose is left in the sources outside the text files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/GameTexts.h"
#include "state/FreshGame.h"

namespace {

namespace fs = std::filesystem;

struct Literal {
    std::string file;  // relative to src/
    int line;
    std::size_t at;
    std::string text;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Relative(const fs::path& path) {
    return fs::relative(path, RUVA_SOURCES).generic_string();
}

// Every string literal of one source, comments and character literals skipped; the pieces
// of a literal split over lines stay apart. Escapes are kept as written.
std::vector<Literal> LiteralsOf(const std::string& file, const std::string& code) {
    static const std::regex token(
        R"re(R"(\w*)\(([\s\S]*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|//[^\n]*|/\*[\s\S]*?\*/|'(?:[^'\\\n]|\\.)*')re");
    std::vector<Literal> literals;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), token);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[2].matched && !m[3].matched) {
            continue;
        }
        const auto at = static_cast<std::size_t>(m.position(0));
        const int line =
            1 + static_cast<int>(std::count(code.begin(), code.begin() + m.position(0), '\n'));
        literals.push_back({file, line, at, m[2].matched ? m[2].str() : m[3].str()});
    }
    return literals;
}

struct Sources {
    std::map<std::string, std::string> code;  // by path relative to src/
    std::vector<Literal> literals;
};

const Sources& AllSources() {
    static const Sources sources = [] {
        Sources s;
        for (const auto& entry : fs::recursive_directory_iterator(RUVA_SOURCES)) {
            const fs::path ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") {
                continue;
            }
            const std::string file = Relative(entry.path());
            s.code[file] = ReadFile(entry.path());
            auto found = LiteralsOf(file, s.code[file]);
            s.literals.insert(s.literals.end(), found.begin(), found.end());
        }
        return s;
    }();
    return sources;
}

std::set<std::string> Groups() {
    std::set<std::string> groups;
    for (const auto& [key, text] : gametest::Texts().Of(GameLanguages::English)) {
        groups.insert(key.substr(0, key.find('.')));
    }
    return groups;
}

// The keys the code names: literals that start with a group of the texts, and the lines of
// every conversation table (each speaker says line n of its group).
std::map<std::string, std::string> KeysTheCodeNames() {
    const std::set<std::string> groups = Groups();
    static const std::regex keyShape(R"(([a-z]+)\.[A-Za-z0-9_]+)");
    std::map<std::string, std::string> keys;  // key -> where
    std::smatch m;
    for (const Literal& literal : AllSources().literals) {
        if (std::regex_match(literal.text, m, keyShape) && groups.count(m[1].str()) != 0) {
            keys.emplace(literal.text, literal.file + ":" + std::to_string(literal.line));
        }
    }
    static const std::regex table(R"re(DialogLines\s+\w+\s*\{\s*"(\w+)",\s*\{([^}]*)\}\s*\})re");
    for (const auto& [file, code] : AllSources().code) {
        for (auto it = std::sregex_iterator(code.begin(), code.end(), table);
             it != std::sregex_iterator(); ++it) {
            const std::string speakers = (*it)[2].str();
            const auto lines = 1 + std::count(speakers.begin(), speakers.end(), ',');
            for (long n = 1; n <= lines; ++n) {
                keys.emplace("dialog." + (*it)[1].str() + "." + std::to_string(n), file);
            }
        }
    }
    return keys;
}

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex mark(R"(\{(\w+)\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

TEST(TextsContent, BothLanguagesHoldTheSameKeysWithTextsAndPlaceholders) {
    const GameTexts::Table& en = gametest::Texts().Of(GameLanguages::English);
    const GameTexts::Table& ru = gametest::Texts().Of(GameLanguages::Russian);
    ASSERT_GT(en.size(), 500u);  // the real files were read
    for (const auto& [key, text] : en) {
        const auto other = ru.find(key);
        if (other == ru.end()) {
            ADD_FAILURE() << "ru.json has no \"" << key << "\"";
            continue;
        }
        EXPECT_FALSE(text.empty()) << "en.json: \"" << key << "\" is empty";
        EXPECT_FALSE(other->second.empty()) << "ru.json: \"" << key << "\" is empty";
        EXPECT_EQ(Placeholders(text), Placeholders(other->second))
            << "\"" << key << "\" has other placeholders in each language";
    }
    for (const auto& [key, text] : ru) {
        EXPECT_EQ(en.count(key), 1u) << "en.json has no \"" << key << "\"";
    }
}

TEST(TextsContent, EveryKeyTheCodeNamesExistsAndEveryKeyIsNamed) {
    const auto named = KeysTheCodeNames();
    const GameTexts::Table& en = gametest::Texts().Of(GameLanguages::English);
    for (const auto& [key, where] : named) {
        EXPECT_EQ(en.count(key), 1u) << where << ": no text \"" << key << "\"";
    }
    for (const auto& [key, text] : en) {
        EXPECT_EQ(named.count(key), 1u) << "\"" << key << "\" is named nowhere in src/";
    }
}

// Prose is any Cyrillic, or two words of letters the second of them lower case.
bool IsProse(const std::string& text) {
    static const std::regex english(R"([A-Za-z]{2,} +[a-z]{2,})");
    const bool cyrillic =
        text.find("\xD0") != std::string::npos || text.find("\xD1") != std::string::npos;
    return cyrillic || std::regex_search(text, english);
}

// Places whose words no player reads in the game: the engine (it knows no game content), the
// maintainers' tools, the command line's help (and the man page made from it) and the level
// files' checks, written for the level's authors.
bool InTechnicalPlace(const std::string& file) {
    static const std::array<const char*, 8> places{
        "engine/",          "tools/",        "app/autoplay/",  "app/monkey/",
        "app/CommandLine.", "app/HelpText.", "app/ToolModes.", "level/data/"};
    return std::any_of(places.begin(), places.end(),
                       [&](const char* place) { return file.rfind(place, 0) == 0; });
}

// A literal in a statement that logs, fails or reports damage is a diagnostic.
bool InDiagnostic(const Literal& literal) {
    const std::string& code = AllSources().code.at(literal.file);
    const auto start = code.find_last_of(";{}", literal.at);
    const auto end = code.find(';', literal.at);
    const std::string statement = code.substr(start == std::string::npos ? 0 : start,
                                              end - (start == std::string::npos ? 0 : start));
    static const std::array<const char*, 7> marks{"Log::", "error",    "Fail(",      "fprintf",
                                                  "throw", "Damaged(", "Analytics::"};
    return std::any_of(marks.begin(), marks.end(),
                       [&](const char* mark) { return statement.find(mark) != std::string::npos; });
}

// The few other technical strings that read like prose, each with the file it is in.
const std::set<std::pair<std::string, std::string>> kTechnical{
    // The filler between the story values of the user state file: part of its byte layout.
    {"state/UserStateData.cpp", "чё пялишься what"},
    // The warning logged when a dialog names a speaker the task controller has no data for.
    {"ui/level/ActionTaskDialogUI.h",
     "the task controller gave no speaker data (name, portrait) for the speaker of index "},
    // The refusal of a scene with an unset reference, for whoever wires the scene.
    {"framework/scene/RequiredRefs.cpp", " is not set"},
};

TEST(TextsContent, NoProseIsLeftInTheSources) {
    for (const Literal& literal : AllSources().literals) {
        if (!IsProse(literal.text) || InTechnicalPlace(literal.file) || InDiagnostic(literal) ||
            kTechnical.count({literal.file, literal.text}) != 0) {
            continue;
        }
        ADD_FAILURE() << literal.file << ":" << literal.line << ": prose outside the texts: \""
                      << literal.text << "\"";
    }
}

TEST(TextsContent, TheProseRuleTellsTextsFromTechnicalStrings) {
    for (const char* prose : {"Hurry up!", "Kept: quests done", "Ладно", "закрыто"}) {
        EXPECT_TRUE(IsProse(prose)) << prose;
    }
    for (const char* technical : {"menu.play", "world1/level.json", "PlayBtn", "Ruva Life",
                                  "text:Play", "CloseBtn", "%d %s"}) {
        EXPECT_FALSE(IsProse(technical)) << technical;
    }
    const auto found =
        LiteralsOf("x.cpp", "// \"a b\"\nf(\"one\", 'x', '\"', R\"y(two \"3\")y\"); /* \"no\" */");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "one");
    EXPECT_EQ(found[1].text, "two \"3\"");
    EXPECT_EQ(found[1].line, 2);
}

}  // namespace
