// Loading level files: every kind of bad entry is refused with a message naming the file,
// the entry and the problem.
#include <string>

#include <gtest/gtest.h>

#include "level/data/LevelData.h"

namespace {

std::string Fixture(const std::string& name) {
    return std::string(RUVA_FIXTURES) + "/level/" + name;
}

// One broken fixture file under level/bad and what its refusal must say.
struct BadLevel {
    const char* file;
    // Pieces the message must contain, besides the file's path.
    std::vector<std::string> says;
};

class LevelDataErrorTest : public ::testing::TestWithParam<BadLevel> {};

TEST_P(LevelDataErrorTest, NamesTheFileTheEntryAndTheProblem) {
    const BadLevel& bad = GetParam();
    const std::string path = Fixture(std::string("bad/") + bad.file);
    const LevelLoadResult result = LevelData::Load(path);
    ASSERT_FALSE(result);
    // A search backwards from position 0 can only match at the very start, so 0 means that the
    // message begins with the path and a colon. A path found further in gives npos and fails.
    EXPECT_EQ(result.error.rfind(path + ": ", 0), 0u) << result.error;
    // The pieces may stand in any order, and each missing one is reported on its own.
    for (const std::string& piece : bad.says) {
        EXPECT_NE(result.error.find(piece), std::string::npos)
            << result.error << " lacks " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelData, LevelDataErrorTest,
    ::testing::Values(
        BadLevel{"unknown_kind.json", {"entry 2 (teleporter)", "unknown kind \"teleporter\""}},
        BadLevel{"missing_field.json", {"entry 1 (checkpoint \"a\")", "missing field \"exits\""}},
        BadLevel{"missing_checkpoint.json",
                 {"entry 2 (door \"d1\")", "names no entry \"nowhere\""}},
        BadLevel{"missing_door.json", {"entry 1 (groundButton \"b1\")", "names no entry \"d9\""}},
        BadLevel{"wrong_kind_ref.json", {"entry 3 (groundButton)", "\"k\", a key, not a door"}},
        BadLevel{"task_missing.json", {"entry 1 (taskPoint \"t1\")", "task 999 does not exist"}},
        BadLevel{"empty_route.json", {"entry 1 (enemy \"e1\")", "field \"route\" has no entry"}},
        BadLevel{"changer_no_close.json",
                 {"entry 2 (heroChanger \"ch\")", "missing field \"closeDir\""}},
        BadLevel{"not_json.json", {"is not valid JSON"}},
        BadLevel{"no_such_file.json", {"cannot be read"}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the extension is cut off:
        // "unknown_kind.json" becomes "unknown_kind".
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(LevelDataTest, ReadsTheFixtureWithItsDefaults) {
    const LevelLoadResult result = LevelData::Load(Fixture("corridors.json"));
    ASSERT_TRUE(result) << result.error;
    const LevelData& data = *result.data;
    EXPECT_EQ(data.OfKind("checkpoint").size(), 5u);
    const LevelEntry* cross = data.FindById("cross");
    // Asserted rather than expected, since the lines below read through the pointer.
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->at, glm::vec2(0.0f, 10.0f));
    const LevelEntry::Exits exits = cross->ExitsOf("exits");
    EXPECT_TRUE(exits.up && exits.right && exits.left);
    EXPECT_FALSE(exits.down);
    EXPECT_TRUE(cross->Flag("active", true));
}

// Only loading is checked here, so a bad entry in the game's own level shows up without building a
// scene.
TEST(LevelDataTest, TheShippedWorldLevelLoads) {
    const LevelLoadResult result =
        LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    EXPECT_TRUE(result) << result.error;
}

}  // namespace

namespace {

// A broken file is named where it breaks, so the designer can go straight to the place.
TEST(LevelDataTest, AJsonErrorNamesItsLineAndColumn) {
    const struct {
        const char* text;
        const char* place;
    } cases[] = {
        {"{\"entries\": [}", "line 1, column 14"},
        {"{\n  \"entries\": [\n    {\"kind\": \"key\", \"at\": [0, 0],}\n  ]\n}",
         "line 3, column 34"},
        {"{\"entries\": []", "line 1, column 15"},
        {"", "line 1, column 1"},
    };
    for (const auto& c : cases) {
        const LevelLoadResult result = LevelData::Parse(c.text, "bad.json");
        ASSERT_FALSE(result) << c.text;
        // The closing parenthesis is part of the searched text, so "column 1" cannot be satisfied
        // by "column 14".
        EXPECT_NE(result.error.find(std::string("is not valid JSON (") + c.place + ")"),
                  std::string::npos)
            << result.error;
    }
}

}  // namespace
