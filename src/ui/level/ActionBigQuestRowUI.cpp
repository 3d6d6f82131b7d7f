#include "ui/level/ActionBigQuestRowUI.h"

#include "engine/core/GameObject.h"
#include "level/ILevelActions.h"
#include "state/BigQuestHints.h"
#include "state/TaskBigQuestController.h"
#include "ui/widgets/UiLabels.h"

void ActionBigQuestRowUI::ShowRow(std::int16_t questNum) {
    SetLabel(TitleTxt, _controller != nullptr
                           ? _controller->GetTaskBigQuestController().GetBigQuestData(questNum)
                           : TaskBigQuestController().GetBigQuestData(questNum));
    SetLabel(HintTxt, BigQuestHints::For(questNum));
    _currentQuestNum = questNum;
    gameObject().SetActive(true);
}

void ActionBigQuestRowUI::HideRow() {
    _currentQuestNum = -1;
    gameObject().SetActive(false);
}

bool ActionBigQuestRowUI::HideRowIfQuest(std::int16_t questNum) {
    if (_currentQuestNum != questNum) {
        return false;
    }
    HideRow();
    return true;
}
