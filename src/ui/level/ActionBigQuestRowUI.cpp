/*
 * Changes a row's quest number together with its object's active flag, so the number alone tells
 * whether the row is empty.
 */
#include "ui/level/ActionBigQuestRowUI.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/ILevelActions.h"
#include "state/BigQuestHints.h"
#include "state/RuvaLife.h"
#include "state/TaskBigQuestController.h"
#include "tasks/StoryTarget.h"
#include "ui/widgets/UiLabels.h"

void ActionBigQuestRowUI::ShowRow(std::int16_t questNum) {
    // A row without a controller reads the title from a temporary TaskBigQuestController.
    SetLabel(TitleTxt, _controller != nullptr
                           ? _controller->GetTaskBigQuestController().GetBigQuestData(questNum)
                           : TaskBigQuestController().GetBigQuestData(questNum));
    SetLabel(HintTxt, HintFor(questNum));
    _currentQuestNum = questNum;
    gameObject().SetActive(true);
}

std::string ActionBigQuestRowUI::HintFor(std::int16_t questNum) const {
    const std::optional<StoryTarget> target = StoryTarget::In(gameObject().scene());
    // A story target that serves another quest is ignored, and the quest's own hint is used.
    return target && target->step.quest == questNum ? RuvaLife::Text(target->step.hint)
                                                    : BigQuestHints::For(questNum);
}

void ActionBigQuestRowUI::HideRow() {
    _currentQuestNum = -1;
    gameObject().SetActive(false);
}

bool ActionBigQuestRowUI::HideRowIfQuest(std::int16_t questNum) {
    // An empty row holds -1 and would match -1, so ShowCompletedQuest turns negative numbers away
    // before asking.
    if (_currentQuestNum != questNum) {
        return false;
    }
    HideRow();
    return true;
}
