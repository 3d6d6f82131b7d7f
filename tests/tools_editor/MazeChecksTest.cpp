/*
 * Feeds small levels written as JSON text to MazeChecks::Run and examines the findings that come
 * back. A playable base level must give none; each row of the fault table adds entries to it and
 * expects a finding with the right entry and wording. A last level, with no hero and too few keys,
 * pins down the count, order and full text of the findings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/EventLog.h"
#include "tools/MazeChecks.h"
#include "tools/MazeLevelFile.h"

namespace {

using Json = nlohmann::ordered_json;

// The entries text is pasted into the base level's list, so it is one or more JSON objects with
// commas between them and none at the ends. The problem is matched as a part of the finding's
// text.
struct FaultCase {
    const char* name;
    const char* entries;  // added to a level that plays
    const char* entry;    // the entry the finding must name
    const char* problem;  // and what it must say
};

// The coin at [3, 7] lies in the 6 by 6 house round [4, 8], which spans 1 to 7 and 5 to 11. In the
// trap row the checkpoint has no exits while the door is shut; in the next row it keeps L, and a
// button is what is missing.
const FaultCase kFaults[] = {
    {"exit into nowhere", R"({"kind": "checkpoint", "id": "end", "at": [0, 16], "exits": "UL"})",
     "end", "exit up leads off the road"},
    {"unlinked door button", R"({"kind": "groundButton", "id": "btn", "at": [0, 8]})", "btn",
     "linked to no door"},
    {"unlinked pad button", R"({"kind": "jumpButton", "id": "jb", "at": [0, 8]})", "jb",
     "linked to no jump pad"},
    {"idle pad", R"({"kind": "jumpPad", "id": "pad", "at": [0, 8], "dir": "idle"})", "pad",
     "stands idle"},
    {"checkpoints too close",
     R"({"kind": "checkpoint", "id": "a", "at": [0, 6], "exits": "RL"},
        {"kind": "checkpoint", "id": "b", "at": [0, 8], "exits": "RL"})",
     "b", "2 units from a, closer than 4"},
    {"coin inside a house",
     R"({"kind": "decoration", "id": "home", "at": [4, 8], "mesh": "house", "size": [6, 6]},
        {"kind": "coin", "id": "c", "at": [3, 7]})",
     "c", "stands inside home"},
    {"door that traps",
     R"({"kind": "checkpoint", "id": "s", "at": [0, 8], "exits": ""},
        {"kind": "door", "id": "d", "at": [0, 12], "links": [{"checkpoint": "s", "dir": "right"}]},
        {"kind": "groundButton", "id": "gb", "at": [0, 4], "doors": [{"door": "d"}]})",
     "d", "traps a hero at s while it is shut"},
    {"door no button opens",
     R"({"kind": "checkpoint", "id": "s", "at": [0, 8], "exits": "L"},
        {"kind": "door", "id": "d", "at": [0, 12], "links": [{"checkpoint": "s", "dir": "right"}]})",
     "d", "opened by no button"},
    {"what the loader refuses", R"({"kind": "key", "id": "k", "at": [0, 4], "colour": 1})", "k",
     "will not load"},
};

// The comma goes in only with extra entries, because the parser throws on a comma before the
// closing bracket.
Json Level(const std::string& extra) {
    return Json::parse(R"({"entries": [
        {"kind": "hero", "hero": 1, "at": [0, 0], "exits": "R", "current": true},
        {"kind": "road", "from": [0, 0], "to": [0, 16]},
        {"kind": "key", "at": [0, 4]}, {"kind": "key", "at": [0, 6]}, {"kind": "key", "at": [0, 8]},
        {"kind": "exit", "id": "out", "at": [0, 16]})" +
                       (extra.empty() ? "" : ", " + extra) + "]}");
}

TEST(MazeChecksTest, ALevelThatPlaysHasNoFindings) {
    enginetest::World world;
    EXPECT_TRUE(MazeChecks::Run(Level(""), "ok.json").empty());
    EXPECT_TRUE(MazeChecks::Run(MazeLevelFile::Template("new"), "new.json").empty());
}

TEST(MazeChecksTest, EachPlantedFaultIsFoundNamingItsEntry) {
    enginetest::World world;
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        const Json level = Level(c.entries);
        const auto found = MazeChecks::Run(level, "faulty.json");
        bool named = false;
        for (const auto& f : found) {
            if (f.entry == c.entry && f.problem.find(c.problem) != std::string::npos) {
                named = true;
                // The index counts in the level's own entries list. Numbers compare by value
                // below, so a float 8.0 equals the 8 in the text.
                EXPECT_EQ(level["entries"][f.index].value("id", ""), c.entry);
                EXPECT_EQ(Json::array({f.at.x, f.at.y}), level["entries"][f.index]["at"]);
            }
        }
        EXPECT_TRUE(named) << (found.empty() ? "nothing found" : MazeChecks::Describe(found[0]));
    }
}

TEST(MazeChecksTest, ALevelWithoutAHeroOrKeysSaysSo) {
    enginetest::World world;
    const auto found =
        MazeChecks::Run(Json::parse(R"({"entries": [{"kind": "exit", "id": "out", "at": [0, 0]},
                                    {"kind": "key", "at": [4, 0]}]})"),
                        "x");
    // The indexing below needs both findings, so a wrong count ends the test here.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(MazeChecks::Describe(found[0]), "level at [0, 0] has no hero");
    EXPECT_EQ(MazeChecks::Describe(found[1]),
              "out at [0, 0] never opens: it needs 3 keys and the level has 1");
}

}  // namespace
