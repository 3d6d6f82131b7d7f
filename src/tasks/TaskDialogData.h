// What a quest script answers to the start of a task: the lines to show, whether the task
// succeeded, and everything the success changes once the dialog ends.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "state/TaskDialogHeroChanges.h"
#include "state/TaskDialogTaskForEnable.h"
#include "tasks/TaskBigQuestChanges.h"
#include "tasks/TaskDialogHeroCurrentChange.h"
#include "tasks/TaskDialogInventoryChange.h"
#include "tasks/TaskDialogMessage.h"

class TaskDialogData {
public:
    // Appends a line with the next step number; its hero bubble is placed from the task point.
    void AddDialogMsg(int percIndexForTalk, const std::string& message);
    // The same, with the hero's bubble at a fixed place facing the given way.
    void AddDialogMsg(int percIndexForTalk, const std::string& message,
                      const glm::vec3& bubbleHerosPos, bool bubbleRight);

    // A set quest-log change makes the outcome a milestone, written to the save files at once.
    bool IsMilestone() const;
    // The outcome leaves the level: a new episode or a story episode follows.
    bool LeavesLevel() const { return ChangeEpisodeNum > 0 || StoryNum > 0; }

    std::vector<TaskDialogMessage> DialogMsgs;
    // Only a successful dialog changes anything.
    bool IsSuccess = false;
    // Task-state changes, applied in order (a later entry for the same task wins).
    std::vector<TaskDialogTaskForEnable> TasksForEnable;
    // Darkens the screen for the second in which the outcome is applied.
    bool DoDark = false;
    std::vector<TaskDialogInventoryChange> InventoryChanges;
    TaskBigQuestChanges BigQuestChange1;
    TaskBigQuestChanges BigQuestChange2;
    TaskDialogHeroCurrentChange CurrentHero;
    TaskDialogHeroChanges Hero1Changes;
    TaskDialogHeroChanges Hero2Changes;
    // Money paid when > 0, whatever the player holds.
    int Bribe = 0;
    // New episode when > 0.
    int ChangeEpisodeNum = 0;
    // Story episode made due when > 0.
    int StoryNum = 0;
    // The townsperson's bubble for the whole dialog; the zero vector: placed from the task point.
    glm::vec3 BubblePerces{0.0f};
    bool BubbleLookToRight = false;

private:
    int _dialogIndex = 0;
};
