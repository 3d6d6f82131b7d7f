// The saves from the player's side in the menu: the banner that says why progress is not
// kept, and the settings' export and import of the whole save set as one file.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FileExchange.h"
#include "engine/core/UiText.h"
#include "framework/file_system/SaveBundle.h"
#include "scenes/ScreenFixture.h"
#include "state/RuvaLife.h"
#include "state/SaveNotices.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/SaveNoticeUI.h"

namespace {

namespace fs = std::filesystem;
using screentest::ScreenTest;

// Works the saves through the settings panel and the menu's notice. Export and import share one
// file name in one exchange folder, so a test can put its own file there or leave the folder
// empty. A successful import opens the menu again and reports through the notice, while a failed
// one reports in the panel, which stays open.
class MenuSavesTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The exchange folder lies among the test's own data, and the game is pointed at it before
        // any button can export or import.
        exchange = fs::path(DataFile("exchange"));
        fs::create_directories(exchange);
        engine::FileExchange::SetFolder(exchange);
    }
    void OpenSettings() {
        Open(RuvaLife::kMenuScene);
        ASSERT_TRUE(Tap("OptionBtn"));
        ASSERT_TRUE(Tap("PanelOptions/SettingsBtn"));
    }
    // Finds the panel anew each time, since an import may have replaced the menu.
    std::string SavesText() { return Get<PanelSettingsUI>().SavesText->text; }

    fs::path exchange;
};

TEST_F(MenuSavesTest, ExportThenImportFromTheSettingsBringsTheProgressBack) {
    RuvaLife::UserState().TotalMoney = 4242;
    RuvaLife::SaveGame();
    OpenSettings();
    ASSERT_TRUE(Tap("PanelSettings/Main/ExportBtn"));
    EXPECT_NE(SavesText().find((exchange / SaveBundle::kFileName).string()), std::string::npos)
        << SavesText();

    // Wipes the progress after the export, so the 4242 checked below can only come from the
    // imported file.
    RuvaLife::ResetGame();
    ASSERT_TRUE(Tap("PanelSettings/Main/ImportBtn"));
    Run(0.5);  // the menu is opened again with the progress read afresh
    EXPECT_EQ(RuvaLife::UserState().TotalMoney, 4242);
    EXPECT_FALSE(Get<PanelSettingsUI>().IsShowed);
    EXPECT_TRUE(Get<SaveNoticeUI>().IsShowing());
    EXPECT_EQ(Get<SaveNoticeUI>().Label->text, SaveNotices::Text(SaveNotices::Trouble::Imported));
}

TEST_F(MenuSavesTest, AFileThatIsNotASaveIsRefusedInThePanelAndChangesNothing) {
    RuvaLife::UserState().TotalMoney = 4242;
    RuvaLife::SaveGame();
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // import reads it.
    std::ofstream(exchange / SaveBundle::kFileName) << "not a save at all";
    OpenSettings();
    ASSERT_TRUE(Tap("PanelSettings/Main/ImportBtn"));
    Run(0.2);
    // A refused file does not reopen the menu, so the panel is still there to show the reason.
    EXPECT_TRUE(Get<PanelSettingsUI>().IsShowed);
    EXPECT_NE(SavesText().find("not a whole save"), std::string::npos) << SavesText();
    EXPECT_EQ(RuvaLife::UserState().TotalMoney, 4242);
}

TEST_F(MenuSavesTest, ImportWithNoFileSaysWhereItLooked) {
    OpenSettings();
    // Nothing was exported and the exchange folder holds no file. The message must give the full
    // path it tried.
    ASSERT_TRUE(Tap("PanelSettings/Main/ImportBtn"));
    Run(0.2);
    EXPECT_NE(SavesText().find((exchange / SaveBundle::kFileName).string()), std::string::npos)
        << SavesText();
}

TEST_F(MenuSavesTest, TheMenuSaysWhenAnotherCopyOfTheGameHoldsTheSaves) {
    // Marked before the new run begins, so that Init and the menu already find the saves held by
    // another copy.
    engine::Engine::Current()->dataFolder().MarkHeldElsewhere();
    NewGameRun();
    RuvaLife::Init();
    Open(RuvaLife::kMenuScene);
    SaveNoticeUI& notice = Get<SaveNoticeUI>();
    EXPECT_TRUE(notice.IsShowing());
    EXPECT_TRUE(notice.Note->activeSelf());
    EXPECT_EQ(notice.Label->text, SaveNotices::Text(SaveNotices::Trouble::Elsewhere));
    // A tap on the plaque puts the note away.
    ASSERT_TRUE(Tap("MenuCanvas/SaveNotice/Plaque"));
    EXPECT_FALSE(notice.Note->activeSelf());
    // Told once: the menu opened again stays quiet.
    Open(RuvaLife::kMenuScene);
    EXPECT_FALSE(Get<SaveNoticeUI>().IsShowing());
}

}  // namespace
