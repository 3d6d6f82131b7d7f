// The inventory grid and the quest log's packing of open quests.
#include <gtest/gtest.h>

#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "state/RuvaLife.h"
#include "state/TaskBigQuestController.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/ActionInventoryItemCellUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"

namespace {

using leveluitest::LevelUiTest;

class LevelWindowsTest : public LevelUiTest {
protected:
    ActionInventoryPlaceUI& inventory() { return *ui.PanelAction->InventoryPlace; }
    ActionBigQuestPlaceUI& log() { return *ui.PanelAction->BigQuestPlace; }
    // The picture of each cell, "" for an empty one.
    std::vector<std::string> Cells() {
        std::vector<std::string> pics;
        for (int i = 0; i < inventory().TotalCells(); ++i) {
            const ActionInventoryItemCellUI& cell = *inventory().Cell(i);
            // An inactive picture counts as empty whatever sprite it still holds, so a leftover
            // from an earlier opening is not reported.
            pics.push_back(cell.PicImg->gameObject().activeSelf() ? cell.PicImg->sprite : "");
        }
        return pics;
    }
    // Returns the quest numbers of the five open rows from top to bottom, with -1 for an empty
    // row. It also checks every row as it goes, so each call asserts that a row is active exactly
    // when it holds a quest.
    std::vector<int> ActiveRows() {
        std::vector<int> nums;
        for (auto* row : {log().RowActive1, log().RowActive2, log().RowActive3, log().RowActive4,
                          log().RowActive5}) {
            nums.push_back(row->GetQuestNum());
            EXPECT_EQ(row->gameObject().activeSelf(), !row->IsEmptyRow());
        }
        return nums;
    }
};

TEST_F(LevelWindowsTest, EmptyInventoryShowsEmptyCells) {
    ui.PanelAction->ShowInventoryDialog();
    EXPECT_EQ(inventory().TotalCells(), 9);
    EXPECT_EQ(Cells(), std::vector<std::string>(9, ""));
    EXPECT_EQ(inventory().TitleTxt->text, "INVENTORY");
    EXPECT_EQ(inventory().TitleBackTxt->text, "INVENTORY");
}

TEST_F(LevelWindowsTest, InventoryPacksTheCurrentHerosItemsAndShowsTheFirstNineOnly) {
    // Belongs to the other hero. Slot 3 of the current hero's list is emptied below, so "pic-3"
    // could get into the grid only through this item.
    RuvaLife::UserState().InventoryAdd(1, HeroTypes::Hero2, 3);
    // A longer list than the save keeps, so the grid's own limit shows.
    auto& items = *RuvaLife::UserState().GetInventory(1, HeroTypes::Hero1);
    // items refers to the live list in the user state, so the edits below act on what the grid
    // will read, without going through InventoryAdd.
    items.clear();
    for (int item = 0; item < 11; ++item) {
        items.emplace_back(1, item);
    }
    // A slot is empty when either number is -1, and the two lines try one case each. Eleven
    // entries less these two leave nine, so items 0, 2 and 4 to 10 close up over the gaps and fill
    // the nine cells.
    items[1] = UserStateData::HeroInventoryItem(-1, 4);  // empty slots take no cell
    items[3] = UserStateData::HeroInventoryItem(1, -1);
    ui.PanelAction->ShowInventoryDialog();
    const std::vector<std::string> expected{"pic-0", "pic-2", "pic-4", "pic-5", "pic-6",
                                            "pic-7", "pic-8", "pic-9", "pic-10"};
    EXPECT_EQ(Cells(), expected);
    // The title must move with the picture: the second cell now holds item 2, and the test script
    // names it "item 2".
    EXPECT_EQ(inventory().Cell(1)->Title->text, "item 2");
    ui.PanelAction->HideInventoryDialog();
    // Emptied while the window is closed, so pictures kept from the first opening would show up in
    // the second.
    items.clear();
    ui.PanelAction->ShowInventoryDialog();  // rebuilt on every opening
    EXPECT_EQ(Cells(), std::vector<std::string>(9, ""));
}

TEST_F(LevelWindowsTest, CompletingAnOpenQuestPacksTheRowsBelowItUp) {
    for (std::int16_t q : {10, 11, 12}) {
        ui.PanelAction->BigQuestNew(q);
    }
    // The middle quest is the one to finish: 10 stays in the first row, 12 moves from the third to
    // the second, and the third falls empty.
    ui.PanelAction->BigQuestCompleted(11);
    EXPECT_EQ(ActiveRows(), (std::vector<int>{10, 12, -1, -1, -1}));
    EXPECT_EQ(log().RowCompleted1->GetQuestNum(), 11);
    // Checks that the text moved up together with the number, not the number alone.
    EXPECT_EQ(log().RowActive2->TitleTxt->text, TaskBigQuestController().GetBigQuestData(12));
    EXPECT_EQ(log().RowCompleted1->TitleTxt->text, TaskBigQuestController().GetBigQuestData(11));
}

TEST_F(LevelWindowsTest, SixthOpenQuestIsNotListedAndAFreedRowIsNotRefilled) {
    for (std::int16_t q = 1; q <= 6; ++q) {
        ui.PanelAction->BigQuestNew(q);
    }
    EXPECT_EQ(ActiveRows(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Quests 2 to 5 move up a row and the fifth row stays at -1; quest 6, turned away when the
    // list was full, does not come back to fill it.
    ui.PanelAction->BigQuestCompleted(1);
    EXPECT_EQ(ActiveRows(), (std::vector<int>{2, 3, 4, 5, -1}));
}

TEST_F(LevelWindowsTest, CompletingAnUnlistedQuestOrNoneChangesOnlyWhatItShould) {
    ui.PanelAction->BigQuestNew(4);
    // Quest 9 was never opened, so the open rows must stay as they are while the completed row
    // still takes it.
    ui.PanelAction->BigQuestCompleted(9);
    EXPECT_EQ(ActiveRows(), (std::vector<int>{4, -1, -1, -1, -1}));
    EXPECT_EQ(log().RowCompleted1->GetQuestNum(), 9);
    // -1 stands for no quest: the completed row must keep 9 rather than be cleared.
    log().ShowCompletedQuest(-1);
    EXPECT_EQ(log().RowCompleted1->GetQuestNum(), 9);
    EXPECT_EQ(ActiveRows(), (std::vector<int>{4, -1, -1, -1, -1}));
}

// The log is filled at level start from the saved quests.
class LevelWindowsSavedTest : public LevelWindowsTest {
protected:
    void BeforeLevel() override {
        // The quests are opened out of order, 7 before 3, so the expected 3, 7 shows that the log
        // sorts by number and not by time of opening. Quest 5 is both shown and completed, and
        // must appear in the completed row alone.
        RuvaLife::UserQuests().SetShowState(7, true);
        RuvaLife::UserQuests().SetShowState(3, true);
        RuvaLife::UserQuests().SetShowState(5, true);
        RuvaLife::UserQuests().SetCompletedState(5);
        RuvaLife::SaveUserQuestsOnly();
    }
};

TEST_F(LevelWindowsSavedTest, LogStartsWithTheLastCompletedAndTheOpenQuestsInOrder) {
    EXPECT_EQ(log().RowCompleted1->GetQuestNum(), 5);
    EXPECT_EQ(ActiveRows(), (std::vector<int>{3, 7, -1, -1, -1}));
    EXPECT_EQ(log().TitleTxt->text, "QUESTS");
    // Filling the log at the start of the level must not open its window.
    EXPECT_FALSE(log().IsShowed);
}

}  // namespace
