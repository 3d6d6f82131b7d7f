// A start that shows only the menu need not read the level: the game's scenes can be
// registered with a reader that runs when the level is first built, once.
#include <string>

#include <gmock/gmock.h>

#include "app/GameScenes.h"
#include "engine/core/Log.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "scenes/ScreenFixture.h"
#include "state/RuvaLife.h"

namespace {

class LateLevelTest : public screentest::ScreenTest {
protected:
    int reads = 0;
};

TEST_F(LateLevelTest, TheLevelIsReadWhenFirstBuiltAndOnlyThen) {
    GameScenes::Register([this] {
        ++reads;
        return LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    });
    Open(RuvaLife::kMenuScene);
    EXPECT_EQ(reads, 0) << "the menu needs no level";
    Open(RuvaLife::kLevelScene);
    EXPECT_NE(scene().FindObjectOfType<LevelContoller>(), nullptr);
    Open(RuvaLife::kMenuScene);
    Open(RuvaLife::kLevelScene);
    EXPECT_NE(scene().FindObjectOfType<LevelContoller>(), nullptr);
    EXPECT_EQ(reads, 1) << "read once, built as often as it is opened";
}

TEST_F(LateLevelTest, ALevelThatCannotBeReadLeavesAnEmptySceneAndSaysWhy) {
    GameScenes::Register([] { return LevelData::Load("/nonexistent/level.json"); });
    std::string errors;
    const engine::Log::Sink old = engine::Log::SetSink(
        [&errors](engine::Log::Level, const std::string& message) { errors += message; });
    Open(RuvaLife::kLevelScene);
    engine::Log::SetSink(old);
    EXPECT_EQ(scene().FindObjectOfType<LevelContoller>(), nullptr);
    EXPECT_EQ(SceneIndex(), RuvaLife::kLevelScene);
    EXPECT_THAT(errors, ::testing::HasSubstr("/nonexistent/level.json"));
}

}  // namespace
