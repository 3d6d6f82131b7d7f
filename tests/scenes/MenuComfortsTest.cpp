// The menu's comforts: the volume sliders and the settings panel, each value stored in the
// preference file under its own key and applied again by a fresh run of the game.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputFrame.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/TextScale.h"
#include "engine/core/UiRect.h"
#include "scenes/MainController.h"
#include "scenes/PanelOptionsUI.h"
#include "scenes/ScreenFixture.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

using screentest::ScreenTest;

// Working units (top-left origin) to screen pixels (bottom-left origin).
glm::vec2 ToPixelsOf(glm::vec2 working) {
    // The working area is 768 units wide at any screen size, and one scale serves both axes. On a
    // 1536 by 2048 screen the scale is 2, so the working point (100, 50) becomes the pixel (200,
    // 1948): y is scaled, then measured from the bottom.
    const float scale = static_cast<float>(engine::Screen::width()) / 768.0f;
    return {working.x * scale, static_cast<float>(engine::Screen::height()) - working.y * scale};
}

// Starts every test in the menu with the options panel open. Controls are worked by taps or raw
// input frames, and the result is read from three places: the ComfortSettings getters, the
// preference keys beneath them and what the engine uses, such as the master volume or text scale.
// RestartGame then shows which values reached the file.
class MenuComfortsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(RuvaLife::kMenuScene);
        ASSERT_TRUE(Tap("OptionBtn"));
    }
    void TearDown() override {
        // After RestartGame, PlayerPrefs points at the preferences this fixture owns. It is turned
        // back to the engine's own before they are destroyed, or it would be left with a dangling
        // pointer.
        engine::PlayerPrefs::Use(&engine::Engine::Current()->preferences());
        ScreenTest::TearDown();
    }

    // Presses a slider at `fraction` of its track's width.
    void PressSlider(const SliderUI& slider, float fraction) {
        // The rectangle is x, y, width, height. With a track at x 100 and 200 wide, a fraction of
        // 0.4 taps x 180, halfway down the track.
        const glm::vec4 r = slider.Track->WorldRect();
        TapAt({r.x + r.z * fraction, r.y + r.w / 2.0f});
    }
    // A new run of the game: the preference file read afresh, the game state made again and
    // the menu opened.
    void RestartGame() {
        // Built from the file alone, so a value that was changed in memory but not written is lost
        // here, as it would be in a real restart. The swap comes before NewGameRun and Init so
        // that the new run reads the fresh copy.
        _reloaded =
            std::make_unique<engine::Preferences>(engine::Engine::Current()->preferences().file());
        engine::PlayerPrefs::Use(_reloaded.get());
        NewGameRun();
        RuvaLife::Init();
        Open(RuvaLife::kMenuScene);
        ASSERT_TRUE(Tap("OptionBtn"));
    }
    // Looked up at each call, because RestartGame opens a new menu and a reference kept from
    // before would belong to the old one.
    PanelOptionsUI& options() { return Get<PanelOptionsUI>(); }

    // Owns the preferences read by RestartGame; PlayerPrefs is handed only a plain pointer. Null
    // until the first restart.
    std::unique_ptr<engine::Preferences> _reloaded;
};

TEST_F(MenuComfortsTest, VolumeSlidersAreStoredHeardAtOnceAndAgainAfterARestart) {
    PressSlider(*options().SoundSlider, 0.4f);
    EXPECT_EQ(ComfortSettings::SoundVolume(), 40);
    // The sound slider acts on the master volume: 0.4 of the track is stored as 40 and heard as
    // 0.4. The music slider acts on the music source alone.
    EXPECT_FLOAT_EQ(audio.masterVolume, 0.4f);
    PressSlider(*options().MusicSlider, 0.0f);
    EXPECT_EQ(ComfortSettings::MusicVolume(), 0);
    EXPECT_FLOAT_EQ(Get<MainController>().MusicSource->volume, 0.0f);
    EXPECT_TRUE(RuvaLife::SoundEnabled()) << "the old switch keeps its own key and meaning";
    // The default of -1 comes back only when the key is absent, so this shows that moving the
    // sliders wrote nothing to the switch's key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Snd", -1), -1);

    RestartGame();
    EXPECT_EQ(options().SoundSlider->Value(), 40);
    EXPECT_EQ(options().MusicSlider->Value(), 0);
    EXPECT_FLOAT_EQ(audio.masterVolume, 0.4f);
    EXPECT_FLOAT_EQ(Get<MainController>().MusicSource->volume, 0.0f);
    // Sound off still silences everything, whatever the slider says.
    ASSERT_TRUE(Tap("PanelOptions/SoundBtn"));
    EXPECT_FLOAT_EQ(audio.masterVolume, 0.0f);
}

