// The language switched while playing: from then on every screen (menu, options, settings,
// credits, story, level with its HUD, inventory, quest log, pause, dialog, win, lose, map) shows
// the new language only. Every text label and every language picture the scene shows is read;
// a letter of the other alphabet gives a stale text away. Windows that keep words from before
// (the pause, the end panels, the HUD's windows) are opened after a switch in the level.
// An unknown language code in the preferences gives one language, texts and label alike.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayTapper.h"
#include "engine/EventLog.h"
#include "engine/assets/Utf8.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "framework/file_system/FileManager.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/FreshGame.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelWinUI.h"
#include "ui/widgets/ImageButtonUI.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kMapScene = 3;
// The helper at the start, whose dialog gives the first quest, and the rubble on the road.
constexpr int kFirstTask = 16;
constexpr int kRubbleTask = 6;

// Written the same in both languages: names of software, the language buttons' own names and
// the names printed on keys.
const char* const kSameInBoth[] = {
    "Ruva Life",  "LICENSES.txt", "OpenAL Soft", "nlohmann-json", "DejaVu Sans", "Bitstream Vera",
    "emscripten", "GLFW",         "LGPL",        "zlib",          "glm",         "stb",
    "MIT",        "NCSA",         "English",     "Русский",       "Enter",       "Esc",
    "Tab",        "Shift",        "F11",         "[Q]",           "[I]",         "[A]",
    "[M]"};

std::string WithoutNames(std::string text) {
    for (const std::string name : kSameInBoth) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) {
            text.erase(at, name.size());
        }
    }
    return text;
}

bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x4FF;
}

bool IsLatin(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// True when the text holds a letter of the language that is not `language`.
bool OfTheOtherLanguage(const std::string& text, GameLanguages language) {
    for (char32_t c : engine::Utf8::Decode(WithoutNames(text))) {
        if (language == GameLanguages::Russian ? IsLatin(c) : IsCyrillic(c)) {
            return true;
        }
    }
    return false;
}

class LanguageScreensTest : public testing::Test {
protected:
    void SetUp() override {
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(town) << town.error;
        GameScenes::Register(*town.data);
        engine::Screen::Set(780, 1688, 320.0f);
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        FileManager::SetFolder(nullptr);
    }

    static GameLanguages Other(GameLanguages language) {
        return language == GameLanguages::English ? GameLanguages::Russian : GameLanguages::English;
    }

    void OpenScene(int index) {
        engine::SceneManager::LoadScene(index);
        engine::SceneManager::ApplyPending();
        Run(1.0);
    }
    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    void Frame(const engine::InputFrame& input = {}) {
        engine::Engine::Current()->loop().Frame(kFrame, input);
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            Frame();
        }
    }
    void Tap(const std::string& name, const std::string& under = {}) {
        engine::UiButton* button =
            AutoplayTapper::Find(AutoplayTapper::Shown(scene()), name, under);
        ASSERT_NE(button, nullptr) << name << " is not on screen";
        for (const engine::InputFrame& f :
             AutoplayTapper::Tap(AutoplayTapper::CentrePixels(*button))) {
            Frame(f);
        }
        Run(0.6);
    }
    void PressKey(engine::KeyCode key) {
        for (const engine::InputFrame& f : AutoplayTapper::Key(key)) {
            Frame(f);
        }
        Run(0.6);
    }

    LevelContoller& level() { return *scene().FindObjectOfType<LevelContoller>(); }
    PanelActionUI& hud() { return *scene().FindObjectOfType<PanelActionUI>(); }

    // Every text and language picture the scene shows is in the current language; the stale
    // ones are listed by object.
    void Check(const std::string& where) {
        const GameLanguages language = RuvaLife::Language();
        std::string stale;
        for (const engine::UiText* label : scene().FindObjectsOfType<engine::UiText>()) {
            if (OfTheOtherLanguage(label->text, language)) {
                stale += "\n  " + label->gameObject().name() + ": " + label->text;
            }
        }
        for (const engine::UiImage* image : scene().FindObjectsOfType<engine::UiImage>()) {
            const std::string mark = ImageButtonUI::TextSprite("");
            if (image->sprite.rfind(mark, 0) == 0 &&
                OfTheOtherLanguage(image->sprite.substr(mark.size()), language)) {
                stale += "\n  " + image->gameObject().name() + ": " + image->sprite;
            }
        }
        EXPECT_TRUE(stale.empty()) << "on the " << where << ":" << stale;
    }

    // The settings panel's own switch, from the panel open on screen.
    void SwitchInSettings() {
        const GameLanguages before = RuvaLife::Language();
        Tap("LanguageBtn", "PanelSettings");
        ASSERT_EQ(RuvaLife::Language(), Other(before));
    }

    // The pause, its settings and their switch; the pause stays open.
    void SwitchFromThePause() {
        PressKey(engine::KeyCode::Escape);
        ASSERT_TRUE(scene().FindObjectOfType<PanelPauseUI>()->IsShowed);
        Tap("SettingsBtn", "Pause");
        ASSERT_NO_FATAL_FAILURE(SwitchInSettings());
        Check("settings in the level");
        Tap("CloseBtn", "PanelSettings");
    }

    // A dialog offered on stepping onto `task` (off the last one first), opened at its first
    // line.
    void OpenDialog(int task) {
        level().TaskActionHide();
        level().TaskSteppedIn(task, nullptr);
        Run(0.6);
        if (!hud().Tasks->DialogUI->IsShowed) {
            Tap("StartDialogBtn");
        }
        ASSERT_TRUE(hud().Tasks->DialogUI->IsShowed);
    }
    void ReadDialogThrough() {
        for (int press = 0; press < 100 && hud().Tasks->DialogUI->IsShowed; ++press) {
            PressKey(engine::KeyCode::Space);
        }
        ASSERT_FALSE(hud().Tasks->DialogUI->IsShowed);
    }

    void RestartLevel() {
        OpenScene(RuvaLife::kLevelScene);
        Run(1.0);
        Tap("NextBtn", "Tutorial");
    }

    enginetest::World world;
};

