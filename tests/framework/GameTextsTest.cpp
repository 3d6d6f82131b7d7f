// The texts' lookup: groups and lists become dotted keys, placeholders take their values in
// each language's own order, a missing key shows itself and is reported once, and a broken
// file is named without losing the texts already read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/GameTexts.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the process and the test so that parallel runs
// do not collide, and a table of texts to load from it. Lookups are static and go through
// whichever table was last passed to Use, so a test must call Load or Use before it calls Get.
// Logged errors are collected, as they are the only sign that a key was missing.
class GameTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() /
               ("ruva-texts-" + std::to_string(getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(_dir);
        engine::Log::SetSink([this](engine::Log::Level level, const std::string& message) {
            if (level == engine::Log::Level::Error) {
                _errors.push_back(message);
            }
        });
    }
    void TearDown() override {
        // The sink captures this, so it has to go before the fixture is destroyed.
        engine::Log::SetSink({});
        fs::remove_all(_dir);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before Load reads it.
        std::ofstream(_dir / name, std::ios::binary) << text;
    }

    // Read from the test's folder and put in use, in place of the game's own.
    bool Load(std::string& error) {
        // Put in use before loading, so that after a failed load the lookups still go to this
        // table and show what it kept.
        GameTexts::Use(&_texts);
        return _texts.Load(_dir, error);
    }

    fs::path _dir;
    std::vector<std::string> _errors;
    GameTexts _texts;
};

TEST_F(GameTextsTest, GroupsAndListsBecomeDottedKeys) {
    GameTexts::Table table;
    std::string error;
    ASSERT_TRUE(GameTexts::Parse(
        R"({"menu": {"play": "Play", "deep": {"er": "x"}}, "dialog": {"T1": ["a", "b"]}})", table,
        error))
        << error;
    // Nested groups join their names with dots to whatever depth, and list items are numbered from
    // 1, not 0.
    const GameTexts::Table expected{
        {"menu.play", "Play"}, {"menu.deep.er", "x"}, {"dialog.T1.1", "a"}, {"dialog.T1.2", "b"}};
    EXPECT_EQ(table, expected);
}

TEST_F(GameTextsTest, AnythingButTextsAndGroupsIsRefusedByItsKey) {
    // named is a piece the error must contain: the full dotted key when one value has the wrong
    // type, or a general message when the root is not an object or the JSON breaks off.
    const struct {
        const char* json;
        const char* named;
    } cases[] = {
        {R"({"menu": {"play": 3}})", "menu.play"},
        {R"({"menu": {"play": null}})", "menu.play"},
        {R"(["Play"])", "not a JSON object"},
        {R"({"menu": )", "not a JSON object"},
    };
    for (const auto& c : cases) {
        GameTexts::Table table;
        std::string error;
        EXPECT_FALSE(GameTexts::Parse(c.json, table, error)) << c.json;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.json << ": " << error;
    }
}

TEST_F(GameTextsTest, PlaceholdersTakeTheirValuesInEachLanguagesOrder) {
    // quests appears twice and both places must be filled; the Russian text names the same values
    // in the opposite order, so they are matched by name and not by position.
    Write("en.json", R"({"lose": {"kept": "Kept: {quests} quests, {coins} coins, {quests}!"}})");
    Write("ru.json", R"({"lose": {"kept": "Монет {coins}, заданий {quests}"}})");
    std::string error;
    ASSERT_TRUE(Load(error)) << error;
    const GameTexts::Params params{{"quests", "3"}, {"coins", "70"}};
    EXPECT_EQ(GameTexts::Get(GameLanguages::English, "lose.kept", params),
              "Kept: 3 quests, 70 coins, 3!");
    EXPECT_EQ(GameTexts::Get(GameLanguages::Russian, "lose.kept", params), "Монет 70, заданий 3");
    // Without parameters the placeholders stay in the text as written.
    EXPECT_EQ(GameTexts::Get(GameLanguages::English, "lose.kept"),
              "Kept: {quests} quests, {coins} coins, {quests}!");
}

TEST_F(GameTextsTest, AMissingKeyShowsItselfAndIsReportedOnce) {
    Write("en.json", R"({"menu": {"play": "Play"}})");
    Write("ru.json", R"({"menu": {}})");
    std::string error;
    ASSERT_TRUE(Load(error)) << error;
    EXPECT_EQ(GameTexts::Get(GameLanguages::English, "menu.play"), "Play");
    for (int i = 0; i < 3; ++i) {
        // The English text exists but is not borrowed: a key missing in one language shows as the
        // key itself.
        EXPECT_EQ(GameTexts::Get(GameLanguages::Russian, "menu.play"), "menu.play");
    }
    EXPECT_EQ(GameTexts::Get(GameLanguages::English, "menu.nowhere_to_be_found"),
              "menu.nowhere_to_be_found");
    // Four lookups failed but only two reports came: one for the three Russian tries and one for
    // the unknown English key.
    ASSERT_EQ(_errors.size(), 2u);
    EXPECT_NE(_errors[0].find("\"menu.play\""), std::string::npos) << _errors[0];
    EXPECT_NE(_errors[1].find("\"menu.nowhere_to_be_found\""), std::string::npos) << _errors[1];
}

TEST_F(GameTextsTest, ABrokenOrMissingFileIsNamedAndTheOldTextsStay) {
    Write("en.json", R"({"menu": {"play": "Play"}})");
    Write("ru.json", R"({"menu": {"play": "Играть"}})");
    std::string error;
    ASSERT_TRUE(Load(error)) << error;
    fs::remove(_dir / "ru.json");
    // This file is valid on its own, so a loader that stored each language as it was read would
    // now show Go.
    Write("en.json", R"({"menu": {"play": "Go"}})");
    EXPECT_FALSE(Load(error));
    EXPECT_NE(error.find("ru.json"), std::string::npos) << error;
    // The file exists this time but its JSON is cut short, which must be refused in the same way
    // as a missing file.
    Write("ru.json", R"({"menu": {"play": )");
    EXPECT_FALSE(Load(error));
    EXPECT_NE(error.find("ru.json"), std::string::npos) << error;
    // Neither failed load changed anything: the table is replaced only when both languages have
    // been read.
    EXPECT_EQ(GameTexts::Get(GameLanguages::English, "menu.play"), "Play");
}

TEST_F(GameTextsTest, WithNoTextsInUseEveryKeyShowsAsItselfAndIsReported) {
    // Loads nothing and takes away the table in use, so Get has to cope with a null one.
    GameTexts::Use(nullptr);
    EXPECT_EQ(GameTexts::Get(GameLanguages::English, "menu.play"), "menu.play");
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("\"menu.play\""), std::string::npos) << _errors[0];
}

}  // namespace
