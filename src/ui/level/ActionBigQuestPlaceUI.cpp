#include "ui/level/ActionBigQuestPlaceUI.h"

#include <vector>

#include "tasks/TaskBigQuestOrder.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/UiLabels.h"

std::array<ActionBigQuestRowUI*, 5> ActionBigQuestPlaceUI::ActiveRows() const {
    return {RowActive1, RowActive2, RowActive3, RowActive4, RowActive5};
}

void ActionBigQuestPlaceUI::Init(LevelContoller* controller) {
    _controller = controller;
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::QuestsTitle());
    for (ActionBigQuestRowUI* row : ActiveRows()) {
        if (row != nullptr) {
            row->SetController(controller);
            row->HideRow();
        }
    }
    if (RowCompleted1 != nullptr) {
        RowCompleted1->SetController(controller);
        RowCompleted1->HideRow();
    }
}

void ActionBigQuestPlaceUI::ShowCompletedQuest(std::int16_t questNum) {
    if (questNum < 0) {
        return;
    }
    bool emptied = false;
    for (ActionBigQuestRowUI* row : ActiveRows()) {
        if (row != nullptr && row->HideRowIfQuest(questNum)) {
            emptied = true;
        }
    }
    if (emptied) {
        SortActiveRows();
    }
    if (RowCompleted1 != nullptr) {
        RowCompleted1->ShowRow(questNum);
    }
}

void ActionBigQuestPlaceUI::ShowActiveQuest(std::int16_t questNum) {
    if (ActionBigQuestRowUI* row = GetEmptyActiveRow()) {
        row->ShowRow(questNum);
    }
}

ActionBigQuestRowUI* ActionBigQuestPlaceUI::GetEmptyActiveRow() const {
    for (ActionBigQuestRowUI* row : ActiveRows()) {
        if (row != nullptr && row->IsEmptyRow()) {
            return row;
        }
    }
    return nullptr;
}

void ActionBigQuestPlaceUI::SortActiveRows() {
    const auto rows = ActiveRows();
    std::vector<TaskBigQuestOrder> order;
    for (ActionBigQuestRowUI* row : rows) {
        order.push_back(TaskBigQuestOrder::ForRow(row != nullptr ? row->GetQuestNum() : -1));
    }
    TaskBigQuestOrder::Sort(order);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k] == nullptr) {
            continue;
        }
        order[k].QuestNum >= 0 ? rows[k]->ShowRow(order[k].QuestNum) : rows[k]->HideRow();
    }
}
