/*
 * Keeps the help text, the man page and the option parser in step. The sections of HelpText drive
 * two of the tests: their option terms are fed to CommandLine::Parse, and their entries are
 * searched for in the man page. The plain help is checked for reading order and line width.
 */
#include <map>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/HelpText.h"

namespace {

// A value each option's placeholder takes.
const std::map<std::string, std::string> kSampleValues{
    {"en|ru", "ru"}, {"DIR", "/tmp/x"}, {"FILE", "f.json"},  {"N", "3"},
    {"S", "0.02"},   {"SEED", "7"},     {"TYPE", "dynamic"}, {"W", "5"}};

// Turns a help term into arguments: "--frames N" becomes {"--frames", "3"}. A placeholder missing
// from kSampleValues makes `at` throw, so a new one needs a sample there.
std::vector<std::string> ArgsOf(std::string_view term) {
    std::istringstream words{std::string(term)};
    std::vector<std::string> args;
    for (std::string word; words >> word;) {
        args.push_back(args.empty() ? word : kSampleValues.at(word));
    }
    return args;
}

}  // namespace

TEST(HelpText, EveryOptionItNamesIsOneTheProgramTakes) {
    for (const auto& section : HelpText::Sections()) {
        for (const auto& entry : section.entries) {
            // Other sections list keys, files and exit codes, which the parser does not take.
            if (!entry.term.starts_with("--")) {
                continue;
            }
            std::string error;
            EXPECT_TRUE(CommandLine::Parse(ArgsOf(entry.term), error))
                << entry.term << ": " << error;
        }
    }
}

TEST(HelpText, PlayersReadTheirOptionsFirstThenTheMaintainersKeysFilesAndExitCodes) {
    const std::string help = HelpText::Plain();
    // Finds the first occurrence only, so an earlier mention of a text would shift the order
    // checks.
    const auto at = [&](const std::string& text) {
        const auto position = help.find(text);
        EXPECT_NE(position, std::string::npos) << text;
        return position;
    };
    EXPECT_LT(at("--lang"), at("Maintainers' options:"));
    EXPECT_LT(at("--data-dir"), at("Maintainers' options:"));
    EXPECT_LT(at("Maintainers' options:"), at("--monkey"));
    EXPECT_LT(at("--benchmark-warmup"), at("Keys:"));
    EXPECT_LT(at("Keys:"), at("Files:"));
    EXPECT_LT(at("Files:"), at("Exit status:"));
    for (const char* needed : {"F11", "Escape", "$XDG_DATA_HOME/ruvalife", "4  "}) {
        EXPECT_THAT(help, ::testing::HasSubstr(needed));
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Counts bytes, so a non-ASCII character takes more than one of the 79.
        EXPECT_LE(line.size(), 79u) << line;
    }
}

TEST(HelpText, TheManPageHoldsEveryEntryOfTheHelp) {
    const std::string page = HelpText::ManPage("1.2.3", "2026-12-24");
    EXPECT_TRUE(page.starts_with(".TH RUVALIFE 6 \"2026-12-24\" \"ruvalife 1.2.3\""));
    for (const auto& section : HelpText::Sections()) {
        for (const auto& entry : section.entries) {
            std::string term;
            for (char c : entry.term) {
                // In roff a literal minus is written `\-`, so "--lang" is looked for as
                // "\-\-lang".
                term += c == '-' ? std::string("\\-") : std::string(1, c);
            }
            EXPECT_THAT(page, ::testing::HasSubstr(".B " + term + "\n")) << entry.term;
        }
    }
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(line.empty()) << "a blank line in roff is a stray paragraph break";
    }
}