TEST_F(MenuComfortsTest, SliderDragFollowsTheFingerAndSnapsToItsSteps) {
    SliderUI& slider = *options().SoundSlider;
    const glm::vec4 r = slider.Track->WorldRect();
    // Input frames take screen pixels, unlike TapAt, so the point is converted. It lies 4 units
    // below the track's top edge.
    const auto at = [&](float fraction) { return ToPixelsOf({r.x + r.z * fraction, r.y + 4.0f}); };
    engine::InputFrame press;
    press.pointerHeld = true;
    press.pointerPosition = at(0.9f);
    world.Frame(0.02, press);
    EXPECT_EQ(slider.Value(), 90);
    // 0.31 of the track would be 31, which snaps to 30.
    press.pointerPosition = at(0.31f);  // dragged left, still held
    world.Frame(0.02, press);
    EXPECT_EQ(slider.Value(), 30);
    // pointerHeld is not set here, so this frame lifts the finger. If the slider still followed
    // it, a position at twice the track's width would push the value to its upper end instead of
    // leaving 30.
    engine::InputFrame release;
    release.pointerPosition = at(2.0f);  // let go far past the end: nothing more
    world.Frame(0.02, release);
    EXPECT_EQ(ComfortSettings::SoundVolume(), 30);

    // A press that starts off the slider does not move it when it slides across.
    press.pointerPosition = ToPixelsOf({r.x + r.z * 0.5f, r.y - 200.0f});
    // The pointer is held again after the release, so this counts as a new press, and it begins
    // 200 units above the track.
    world.Frame(0.02, press);
    // Now over the track, where a press that began there would have set 80.
    press.pointerPosition = at(0.8f);
    world.Frame(0.02, press);
    world.Frame(0.02, release);
    EXPECT_EQ(slider.Value(), 30);
}

TEST_F(MenuComfortsTest, SettingsPanelValuesHoldInTheNextRun) {
    ASSERT_TRUE(Tap("PanelOptions/SettingsBtn"));
    PanelSettingsUI& settings = Get<PanelSettingsUI>();
    ASSERT_TRUE(settings.IsShowed);
    // The left end of the track is the lowest sensitivity, not zero.
    PressSlider(*settings.SensitivitySlider, 0.0f);
    ASSERT_TRUE(Tap("PanelSettings/Main/ReduceMotionBtn"));
    ASSERT_TRUE(Tap("PanelSettings/Main/LanguageBtn"));
    EXPECT_EQ(TextOf("PanelOptions/Title"), "Параметры") << "the menu follows the language";
    ASSERT_TRUE(Tap("PanelSettings/Main/ControlBtn"));
    EXPECT_FALSE(options().ControlDynamicBtn->IsOn()) << "one control type in both panels";

    RestartGame();
    EXPECT_EQ(RuvaLife::Language(), GameLanguages::Russian);
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Stopper);
    EXPECT_TRUE(ComfortSettings::ReduceMotion());
    EXPECT_EQ(ComfortSettings::SwipeSensitivity(), ComfortSettings::kMinSensitivity);
    // Half the sensitivity asks for a swipe twice as long.
    EXPECT_FLOAT_EQ(ComfortSettings::SwipeLength(20.0f), 40.0f);
    // The new menu starts with the settings panel closed, and its controls must show the stored
    // values, not only the getters return them.
    ASSERT_TRUE(Tap("PanelOptions/SettingsBtn"));
    EXPECT_EQ(Get<PanelSettingsUI>().SensitivitySlider->Value(), ComfortSettings::kMinSensitivity);
    EXPECT_TRUE(Get<PanelSettingsUI>().ReduceMotionBtn->IsOn());
}

