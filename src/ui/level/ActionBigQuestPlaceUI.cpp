/*
 * Spreads quest numbers over the row widgets, which are the only store: each row keeps its own
 * number, and a negative one marks it empty. Init hands the rows their controller and empties
 * them. Completing a quest clears it from the open rows, closes the gap through SortActiveRows and
 * then fills the completed row.
 */
#include "ui/level/ActionBigQuestPlaceUI.h"

#include <vector>

#include "framework/scene/RequiredRefs.h"
#include "tasks/TaskBigQuestOrder.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/UiLabels.h"

void ActionBigQuestPlaceUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TitleBackTxt, "TitleBackTxt")
        .Need(TitleTxt, "TitleTxt")
        .Need(RowCompleted1, "RowCompleted1")
        .Need(RowActive1, "RowActive1")
        .Need(RowActive2, "RowActive2")
        .Need(RowActive3, "RowActive3")
        .Need(RowActive4, "RowActive4")
        .Need(RowActive5, "RowActive5");
}

std::array<ActionBigQuestRowUI*, 5> ActionBigQuestPlaceUI::ActiveRows() const {
    return {RowActive1, RowActive2, RowActive3, RowActive4, RowActive5};
}

void ActionBigQuestPlaceUI::Init(ILevelActions* controller) {
    _controller = controller;
    Relabel();
    for (ActionBigQuestRowUI* row : ActiveRows()) {
        row->SetController(controller);
        row->HideRow();
    }
    RowCompleted1->SetController(controller);
    RowCompleted1->HideRow();
}

void ActionBigQuestPlaceUI::Relabel() {
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::QuestsTitle());
    for (ActionBigQuestRowUI* row : ActiveRows()) {
        // ShowRow also activates the row, so empty ones must be skipped or they would appear.
        if (!row->IsEmptyRow()) {
            row->ShowRow(row->GetQuestNum());
        }
    }
    if (!RowCompleted1->IsEmptyRow()) {
        RowCompleted1->ShowRow(RowCompleted1->GetQuestNum());
    }
}

void ActionBigQuestPlaceUI::ShowCompletedQuest(std::int16_t questNum) {
    // A negative number is no quest, so the completed row keeps what it showed.
    if (questNum < 0) {
        return;
    }
    bool emptied = false;
    for (ActionBigQuestRowUI* row : ActiveRows()) {
        if (row->HideRowIfQuest(questNum)) {
            emptied = true;
        }
    }
    if (emptied) {
        SortActiveRows();
    }
    RowCompleted1->ShowRow(questNum);
}

void ActionBigQuestPlaceUI::ShowActiveQuest(std::int16_t questNum) {
    // With all five rows taken the call changes nothing.
    if (ActionBigQuestRowUI* row = GetEmptyActiveRow()) {
        row->ShowRow(questNum);
    }
}

ActionBigQuestRowUI* ActionBigQuestPlaceUI::GetEmptyActiveRow() const {
    for (ActionBigQuestRowUI* row : ActiveRows()) {
        if (row->IsEmptyRow()) {
            return row;
        }
    }
    return nullptr;
}

void ActionBigQuestPlaceUI::SortActiveRows() {
    const auto rows = ActiveRows();
    std::vector<TaskBigQuestOrder> order;
    for (ActionBigQuestRowUI* row : rows) {
        // Empty rows are entered too, as -1, so the list has one entry per row and can be indexed
        // by row below.
        order.push_back(TaskBigQuestOrder::ForRow(row->GetQuestNum()));
    }
    TaskBigQuestOrder::Sort(order);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // If sorting leaves 4, 7, -1, -1, -1, the top two rows show 4 and 7 and the other three
        // are hidden.
        order[k].QuestNum >= 0 ? rows[k]->ShowRow(order[k].QuestNum) : rows[k]->HideRow();
    }
}
