// The sounds that carry meaning, seen and felt: each shows its caption while the setting is
// on (with the sound off too), in the player's language, low over the play area and clear of
// every button; and the phone's pulses over scripted rounds, which Reduce motion silences.
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "level/LevelPrefabs.h"
#include "level/PrizeTimes.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionTaskDialogMsgBoardUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/SoundCaptionsUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

using leveluitest::LevelUiTest;

class SoundCuesTest : public LevelUiTest {
protected:
    void SetUp() override {
        LevelUiTest::SetUp();
        // Stands in for the phone's motor and keeps each pulse length in milliseconds. It is set
        // after the base SetUp, so the list starts with the test's own actions.
        engine::Haptics::SetMotor([this](int ms) { pulses.push_back(ms); });
    }
    SoundCaptionsUI& captions() {
        return *ui.PanelAction->gameObject().GetComponent<SoundCaptionsUI>();
    }
    engine::GameObject& note() { return *captions().Note; }
    std::string shownText() { return captions().Label->text; }

    std::vector<int> pulses;
};

// Each meaningful cue, made the way the round makes it.
struct CueCase {
    LevelCue cue;
    const char* caption;
    // Acts on the level as the round would. The cue may come at once or only after some frames, so
    // the test lets time pass before it looks.
    std::function<void(LevelContoller&)> make;
};