class LanguageSwitchTest : public LanguageScreensTest,
                           public testing::WithParamInterface<GameLanguages> {};

TEST_P(LanguageSwitchTest, EveryScreenShowsOnlyTheLanguageSwitchedTo) {
    const GameLanguages first = GetParam();
    RuvaLife::SetLanguage(first);
    OpenScene(RuvaLife::kMenuScene);

    Tap("OptionBtn");
    Tap("SettingsBtn", "PanelOptions");
    ASSERT_NO_FATAL_FAILURE(SwitchInSettings());
    Check("settings in the menu");
    Tap("CloseBtn", "PanelSettings");
    Check("options");
    Tap("CloseBtn", "PanelOptions");
    Check("menu");
    Tap("AboutBtn");
    Check("credits");
    Tap("CloseBtn", "PanelAbout");

    Tap("PlayBtn");
    Run(1.0);
    ASSERT_EQ(scene().buildIndex(), RuvaLife::kStoryScene);
    Check("story");
    Tap("NextBtn");
    Run(1.5);
    ASSERT_EQ(scene().buildIndex(), RuvaLife::kLevelScene);
    Check("level with its first hint");
    Tap("NextBtn", "Tutorial");

    // A quest in the log and an item in hand, then the switch back from the pause.
    ASSERT_NO_FATAL_FAILURE(OpenDialog(kFirstTask));
    ASSERT_NO_FATAL_FAILURE(ReadDialogThrough());
    ASSERT_NO_FATAL_FAILURE(SwitchFromThePause());
    ASSERT_EQ(RuvaLife::Language(), first);
    Check("pause");
    PressKey(engine::KeyCode::Escape);
    Check("level with its HUD");

    PressKey(engine::KeyCode::I);
    ASSERT_TRUE(hud().InventoryPlace->IsShowed);
    Check("inventory");
    PressKey(engine::KeyCode::Escape);
    PressKey(engine::KeyCode::Q);
    ASSERT_TRUE(hud().BigQuestPlace->IsShowed);
    Check("quest log");
    PressKey(engine::KeyCode::Escape);

    ASSERT_NO_FATAL_FAILURE(OpenDialog(kRubbleTask));
    Check("dialog");
    ASSERT_NO_FATAL_FAILURE(ReadDialogThrough());

    level().OnHeroDie(LevelContoller::kLoseCaught);
    Run(1.6);
    ASSERT_TRUE(scene().FindObjectOfType<PanelLoseUI>()->IsShowed);
    Check("lose");

    RestartLevel();
    ASSERT_NO_FATAL_FAILURE(SwitchFromThePause());
    PressKey(engine::KeyCode::Escape);
    level().OnHeroInExit();
    Run(1.6);
    ASSERT_TRUE(scene().FindObjectOfType<PanelWinUI>()->IsShowed);
    Check("win");

    OpenScene(kMapScene);
    Check("map");
}

INSTANTIATE_TEST_SUITE_P(FromEitherLanguage, LanguageSwitchTest,
                         testing::Values(GameLanguages::English, GameLanguages::Russian),
                         [](const testing::TestParamInfo<GameLanguages>& info) {
                             return info.param == GameLanguages::English ? "StartedInEnglish"
                                                                         : "StartedInRussian";
                         });

// A code no build knows (a newer build's language, a hand-edited file) counts as none: the
// game speaks the system's language, and the label and the switch say so.
TEST_F(LanguageScreensTest, AnUnknownLanguageCodeGivesTheSystemLanguageEverywhere) {
    for (const auto system : {engine::SystemLanguage::English, engine::SystemLanguage::Russian}) {
        SCOPED_TRACE(static_cast<int>(system));
        engine::Application::SetSystemLanguage(system);
        gametest::FreshGame fresh;  // a new start that reads the stored language
        engine::PlayerPrefs::SetInt("Lng", 7);
        OpenScene(RuvaLife::kMenuScene);
        const GameLanguages expected = system == engine::SystemLanguage::Russian
                                           ? GameLanguages::Russian
                                           : GameLanguages::English;
        EXPECT_EQ(RuvaLife::Language(), expected);
        Tap("OptionBtn");
        Tap("SettingsBtn", "PanelOptions");
        Check("settings");
    }
}

}  // namespace
