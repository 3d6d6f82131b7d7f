/*
 * Drives GameLife through start-up, scene changes, the loading overlay and the back key, then
 * checks the small picture, logging and frame-rate helpers. A scene change is asked for first,
 * carried out by the engine's next frame and closed by OnScreenLoaded; the overlay and the refusal
 * of further changes last for that whole span. The engine world is rebuilt for each test, while
 * the static scale and swipe tolerance are put back by hand.
 */
#include "framework/GameLife.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/Gui.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/UiText.h"
#include "framework/helpers/DebugHelper.h"
#include "framework/helpers/DisplayHelper.h"
#include "framework/helpers/FPSDisplay.h"
#include "framework/helpers/GestHelpers.h"
#include "framework/helpers/ImageHelper.h"
#include "framework/helpers/MultiPlatforms.h"

namespace {

// An engine whose scenes 1 and 2 count their loads, with the loading pictures packaged.
class GameLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int index : {1, 2}) {
            // Each builder only records its index, so the order and number of real loads can be
            // compared with what was asked for.
            engine::SceneManager::Register(
                index, "Scene" + std::to_string(index),
                [this, index](engine::Scene&) { loads.push_back(index); });
        }
        engine::Resources::RegisterTexture("Images/LoadingScreen", 768, 1280);
        engine::Resources::RegisterTexture("Images/LoadingScreenBack", 768, 1280);
    }

    void TearDown() override {
        DisplayHelper::ScreenScale() = 0.0f;
        GestHelpers::SwipeTolerance() = 20.0f;
    }

    // Draws the overlay the way a scene's OnGUI would, outside the loop's own queue.
    static std::vector<engine::Gui::Draw> OverlayOf(const GameLife& life) {
        // The queue is cleared before drawing so that only the overlay is counted, and the draws
        // are copied out before the second clear empties it.
        engine::Gui::Clear();
        life.DrawLoadingScreen();
        std::vector<engine::Gui::Draw> draws = engine::Gui::draws();
        engine::Gui::Clear();
        return draws;
    }

    enginetest::World world;
    std::vector<int> loads;
};

TEST_F(GameLifeTest, InitSetsUpTheScreenOnce) {
    engine::Screen::Set(1080, 1920, 320.0f);
    GameLife life;
    life.Init("Images/LoadingScreen");
    EXPECT_TRUE(life.IsInited());
    EXPECT_FLOAT_EQ(life.ScreenScale(), 1.40625f);
    EXPECT_EQ(life.Platforms.GetDeviceName(), "Android");
    EXPECT_EQ(life.Platforms.GetDeviceLanguage(), GameLanguages::English);

    engine::Screen::Set(768, 1280, 160.0f);
    life.Init("Images/LoadingScreen");
    // Had the second call measured again, 768 x 1280 would have given a scale of 1.
    EXPECT_FLOAT_EQ(life.ScreenScale(), 1.40625f);  // the second Init does nothing
}

TEST_F(GameLifeTest, OnlyTheFirstSceneChangeIsLoadedUntilTheSceneReportsIn) {
    GameLife life;
    life.Init("Images/LoadingScreen");
    life.GoToScreen(2);
    // Dropped rather than queued: the change to scene 2 is already pending, so scene 1 must not
    // replace it or follow it.
    life.GoToScreen(1);
    EXPECT_TRUE(life.IsLoadingScreen());
    world.Frame();
    // Scene 2 has been loaded by now but has not reported in, so the request is still refused.
    life.GoToScreen(1);
    world.Frame();
    EXPECT_EQ(loads, std::vector<int>{2});

    // The new scene's report is what reopens the way for the next change.
    life.OnScreenLoaded();
    EXPECT_FALSE(life.IsLoadingScreen());
    life.GoToScreen(1);
    world.Frame();
    EXPECT_EQ(loads, (std::vector<int>{2, 1}));
}

TEST_F(GameLifeTest, LoadingScreenCoversTheScreenOnlyWhileAChangeIsPending) {
    engine::Screen::Set(1080, 1920, 320.0f);
    GameLife life;
    // The request is remembered even before Init: the overlay appears below without a second
    // GoToScreen.
    life.GoToScreen(2);
    EXPECT_TRUE(OverlayOf(life).empty());  // not initialised yet

    life.Init("Images/LoadingScreen");
    const std::vector<engine::Gui::Draw> draws = OverlayOf(life);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, engine::Resources::LoadTexture("Images/LoadingScreen"));
    EXPECT_EQ(draws[0].rect, glm::vec4(0.0f, 0.0f, 1080.0f, 1920.0f));
    EXPECT_EQ(draws[0].mode, engine::ScaleMode::ScaleAndCrop);
    EXPECT_EQ(draws[0].color, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(draws[0].depth, 1);

    life.OnScreenLoaded();
    EXPECT_TRUE(OverlayOf(life).empty());
}

