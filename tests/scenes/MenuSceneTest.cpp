// The main menu driven through its buttons: language, options, the guarded reset, credits,
// the back key and the way into the story or the level.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Preferences.h"
#include "scenes/MainController.h"
#include "scenes/PanelAboutUI.h"
#include "scenes/PanelOptionsUI.h"
#include "scenes/ScreenFixture.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

using screentest::ScreenTest;

// Drives the built menu scene with taps and the back key, then checks what is on screen, what was
// played and what was stored. SetUp opens the menu on fresh game state before each test. Taps
// address objects by path through the fixture, sounds are counted in the recording audio backend's
// call list, and settings are read back from PlayerPrefs. That call list is not cleared during a
// test, so the sound counts are running totals since SetUp.
class MenuSceneTest : public ScreenTest {
protected:
    // The base SetUp has to come first: it registers the scene builders and installs the audio
    // backend that Open relies on.
    void SetUp() override {
        ScreenTest::SetUp();
        Open(RuvaLife::kMenuScene);
    }

    // Counts one-shots from every source, so a test compares totals: 1 after opening a panel, 2
    // after closing it again.
    long Clicks() const {
        return std::count_if(audio.calls.begin(), audio.calls.end(),
                             [](const auto& c) { return c.what == "oneshot"; });
    }
    int MusicSource() { return Get<MainController>().MusicSource->sourceId(); }
    // Filters by the music source's id, so a loop or stop on another source is not counted. The id
    // comes from the live MainController, so the menu must be the loaded scene.
    long MusicCalls(const std::string& what) {
        const int id = MusicSource();
        return std::count_if(audio.calls.begin(), audio.calls.end(),
                             [&](const auto& c) { return c.what == what && c.source == id; });
    }
    // A failed ASSERT returns from this helper only; the test is marked as failed but carries on
    // with its next line.
    void OpenOptions() { ASSERT_TRUE(Tap("OptionBtn")); }
    void TapOption(const std::string& name) { ASSERT_TRUE(Tap("PanelOptions/" + name)); }
};

TEST_F(MenuSceneTest, StartsInTheSystemLanguageWithTheMenuShownAndMusicPlaying) {
    EXPECT_FALSE(Visible("LoadingImg"));
    // Captions drawn as pictures are compared by sprite name, which begins with "text:"; plain
    // labels go through TextOf.
    EXPECT_EQ(SpriteOf("BigTitle"), "text:Ruva Life");
    EXPECT_EQ(SpriteOf("PlayBtn/Caption"), "text:Play");
    EXPECT_EQ(SpriteOf("OptionBtn/Caption"), "text:Options");
    EXPECT_EQ(TextOf("LngNameText"), "english");
    EXPECT_EQ(TextOf("LngNameTextBack"), "english");
    // The panels are closed here. TextOf and SpriteOf also find hidden objects, so their texts can
    // be checked without opening them.
    EXPECT_EQ(TextOf("PanelOptions/Title"), "Options");
    EXPECT_EQ(TextOf("PanelAbout/Line2Text"), "made with");
    EXPECT_FALSE(Visible("LngRusBtn"));
    EXPECT_FALSE(Visible("PanelOptions"));
    EXPECT_EQ(MusicCalls("loop"), 1);
}

