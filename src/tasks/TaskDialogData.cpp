/*
 * Numbers the lines of a dialog as they are added and tells whether its outcome touches the quest
 * log.
 */
#include "tasks/TaskDialogData.h"

void TaskDialogData::AddDialogMsg(int percIndexForTalk, const std::string& message) {
    DialogMsgs.emplace_back(_dialogIndex, percIndexForTalk, message);
    ++_dialogIndex;
}

void TaskDialogData::AddDialogMsg(int percIndexForTalk, const std::string& message,
                                  const glm::vec3& bubbleHerosPos, bool bubbleRight) {
    // The short overload adds the entry and counts the step, so back() is this line and the number
    // rises just once.
    AddDialogMsg(percIndexForTalk, message);
    DialogMsgs.back().BubbleHeroes = bubbleHerosPos;
    DialogMsgs.back().BubbleLookToRight = bubbleRight;
}

bool TaskDialogData::IsMilestone() const {
    return BigQuestChange1.HasChanging || BigQuestChange2.HasChanging;
}