TEST_F(GameLifeTest, MissingLoadingPictureDrawsNothing) {
    // Drops the pictures registered in SetUp, so the change is pending but there is no texture to
    // draw.
    engine::Resources::Clear();
    GameLife life;
    life.Init("Images/LoadingScreen");
    life.GoToScreen(2);
    EXPECT_TRUE(OverlayOf(life).empty());
}

TEST_F(GameLifeTest, BackKeyCallsTheHandlerInTheFrameItWentDown) {
    GameLife life;
    life.Init("Images/LoadingScreen");
    int presses = 0;
    life.Tick(0.02f);  // no handler and no key: nothing
    life.ScreenInit([&] { ++presses; });

    engine::InputFrame press;
    press.pressed.push_back(engine::KeyCode::Escape);
    engine::Input::Apply(press);
    life.Tick(0.02f);
    // An empty input frame ends the press; the handler must not be called again for a key that
    // went down a frame earlier.
    engine::Input::Apply({});
    life.Tick(0.02f);
    EXPECT_EQ(presses, 1);

    // A null handler takes the old one out, so the next press must neither reach it nor call
    // through an empty function.
    life.ScreenInit(nullptr);
    engine::Input::Apply(press);
    life.Tick(0.02f);
    EXPECT_EQ(presses, 1);
}

TEST_F(GameLifeTest, ImageHelperAcceptsBackslashesAndGivesNothingForMissingPictures) {
    const engine::TextureRef expected = engine::Resources::LoadTexture("Images/LoadingScreen");
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(ImageHelper::LoadTexture("Images\\LoadingScreen"), expected);
    engine::TextureRef out;
    ImageHelper::LoadTexture("Images/LoadingScreen", out);
    EXPECT_EQ(out, expected);
    // out still holds the picture from the call before, which shows that a failed load overwrites
    // it with null instead of leaving it alone.
    ImageHelper::LoadTexture("Images/Nothing", out);
    EXPECT_EQ(out, nullptr);
}

TEST_F(GameLifeTest, DebugHelperLogsTheRectangle) {
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::SetSink(
        [&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    DebugHelper::LogRect(glm::vec4(10.0f, 20.5f, 300.0f, 40.0f));
    // The sink captures a local vector by reference, so it is replaced before that vector goes out
    // of scope.
    engine::Log::SetSink(previous);
    // Whole numbers print without decimals, while 20.5 keeps its fraction.
    EXPECT_EQ(lines, std::vector<std::string>{"RECT --->   x:10; y:20.5   w:300; h:40"});
}

TEST_F(GameLifeTest, FPSDisplayShowsTheAverageRateEveryInterval) {
    engine::GameObject& label = world.scene().CreateObject("fps");
    engine::UiText& text = label.AddComponent<engine::UiText>();
    label.AddComponent<FPSDisplay>();
    std::vector<std::string> shown;
    // Frames of 0.125 s run at 1 / 0.125 = 8 per second. The label stays empty for three frames
    // and gets its first reading on the fourth, half a second in.
    for (int frame = 0; frame < 8; ++frame) {
        world.Frame(0.125);
        shown.push_back(text.text);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"", "", "", "8.00", "8.00", "8.00", "8.00", "8.00"}));

    // Paused frames have no frame time and add no rate to the next reading.
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0 a rate taken as one over the frame time would be infinite and spoil
    // the average.
    world.Frame(0.125);
    world.Frame(0.125);
    engine::Time::SetTimeScale(1.0f);
    // Cleared so that the 8.00 from before the pause cannot pass for a new reading.
    text.text.clear();
    for (int frame = 0; frame < 4; ++frame) {
        world.Frame(0.125);
    }
    EXPECT_EQ(text.text, "8.00");
}

TEST_F(GameLifeTest, FPSDisplayWithoutALabelTurnsItselfOff) {
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::SetSink(
        [&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    // The object has no UiText, so the component has nowhere to write; it logs once and disables
    // itself instead of failing in every frame.
    FPSDisplay& fps = world.scene().CreateObject("fps").AddComponent<FPSDisplay>();
    world.Frame(0.125);
    engine::Log::SetSink(previous);
    EXPECT_FALSE(fps.enabled());
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