TEST_F(MenuSceneTest, FlagsSwitchEveryPictureAndTextAndKeepTheSwitchStates) {
    ASSERT_TRUE(Tap("ChangeLngBtn"));
    EXPECT_FALSE(Visible("ChangeLngBtn"));
    // Tap returns false for an object that is not on screen, so this also proves that the first
    // tap brought the flags up.
    ASSERT_TRUE(Tap("LngRusBtn"));

    EXPECT_EQ(RuvaLife::Language(), GameLanguages::Russian);
    // The stored number is the index SetLanguage takes: 1 for Russian, 2 for English.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Lng"), 1);
    EXPECT_EQ(SpriteOf("BigTitle"), "text:Рува Лайф");
    EXPECT_EQ(SpriteOf("PlayBtn/Caption"), "text:Играть");
    EXPECT_EQ(SpriteOf("AboutBtn/Caption"), "text:Авторы");
    EXPECT_EQ(TextOf("LngNameText"), "русский");
    EXPECT_EQ(TextOf("PanelOptions/Title"), "Параметры");
    EXPECT_EQ(TextOf("PanelAbout/Title"), "Авторы");
    EXPECT_EQ(TextOf("PanelAbout/Line2Text"), "сделано с помощью");
    EXPECT_EQ(TextOf("PanelOptions/DescResetText"),
              "сбросить весь игровой прогресс и начать игру заново");
    // This caption joins the language with the switch state, so a language change has to rebuild
    // it from both.
    EXPECT_EQ(SpriteOf("PanelOptions/SoundBtn/Caption"), "text:Звук: вкл");
    EXPECT_EQ(SpriteOf("PanelOptions/ResetBtn/Caption"), "text:закрыто");
    EXPECT_FALSE(Visible("LngRusBtn"));
    EXPECT_FALSE(Visible("LngEngBtn"));
    EXPECT_TRUE(Visible("ChangeLngBtn"));

    OpenOptions();
    // Music goes off before the language changes back, so "Music: off" below shows that the state
    // survived, while the untouched sound switch still reads "on".
    TapOption("MusicBtn");
    // The options must be closed first, because ChangeLngBtn is hidden while they are open.
    ASSERT_TRUE(Tap("PanelOptions/CloseBtn"));
    ASSERT_TRUE(Tap("ChangeLngBtn"));
    ASSERT_TRUE(Tap("LngEngBtn"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Lng"), 2);
    EXPECT_EQ(SpriteOf("PlayBtn/Caption"), "text:Play");
    EXPECT_EQ(SpriteOf("PanelOptions/MusicBtn/Caption"), "text:Music: off");
    EXPECT_EQ(SpriteOf("PanelOptions/SoundBtn/Caption"), "text:Sound: on");
}

TEST_F(MenuSceneTest, AnyLanguageIndexButTwoSelectsRussian) {
    for (int index : {0, 1, 3, -5}) {
        Get<MainController>().SetLanguage(index);
        EXPECT_EQ(RuvaLife::Language(), GameLanguages::Russian) << index;
        // Going back to English each round means the next Russian result comes from the index
        // under test and is not left over from the round before.
        Get<MainController>().SetLanguage(2);
        EXPECT_EQ(RuvaLife::Language(), GameLanguages::English);
    }
}

TEST_F(MenuSceneTest, OptionsOpenOnceAndHideTheMenuBehindTheirBackdrop) {
    OpenOptions();
    EXPECT_TRUE(Get<PanelOptionsUI>().IsShowed);
    EXPECT_TRUE(Visible("OptionsBackdrop"));
    for (const char* hidden :
         {"PlayBtn", "OptionBtn", "AboutBtn", "ChangeLngBtn", "LngNameText", "LngNameTextBack"}) {
        EXPECT_FALSE(Visible(hidden)) << hidden;
    }
    EXPECT_EQ(Clicks(), 1);
    // A second call (the button is gone; the backdrop takes taps where it was) does nothing.
    Get<MainController>().ShowOptions();
    TapAt({384.0f, 702.0f});
    EXPECT_EQ(Clicks(), 1);
    // The tap on the backdrop did not open the credits behind it either.
    EXPECT_FALSE(Get<PanelAboutUI>().IsShowed);

    ASSERT_TRUE(Tap("PanelOptions/CloseBtn"));
    EXPECT_FALSE(Visible("PanelOptions"));
    EXPECT_FALSE(Visible("OptionsBackdrop"));
    EXPECT_TRUE(Visible("PlayBtn"));
    EXPECT_TRUE(Visible("LngNameText"));
    // Closing brings the menu back without the flags, which show only while a language is being
    // chosen.
    EXPECT_FALSE(Visible("LngRusBtn"));
    // Only the opening and closing taps clicked; the repeated call and the backdrop tap added
    // nothing.
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(MenuSceneTest, SoundSwitchIsStoredAtOnceAndSilencesEverything) {
    OpenOptions();
    TapOption("SoundBtn");
    EXPECT_FALSE(RuvaLife::SoundEnabled());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Snd", -1), 0);
    // The switch acts on the master volume, so it covers music and effects alike.
    EXPECT_EQ(audio.masterVolume, 0.0f);
    EXPECT_EQ(SpriteOf("PanelOptions/SoundBtn/Caption"), "text:Sound: off");
    TapOption("SoundBtn");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Snd", -1), 1);
    EXPECT_EQ(audio.masterVolume, 1.0f);
}

TEST_F(MenuSceneTest, MusicSwitchStopsTheMusicAndRestartsIt) {
    OpenOptions();
    TapOption("MusicBtn");
    EXPECT_FALSE(RuvaLife::MusicEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Msc", -1), 0);
    EXPECT_FALSE(Get<MainController>().MusicSource->isPlaying());
    EXPECT_EQ(MusicCalls("stop"), 1);
    TapOption("MusicBtn");
    EXPECT_TRUE(Get<MainController>().MusicSource->isPlaying());
    // One loop from the start of the scene plus one from switching the music back on.
    EXPECT_EQ(MusicCalls("loop"), 2);
}

TEST_F(MenuSceneTest, ControlTypePairBehavesAsRadioButtonsStoredAtOnce) {
    OpenOptions();
    auto& panel = Get<PanelOptionsUI>();
    EXPECT_TRUE(panel.ControlDynamicBtn->IsOn());
    EXPECT_FALSE(panel.ControlStopperBtn->IsOn());
    TapOption("ControlStopperBtn");
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Stopper);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ctrlt"), 2);
    EXPECT_FALSE(panel.ControlDynamicBtn->IsOn());
    EXPECT_TRUE(panel.ControlStopperBtn->IsOn());
    // Tapping the chosen button again must leave it on, where a plain toggle would go off and
    // leave neither selected.
    TapOption("ControlStopperBtn");
    EXPECT_TRUE(panel.ControlStopperBtn->IsOn());
    TapOption("ControlDynamicBtn");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ctrlt"), 1);
    EXPECT_TRUE(panel.ControlDynamicBtn->IsOn());
    EXPECT_FALSE(panel.ControlStopperBtn->IsOn());
}

TEST_F(MenuSceneTest, ResetNeedsAllThreeConfirmationsAtTheTimeOfTheTap) {
    // Both values differ from what a reset sets (1 and true), so a reset that ran too early would
    // show.
    RuvaLife::UserState().StoryNum = 5;
    RuvaLife::UserState().InStory = false;
    OpenOptions();
    auto& panel = Get<PanelOptionsUI>();
    TapOption("ResetBtn");
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 5);

    TapOption("Check1Btn");
    TapOption("Check2Btn");
    TapOption("Check3Btn");
    // The reset button's own state follows the three checks, and its caption changes from closed
    // to "Reset" with it.
    EXPECT_TRUE(panel.ResetBtn->IsOn());
    EXPECT_EQ(SpriteOf("PanelOptions/ResetBtn/Caption"), "text:Reset");
    // Taking back one confirmation locks the button again, although all three had been given
    // before.
    TapOption("Check2Btn");
    EXPECT_FALSE(panel.ResetBtn->IsOn());
    TapOption("ResetBtn");
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 5);
    // No save file exists yet, so its presence further down can only come from the reset.
    EXPECT_FALSE(std::filesystem::exists(DataFile("sl.kfd")));

    TapOption("Check2Btn");
    TapOption("ResetBtn");
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 1);
    EXPECT_TRUE(RuvaLife::UserState().InStory);
    for (const char* file : {"gld.kfd", "sl.kfd", "tsk.kfd", "beq.kfd"}) {
        EXPECT_TRUE(std::filesystem::exists(DataFile(file))) << file;
    }
    // After the reset the button is off the screen, so it cannot be tapped twice.
    EXPECT_FALSE(Visible("PanelOptions/ResetBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kMenuScene);
}

TEST_F(MenuSceneTest, CreditsNameWhatTheGameIsMadeWithAndCloseWithTheirButton) {
    ASSERT_TRUE(Tap("AboutBtn"));
    EXPECT_TRUE(Visible("PanelAbout"));
    EXPECT_EQ(TextOf("PanelAbout/Title"), "Credits");
    // Order matters: entry i is compared with row i + 1, so entry 0 must match Credit1Name "GLFW"
    // and Credit1Licence "zlib".
    const std::pair<const char*, const char*> madeWith[] = {{"GLFW", "zlib"},
                                                            {"OpenAL Soft", "LGPL 2.1+"},
                                                            {"glm", "MIT"},
                                                            {"stb", "public domain / MIT"},
                                                            {"nlohmann-json", "MIT"},
                                                            {"DejaVu Sans font", "Bitstream Vera"},
                                                            {"emscripten (browser)", "MIT / NCSA"}};
    for (std::size_t i = 0; i < std::size(madeWith); ++i) {
        const std::string row = "PanelAbout/Credit" + std::to_string(i + 1);
        EXPECT_EQ(TextOf(row + "Name"), madeWith[i].first);
        EXPECT_EQ(TextOf(row + "Licence"), madeWith[i].second);
    }
    EXPECT_NE(TextOf("PanelAbout/Line3Text").find("LICENSES.txt"), std::string::npos);
    ASSERT_TRUE(Tap("PanelAbout/CloseBtn"));
    EXPECT_FALSE(Visible("PanelAbout"));
    EXPECT_TRUE(Visible("AboutBtn"));
}

// Each press does one thing: the first closes the options, the second the credits, and only the
// third, with no panel open, asks to quit.
TEST_F(MenuSceneTest, BackKeyClosesTheOpenPanelBeforeItQuits) {
    OpenOptions();
    PressBack();
    EXPECT_FALSE(Get<PanelOptionsUI>().IsShowed);
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(Tap("AboutBtn"));
    PressBack();
    EXPECT_FALSE(Get<PanelAboutUI>().IsShowed);
    EXPECT_FALSE(engine::Application::quitRequested());
    PressBack();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MenuSceneTest, PlayOpensTheStoryWhileAnEpisodeIsDue) {
    ASSERT_TRUE(Tap("PlayBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kStoryScene);
    // Opening the story clears the flag and saves, so the episode is not due a second time.
    EXPECT_FALSE(RuvaLife::UserState().InStory);
    EXPECT_TRUE(std::filesystem::exists(DataFile("sl.kfd")));
}

TEST_F(MenuSceneTest, PlayOpensTheLevelWhenNoEpisodeIsDue) {
    // Set after the menu has opened: Play reads the progress at the moment of the tap.
    RuvaLife::UserState().InStory = false;
    RuvaLife::UserState().StoryNum = 3;
    ASSERT_TRUE(Tap("PlayBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kLevelScene);
    EXPECT_EQ(levelLoads.size(), 1u);
    EXPECT_EQ(AnalyticsEvents(), 1);
}

TEST_F(MenuSceneTest, PlayShowsTheLoadingPictureBeforeTheSceneChanges) {
    // Called directly because a tap runs two frames, in which the scene would already change and
    // take the picture with it.
    Get<MainController>().GoToMap();
    EXPECT_TRUE(Visible("LoadingImg"));
}

}  // namespace
