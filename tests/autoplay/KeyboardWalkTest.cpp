// The whole game by keys alone, through the real scenes: the menu's buttons by Tab and Return,
// a story page by Space, a tip by Return, a dialog by Space, the inventory and the quest log by
// their keys, the pause and its settings by Tab, Return and Escape, and back to the menu.
// No frame of the walk holds a pointer or a touch.
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/TextScale.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/core/UiRect.h"
#include "framework/file_system/FileManager.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTutorialUI.h"
#include "ui/widgets/PanelSettingsUI.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
// The helper at the start, whose dialog gives the first quest.
constexpr int kFirstTask = 16;

class KeyboardWalkTest : public testing::Test {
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

    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    int SceneIndex() { return scene().buildIndex(); }
    void Frame(const engine::InputFrame& input = {}) {
        engine::Engine::Current()->loop().Frame(kFrame, input);
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            Frame();
        }
    }
    void Press(engine::KeyCode key) {
        engine::InputFrame down;
        down.pressed = {key};
        Frame(down);
        engine::InputFrame up;
        up.released = {key};
        Frame(up);
        Run(0.6);
    }
    // Moves the key focus with Tab until it rests on the button of `name`; false if it never
    // comes round.
    bool FocusOn(const std::string& name) {
        for (int press = 0; press < 20; ++press) {
            Press(engine::KeyCode::Tab);
            const engine::UiButton* focused = engine::UiKeyFocus::Focused();
            if (focused == nullptr) {
                continue;
            }
            // A raised button's plate carries the UiButton; its root carries the name.
            const engine::Transform* root = focused->transform().parent();
            if (focused->gameObject().name() == name ||
                (root != nullptr && root->gameObject().name() == name)) {
                return true;
            }
        }
        return false;
    }
    bool Choose(const std::string& name) {
        if (!FocusOn(name)) {
            return false;
        }
        Press(engine::KeyCode::Return);
        return true;
    }

    LevelContoller& level() { return *scene().FindObjectOfType<LevelContoller>(); }
    PanelActionUI& hud() { return *scene().FindObjectOfType<PanelActionUI>(true); }
    PanelPauseUI& pause() { return *scene().FindObjectOfType<PanelPauseUI>(true); }

    enginetest::World world;
};

TEST_F(KeyboardWalkTest, EveryScreenFromTheMenuAndBackByKeysAlone) {
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();
    Run(1.0);
    ASSERT_EQ(SceneIndex(), RuvaLife::kMenuScene);
    // A panel of the menu and back by Escape, then Play.
    ASSERT_TRUE(Choose("OptionBtn"));
    ASSERT_NE(scene().Find("PanelOptions"), nullptr);
    Press(engine::KeyCode::Escape);
    ASSERT_TRUE(Choose("PlayBtn"));
    Run(1.0);
    ASSERT_EQ(SceneIndex(), RuvaLife::kStoryScene);

    Press(engine::KeyCode::Space);
    Run(1.5);
    ASSERT_EQ(SceneIndex(), RuvaLife::kLevelScene);
    PanelTutorialUI* tip = scene().FindObjectOfType<PanelTutorialUI>();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->IsShowed);
    Press(engine::KeyCode::Return);
    EXPECT_FALSE(tip->IsShowed);

    // The helper's offer taken and read through with Space.
    PanelActionUI* hudUi = &hud();
    ActionTaskDialogUI* dialog = hudUi->Tasks->DialogUI;
    level().TaskActionHide();
    level().TaskSteppedIn(kFirstTask, nullptr);
    Run(0.6);
    if (!dialog->IsShowed) {
        Press(engine::KeyCode::Space);
    }
    ASSERT_TRUE(dialog->IsShowed);
    for (int press = 0; press < 100 && dialog->IsShowed; ++press) {
        Press(engine::KeyCode::Space);
    }
    EXPECT_FALSE(dialog->IsShowed);

    Press(engine::KeyCode::I);
    EXPECT_TRUE(hudUi->InventoryPlace->IsShowed);
    Press(engine::KeyCode::Q);
    EXPECT_TRUE(hudUi->BigQuestPlace->IsShowed);
    EXPECT_FALSE(hudUi->InventoryPlace->IsShowed);
    Press(engine::KeyCode::Q);
    EXPECT_FALSE(hudUi->BigQuestPlace->IsShowed);

    Press(engine::KeyCode::Escape);
    ASSERT_TRUE(pause().IsShowed);
    ASSERT_TRUE(Choose("SettingsBtn"));
    PanelSettingsUI* found = scene().FindObjectOfType<PanelSettingsUI>(true);
    ASSERT_NE(found, nullptr);
    PanelSettingsUI& settings = *found;
    EXPECT_TRUE(settings.IsShowed);
    // The text size and the hand, on the second page, are set by keys like the others, and take
    // hold at once; the back key leads to the first page, then out.
    ASSERT_TRUE(Choose("MoreBtn"));
    ASSERT_TRUE(Choose("TextSizeBtn"));
    EXPECT_EQ(ComfortSettings::TextSizeSet(), ComfortSettings::TextSize::Large);
    EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.25f);
    ASSERT_TRUE(Choose("HandBtn"));
    EXPECT_TRUE(ComfortSettings::LeftHanded());
    EXPECT_TRUE(scene().Find("PauseBtn")->GetComponent<engine::UiRect>()->mirrored);
    Press(engine::KeyCode::Escape);
    EXPECT_TRUE(settings.MainPage->activeSelf());
    Press(engine::KeyCode::Escape);
    EXPECT_FALSE(settings.IsShowed);
    EXPECT_TRUE(pause().IsShowed);
    ASSERT_TRUE(Choose("PlayBtn"));
    EXPECT_FALSE(pause().IsShowed);
    EXPECT_FALSE(level().IsGameOnPause());

    // Out to the menu; the question about unsaved progress is answered by keys too.
    Press(engine::KeyCode::Escape);
    ASSERT_TRUE(Choose("ExitBtn"));
    for (int step = 0; step < 3 && SceneIndex() == RuvaLife::kLevelScene; ++step) {
        if (engine::UiKeyFocus::Reachable(scene()).empty()) {
            break;
        }
        Press(engine::KeyCode::Tab);
        Press(engine::KeyCode::Return);
        Run(1.0);
    }
    Run(1.0);
    EXPECT_NE(SceneIndex(), RuvaLife::kLevelScene);
}

}  // namespace