// The timer cases start a little before their cue so that it falls within the 1.2 s the test runs:
// 30.5 counts down to about 29.3, which must set off the alarm, and 0.5 runs out altogether.
const CueCase kCues[] = {
    {LevelCue::ClockTick, "Clock ticking", [](LevelContoller& l) { l.StartTimer(9.5f); }},
    {LevelCue::HurryUp, "Alarm: hurry up!", [](LevelContoller& l) { l.StartTimer(30.5f); }},
    {LevelCue::Money, "Coins clink", [](LevelContoller& l) { l.MoneyEarned(); }},
    {LevelCue::KeyFound, "Chime: a key found", [](LevelContoller& l) { l.OnGoldKeyCollected(); }},
    {LevelCue::ItemFound, "Chime: something picked up",
     [](LevelContoller& l) {
         // The thing flies to the satchel as an empty object: only its sound matters here.
         engine::PrefabRegistry::Register(LevelPrefabs::kInventItem, [](engine::GameObject&) {});
         l.OnItemCollected(3, glm::vec3(0.0f));
     }},
    {LevelCue::TimeBonus, "Chime: time added",
     [](LevelContoller& l) { l.OnPrizeTimeCollected(PrizeTimes::Second15); }},
    {LevelCue::StoneRolling, "Rumble: a stone is rolling!",
     [](LevelContoller& l) { l.SoundRollStart(); }},
    {LevelCue::EnemyDefeated, "A patrol bows out", [](LevelContoller& l) { l.SoundBugBowed(); }},
    {LevelCue::QuestCompleted, "Fanfare: quest completed",
     [](LevelContoller& l) { l.SoundQuestCompleted(); }},
    {LevelCue::ActionFailed, "Buzz: that did not work",
     [](LevelContoller& l) { l.SoundHeroDoActionBadTask(); }},
    {LevelCue::Hit, "Thud: caught!",
     [](LevelContoller& l) { l.OnHeroDie(LevelContoller::kLoseCaught); }},
    {LevelCue::TimeUp, "Buzzer: time is up", [](LevelContoller& l) { l.StartTimer(0.5f); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CueCase.
// Failures then name the caption instead of dumping the bytes of the struct.
void PrintTo(const CueCase& c, std::ostream* out) {
    *out << c.caption;
}

class EachCueTest : public SoundCuesTest, public testing::WithParamInterface<CueCase> {};

TEST_P(EachCueTest, ShowsItsCaptionEvenWithTheSoundOff) {
    ComfortSettings::SetSoundCaptions(true);
    RuvaLife::SetSound(false);
    GetParam().make(*level);
    // Long enough for the timer cues to arrive, yet short enough that a caption shown at once must
    // still be up.
    Run(1.2);
    ASSERT_EQ(captions().Shown(), std::optional<LevelCue>(GetParam().cue));
    EXPECT_TRUE(note().activeInHierarchy());
    EXPECT_EQ(shownText(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Cues, EachCueTest, testing::ValuesIn(kCues),
                         [](const testing::TestParamInfo<CueCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. The captions have spaces and colons, so the index is
                             // used instead.
                             return std::to_string(info.index);
                         });

TEST_F(SoundCuesTest, CaptionsStayHiddenUntilTurnedOnAndTheSoundStillPlays) {
    // The caption setting is left untouched, so this also checks that captions are off by default.
    level->StartTimer(9.5f);
    Run(1.2);
    EXPECT_GT(SoundCount("tick"), 0);
    EXPECT_FALSE(note().activeInHierarchy());
    EXPECT_EQ(captions().Shown(), std::nullopt);
}

TEST_F(SoundCuesTest, ACaptionLeavesAfterAMomentANewerOneTakesItsPlaceAndFollowsTheLanguage) {
    ComfortSettings::SetSoundCaptions(true);
    level->MoneyEarned();
    Frame();
    ASSERT_EQ(shownText(), "Coins clink");
    // Comes one frame after the coins, well within their showing time, so the new caption must
    // replace the old one without waiting for it to leave.
    level->OnGoldKeyCollected();
    Frame();
    EXPECT_EQ(shownText(), "Chime: a key found");

    RuvaLife::Language() = GameLanguages::Russian;
    // No frame runs before the next check: the caption on show has to change its text inside the
    // notification itself.
    level->Events().Publish(&ILevelListener::OnLanguageChanged);
    EXPECT_EQ(shownText(), "Звон: найден ключ");

    // The extra 0.1 s carries the clock just past the showing time, so the note must be hidden and
    // the cue forgotten.
    Run(SoundCaptionsUI::kShowSeconds + 0.1);
    EXPECT_FALSE(note().activeInHierarchy());
    EXPECT_EQ(captions().Shown(), std::nullopt);
}

bool Overlap(glm::vec4 a, glm::vec4 b) {
    // Rectangles are x, y, width and height. The comparisons are strict, so touching edges do not
    // count: {0, 0, 10, 10} and {10, 0, 5, 5} fail on 10 < 10 and are apart.
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// The hero is held at the middle of the view; the caption keeps below him, on the screen,
// and off every button of the HUD, shown or not (the task and hero-change buttons come and go).
TEST_F(SoundCuesTest, TheCaptionCoversNeitherTheHeroNorAnyControlOnTallAndShortScreens) {
    ComfortSettings::SetSoundCaptions(true);
    for (const glm::ivec2 size :
         {glm::ivec2(390, 844), glm::ivec2(768, 1280), glm::ivec2(360, 640)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::Screen::Set(size.x, size.y, 0.0f);
        // A fresh cue after every size change, followed by a frame, so the rectangle is read once
        // the layout has had a pass at the new size.
        level->MoneyEarned();
        Frame();
        const glm::vec4 rect = note().GetComponent<engine::UiRect>()->WorldRect();
        const glm::vec2 screen = engine::ScreenLayout::extent();
        // y grows downwards here, so a larger y means lower on the screen.
        EXPECT_GT(rect.y, screen.y * 0.6f) << "below the hero in the middle";
        EXPECT_LE(rect.y + rect.w, screen.y);
        EXPECT_GE(rect.x, 0.0f);
        EXPECT_LE(rect.x + rect.z, screen.x);
        // The argument true brings in inactive buttons as well, so a button hidden now cannot turn
        // out to lie under the caption later.
        for (engine::UiButton* button :
             ui.PanelAction->gameObject().GetComponentsInChildren<engine::UiButton>(true)) {
            const glm::vec4 plate =
                button->gameObject().GetComponent<engine::UiRect>()->WorldRect();
            EXPECT_FALSE(Overlap(rect, plate)) << button->gameObject().name();
        }
    }
}

// A talk's speech keeps to the bottom of the screen: a caption that comes with it (a failed
// action, a quest done) stands above the speech, still below the hero, and goes back after.
TEST_F(SoundCuesTest, WhileATalkShowsTheCaptionStandsAboveItsSpeech) {
    ComfortSettings::SetSoundCaptions(true);
    // Has to be set before the tap, because the script hands out next when the dialog is asked
    // for.
    script->next = Dialog(2);
    level->TaskSteppedIn(kDialogTask, nullptr);
    ActionTaskUI& tasks = *ui.PanelAction->Tasks;
    ASSERT_TRUE(Tap(*tasks.StartDialogBtn));
    ASSERT_TRUE(tasks.DialogUI->IsShowed);
    for (const glm::ivec2 size : {glm::ivec2(390, 844), glm::ivec2(768, 1280)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::Screen::Set(size.x, size.y, 0.0f);
        level->SoundHeroDoActionBadTask();
        Frame();
        const glm::vec4 rect = note().GetComponent<engine::UiRect>()->WorldRect();
        // The limit is half the screen rather than the 0.6 used without a talk, since the caption
        // has to move up to make room for the speech.
        EXPECT_GT(rect.y, engine::ScreenLayout::extent().y * 0.5f) << "below the hero";
        const ActionTaskDialogUI& dialog = *tasks.DialogUI;
        // The parts have different types, so they are cast to their common base to fit in one
        // list.
        for (const engine::Component* part :
             {static_cast<const engine::Component*>(dialog.Board1),
              static_cast<const engine::Component*>(dialog.Board2),
              static_cast<const engine::Component*>(dialog.NextBtn)}) {
            const glm::vec4 other = part->gameObject().GetComponent<engine::UiRect>()->WorldRect();
            EXPECT_FALSE(Overlap(rect, other)) << part->gameObject().name();
        }
    }
    // The dialog's object is switched off directly instead of tapping through its lines, so the
    // caption's place must depend on whether the talk is on show.
    tasks.DialogUI->gameObject().SetActive(false);
    level->MoneyEarned();
    Frame();
    EXPECT_GT(note().GetComponent<engine::UiRect>()->WorldRect().y,
              engine::ScreenLayout::extent().y * 0.6f)
        << "back low once the talk is over";
}

TEST_F(SoundCuesTest, AScriptedRoundAsksForAPulseOnTheKeyTheQuestAndTheHit) {
    // 120 s is far more than the 3 s played, so no cue from the clock can mix into the pulses.
    level->StartTimer(120.0f);
    level->MoneyEarned();
    level->OnGoldKeyCollected();
    Run(2.0);
    level->SoundQuestCompleted();
    level->SoundBugBowed();
    level->OnHeroDie(LevelContoller::kLoseCaught);
    Run(1.0);
    // In order: 40 ms for the key, 120 for the quest, 200 for the hit. The exact list also proves
    // that the coins and the bowing patrol gave none.
    EXPECT_EQ(pulses, (std::vector<int>{40, 120, 200}));
}

TEST_F(SoundCuesTest, ARoundLostToTheClockEndsInOneLongPulseAndNoneForTheTicks) {
    level->StartTimer(10.5f);
    // Runs 1.5 s past the end of the 10.5 s clock, so the ticks and the end of the round are both
    // covered.
    Run(12.0);
    EXPECT_GT(SoundCount("tick"), 5);
    EXPECT_EQ(pulses, std::vector<int>{300});
}

TEST_F(SoundCuesTest, NoPulseWithVibrationOffOrUnderReduceMotion) {
    const std::function<void()> quiet[] = {
        [] { ComfortSettings::SetVibration(false); },
        [] { ComfortSettings::SetReduceMotion(true); },
    };
    for (const auto& makeQuiet : quiet) {
        // Both settings go back to the state that allows pulses before one is changed, so each
        // pass shows that a single switch is enough to silence them.
        ComfortSettings::SetVibration(true);
        ComfortSettings::SetReduceMotion(false);
        makeQuiet();
        pulses.clear();
        level->OnGoldKeyCollected();
        level->SoundQuestCompleted();
        EXPECT_TRUE(pulses.empty());
    }
    ComfortSettings::SetReduceMotion(false);
    ComfortSettings::SetVibration(true);
    level->OnGoldKeyCollected();
    // The passes above left the list empty, so the one entry can only come from this key.
    EXPECT_EQ(pulses, std::vector<int>{40}) << "back on once both allow it";
}

// Both switches sit in the settings the pause opens, walk with the other rows under the
// keys, and each keeps its own new key in the store.
TEST_F(SoundCuesTest, TheSettingsSwitchBothUnderTheirOwnKeysAndTheKeysReachThem) {
    PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(Tap(*ui.PanelPause->SettingsBtn));
    PanelSettingsUI& settings = *ui.PanelPause->Settings;
    // The page is chosen before the reachable buttons are gathered, because the list is a snapshot
    // of that moment.
    settings.ShowPage(true);
    const std::vector<engine::UiButton*> reachable = engine::UiKeyFocus::Reachable(world.scene());
    for (ToggleImageButtonUI* toggle : {settings.CaptionsBtn, settings.VibrationBtn}) {
        // The toggle's button may sit on a child object, and that button is what the key walk
        // lists.
        const auto plate = toggle->gameObject().GetComponentInChildren<engine::UiButton>();
        EXPECT_NE(std::find(reachable.begin(), reachable.end(), plate), reachable.end())
            << toggle->gameObject().name();
    }
    EXPECT_FALSE(settings.CaptionsBtn->IsOn());
    EXPECT_TRUE(settings.VibrationBtn->IsOn());

    // From their defaults one switch goes on and the other off, so the stored values differ, 1 and
    // 0, and swapped keys would be noticed.
    ASSERT_TRUE(Tap(*settings.CaptionsBtn));
    ASSERT_TRUE(Tap(*settings.VibrationBtn));
    EXPECT_TRUE(ComfortSettings::SoundCaptions());
    EXPECT_FALSE(ComfortSettings::Vibration());
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kSoundCaptionsKey, -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kVibrationKey, -1), 0);
    // These settings were not touched, so their keys must not exist at all: a switch must write
    // under its own key and no other.
    for (const std::string& old :
         {ComfortSettings::kReduceMotionKey, ComfortSettings::kTaskPointerKey}) {
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(old)) << old;
    }
}

}  // namespace