// The text size button steps through the sizes, naming the one in use, and each step is
// drawn at once and kept under its own key; the hand switch likewise.
TEST_F(MenuComfortsTest, TextSizeAndHandAreStoredUnderTheirOwnKeysAndHoldInTheNextRun) {
    using Size = ComfortSettings::TextSize;
    ASSERT_TRUE(Tap("PanelOptions/SettingsBtn"));
    PanelSettingsUI& settings = Get<PanelSettingsUI>();
    // Listed in the order the taps reach them. The size starts at normal, so the third tap also
    // shows that the button wraps round from the largest.
    const struct {
        Size size;
        float scale;
        const char* caption;
    } steps[] = {{Size::Large, 1.25f, "text:Text size: large"},
                 {Size::Largest, 1.5f, "text:Text size: largest"},
                 {Size::Normal, 1.0f, "text:Text size: normal"}};
    ASSERT_TRUE(Tap("PanelSettings/Main/MoreBtn"));
    for (const auto& step : steps) {
        ASSERT_TRUE(Tap("PanelSettings/More/TextSizeBtn"));
        EXPECT_EQ(ComfortSettings::TextSizeSet(), step.size);
        EXPECT_FLOAT_EQ(engine::TextScale::Get(), step.scale);
        EXPECT_EQ(settings.TextSizeBtn->SpriteEn, step.caption);
    }
    // A fourth tap moves on to large again. The restart then has to bring back a size that differs
    // from the starting one, which normal could not prove.
    ASSERT_TRUE(Tap("PanelSettings/More/TextSizeBtn"));
    ASSERT_TRUE(Tap("PanelSettings/More/HandBtn"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kTextSizeKey, -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kLeftHandedKey, -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kReduceMotionKey, -1), -1)
        << "the other settings' keys are left alone";

    RestartGame();
    // Checked before the settings panel is opened, so the scale cannot come from the panel's own
    // controls.
    EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.25f) << "the menu is built at the stored size";
    ASSERT_TRUE(Tap("PanelOptions/SettingsBtn"));
    EXPECT_EQ(Get<PanelSettingsUI>().TextSizeBtn->SpriteEn, "text:Text size: large");
    EXPECT_TRUE(Get<PanelSettingsUI>().HandBtn->IsOn());
}

TEST_F(MenuComfortsTest, HandEditedValuesOutOfRangeAreClamped) {
    // The key refers to the ComfortSettings constant itself. The reader is a plain function
    // pointer, which a lambda without captures converts to, so the text size can be cast to int
    // and share the table with the number settings.
    struct Case {
        const std::string& key;
        int stored;
        int (*read)();
        int expected;
    };
    // Values beyond either end come back as the nearest limit: 400 is read as 100 and -3 as 0. The
    // text size key appears twice, so its second reading has to see -2 and not the 7 from the row
    // before.
    const Case cases[] = {
        {ComfortSettings::kSoundVolumeKey, 400, ComfortSettings::SoundVolume, 100},
        {ComfortSettings::kMusicVolumeKey, -3, ComfortSettings::MusicVolume, 0},
        {ComfortSettings::kSensitivityKey, 0, ComfortSettings::SwipeSensitivity,
         ComfortSettings::kMinSensitivity},
        {ComfortSettings::kTextSizeKey, 7,
         [] { return static_cast<int>(ComfortSettings::TextSizeSet()); },
         static_cast<int>(ComfortSettings::TextSize::Largest)},
        {ComfortSettings::kTextSizeKey, -2,
         [] { return static_cast<int>(ComfortSettings::TextSizeSet()); },
         static_cast<int>(ComfortSettings::TextSize::Normal)}};
    for (const Case& c : cases) {
        // Written straight to the preferences, past the ComfortSettings setters, so the limit has
        // to be applied on reading.
        engine::PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key;
    }
}

}  // namespace
