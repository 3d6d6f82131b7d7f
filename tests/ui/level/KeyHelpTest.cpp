// What the level's interface says about the keys: with a keyboard at hand every tip, the
// Controls panel and the pause's key list name keys; on a touch screen none of them does, until
// a key is pressed there. The tip, the quest log and the inventory answer their keys.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/UiText.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelControlTypeUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTutorialUI.h"

namespace {

using leveluitest::LevelUiTest;

// The names of keys as the texts write them, in either language.
const char* const kKeyNames[] = {"arrow key", "Space", "Return", "Escape", " Q ", " I ", "Tab",
                                 "F11",       "стрел", "Пробел", "Enter",  "Esc", "[Q]", "[I]"};

// This is a plain substring search, so the spaces around " Q " and " I " matter: they keep a
// capital inside a word from counting. "press Q to" matches, while "Quest" does not; a letter in
// brackets is found through its own entry.
bool NamesAKey(const std::string& text) {
    return std::any_of(std::begin(kKeyNames), std::end(kKeyNames),
                       [&](const char* key) { return text.find(key) != std::string::npos; });
}

// One row of the tips test: which platform to set, whether a key is pressed afterwards, and
// whether the help texts must then name keys.
struct Device {
    const char* name;
    bool touchScreen;
    bool keyPressed;
    bool namesKeys;
};

class KeyHelpTest : public LevelUiTest, public testing::WithParamInterface<GameLanguages> {
protected:
    // Every text that tells the player how to steer: the six tips and both control texts.
    std::vector<std::string> HelpTexts() {
        std::vector<std::string> texts;
        for (int step = 1; step <= 6; ++step) {
            ui.PanelTutorial->SetDescription(step);
            // The tips share one text field, so each is copied out before the next SetDescription
            // overwrites it.
            texts.push_back(ui.PanelTutorial->TitleTxt->text);
        }
        ui.PanelControls->OnControlsChanged(true);
        texts.push_back(ui.PanelControls->Desc1Txt->text);
        texts.push_back(ui.PanelControls->Desc2Txt->text);
        return texts;
    }
};

TEST_P(KeyHelpTest, TipsAndControlsNameKeysOnlyWithAKeyboard) {
    RuvaLife::SetLanguage(GetParam());
    // The rows run on one level and the key press of the last is never undone, so the phone
    // without a keyboard has to come before the phone with one.
    const Device devices[] = {{"desktop", false, false, true},
                              {"phone", true, false, false},
                              {"phone with a keyboard", true, true, true}};
    for (const Device& device : devices) {
        engine::Application::SetMobilePlatform(device.touchScreen);
        if (device.keyPressed) {
            PressKey(engine::KeyCode::DownArrow);
        }
        for (const std::string& text : HelpTexts()) {
            // The answer must match for each text on its own: a single tip that still names a key
            // on the bare phone fails, as does one that names none on the desktop.
            EXPECT_EQ(NamesAKey(text), device.namesKeys) << device.name << ": " << text;
        }
    }
}

TEST_P(KeyHelpTest, ThePauseListsTheKeysOnlyWithAKeyboard) {
    RuvaLife::SetLanguage(GetParam());
    engine::Application::SetMobilePlatform(true);
    level->ShowPausePanel();
    // The list is empty here, not merely free of key names, because no key has been pressed since
    // the platform became a touch screen.
    EXPECT_EQ(ui.PanelPause->KeysTxt->text, "");
    // The first Escape closes the pause and the second opens it again, so the list is read from a
    // panel shown after keys came into use.
    PressKey(engine::KeyCode::Escape);
    PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(ui.PanelPause->IsShowed);
    EXPECT_TRUE(NamesAKey(ui.PanelPause->KeysTxt->text)) << ui.PanelPause->KeysTxt->text;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KeyHelpTest,
                         testing::Values(GameLanguages::English, GameLanguages::Russian));

class LevelKeysTest : public LevelUiTest {};

TEST_F(LevelKeysTest, SpaceAndReturnSendATipAway) {
    for (const engine::KeyCode key : {engine::KeyCode::Space, engine::KeyCode::Return}) {
        // The second pass shows the same tip again, which works only if the first key really
        // closed it.
        level->ShowTutorialPanel(1);
        ASSERT_TRUE(ui.PanelTutorial->IsShowed);
        PressKey(key);
        EXPECT_FALSE(ui.PanelTutorial->IsShowed);
        // Hiding the tip is not enough: a pause left behind would freeze the level with nothing on
        // screen to end it.
        EXPECT_FALSE(level->IsGameOnPause());
    }
}

TEST_F(LevelKeysTest, AWindowsOwnKeyClosesItAndTheOtherKeySwitches) {
    ActionInventoryPlaceUI& inventory = *ui.PanelAction->InventoryPlace;
    ActionBigQuestPlaceUI& quests = *ui.PanelAction->BigQuestPlace;
    PressKey(engine::KeyCode::Q);
    ASSERT_TRUE(quests.IsShowed);
    // One press does two things here: it closes the quest log and opens the inventory, with no
    // separate closing key between them.
    PressKey(engine::KeyCode::I);
    EXPECT_FALSE(quests.IsShowed);
    EXPECT_TRUE(inventory.IsShowed);
    PressKey(engine::KeyCode::Q);
    EXPECT_TRUE(quests.IsShowed);
    EXPECT_FALSE(inventory.IsShowed);
    PressKey(engine::KeyCode::Q);
    EXPECT_FALSE(quests.IsShowed);
    // Two switches and a close lie behind this check, so a pause taken by any of the windows must
    // have been given back by now.
    EXPECT_FALSE(level->IsGameOnPause());
    PressKey(engine::KeyCode::I);
    PressKey(engine::KeyCode::I);
    EXPECT_FALSE(inventory.IsShowed);
    EXPECT_FALSE(level->IsGameOnPause());
}

TEST_F(LevelKeysTest, WindowKeysOpenNothingOverThePause) {
    level->ShowPausePanel();
    PressKey(engine::KeyCode::Q);
    PressKey(engine::KeyCode::I);
    EXPECT_FALSE(ui.PanelAction->BigQuestPlace->IsShowed);
    EXPECT_FALSE(ui.PanelAction->InventoryPlace->IsShowed);
    // The keys must not only open nothing, they must also leave the pause panel standing.
    EXPECT_TRUE(ui.PanelPause->IsShowed);
}

}  // namespace
