/*
 * Supplies the default quest script and turns a finished dialog into changes of the progress
 * records. DoTaskDialog builds the messages and outcome of a started task, and TaskCompleted later
 * applies that outcome: quests and heroes first, then inventory, money and task records, then the
 * save, and last the level's refresh. Worlds override the virtual steps, while the shared task
 * flow is driven from Update.
 */
#include "tasks/TaskController.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "level/LevelContoller.h"
#include "level/objects/ItemLogic.h"
#include "state/RuvaLife.h"
#include "tasks/TaskDialogInventoryChange.h"

void TaskController::Init(LevelContoller& levelController) {
    _levelController = &levelController;
    _worldNum = 0;
    _flow.Init(&levelController);
}

void TaskController::InitItemObjects(int worldNum) {
    if (ObjectWithItems == nullptr) {
        return;
    }
    const UserStateData& user = RuvaLife::UserState();
    for (engine::Transform* child : ObjectWithItems->transform().children()) {
        ItemLogic* item = child->gameObject().GetComponent<ItemLogic>();
        if (item == nullptr) {
            continue;
        }
        item->Init(_levelController);
        const int index = item->ItemIndex;
        // An item already thrown away or carried by either hero must not lie in the level again,
        // so it is hidden after its Init.
        if (user.HasItemInTrash(worldNum, index) ||
            user.HasHeroInventory(worldNum, HeroTypes::Hero1, index) ||
            user.HasHeroInventory(worldNum, HeroTypes::Hero2, index)) {
            item->JustHide();
        }
    }
}

TaskLevelTitles TaskController::GetWorldTitles() {
    return {RuvaLife::Text("levelui.world"), RuvaLife::Text("levelui.world_desc")};
}

TaskHeroDatasChanges TaskController::GetHeroStartedChanges() {
    return TaskHeroDatasChanges(HeroTypes::Hero1);
}

TaskDialogData TaskController::DoTaskDialog(TaskModel& taskModel, HeroTypes /*heroType*/) {
    TaskDialogData data;
    data.IsSuccess = true;
    data.DoDark = false;
    // Tasks of other types get no messages here, yet still count as successful and are switched
    // off below.
    if (taskModel.TaskType == TaskTypes::Dialog) {
        // A first talk at QuestNum 0 gives a greeting from speaker 1 and a reply from speaker -1,
        // and leaves QuestNum at 1. If the task is opened again, the hero says just the one line.
        if (taskModel.QuestNum == 0) {
            data.AddDialogMsg(1, RuvaLife::Text("dialog.default_hello"));
            data.AddDialogMsg(-1, RuvaLife::Text("dialog.default_ok"));
        } else {
            data.AddDialogMsg(-1, RuvaLife::Text("dialog.default_well"));
        }
    }
    // Raised before the entry below is made from the model, because TaskCompleted writes the
    // entry's QuestNum back to the task and an older count could undo this step.
    taskModel.QuestNum = static_cast<std::int16_t>(taskModel.QuestNum + 1);
    data.TasksForEnable.push_back(taskModel.ChangeEnableAndHightLight(false, false));
    return data;
}

void TaskController::NewInventoryObjectForHeroAnimation(
    const TaskDialogInventoryChange& inventObj) {
    // This only shows the item's picture coming or going; the inventory itself changes in
    // TaskCompleted. Changes for another world have nothing to show in this level.
    if (inventObj.WorldNum != WorldNum() || _levelController == nullptr) {
        return;
    }
    const std::string pic = GetInventoryItemPic(inventObj.InventoryIndex);
    if (inventObj.ForHero) {
        _levelController->GenerateItem(inventObj.Position, pic);
    } else {
        _levelController->GenerateRemoveItem(inventObj.Position, pic);
    }
}

std::string TaskController::GetInventoryItemPic(int itemIndex) {
    // With three pictures, indices 0 to 2 are valid, while -1 and 3 give the empty name.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(InventoryItemsPics.size())) {
        return {};
    }
    return InventoryItemsPics[static_cast<std::size_t>(itemIndex)];
}

TaskDialogPercData TaskController::GetPercData(int percIndex) {
    if (percIndex == -1) {
        return {-1, RuvaLife::Text("names.rich"), PercHeroPic};
    }
    if (percIndex == -2) {
        return {-2, RuvaLife::Text("names.jack"), PercHeroJackPic};
    }
    if (std::optional<TaskDialogPercData> perc = GetLevelPercData(percIndex)) {
        return *perc;
    }
    // The qualified name bypasses a world's override, which has just returned nothing. The base
    // version returns a stranger for every index, so the dereference always has a value.
    return *TaskController::GetLevelPercData(percIndex);
}

std::optional<TaskDialogPercData> TaskController::GetLevelPercData(int percIndex) {
    return TaskDialogPercData(percIndex, RuvaLife::Text("names.man"), PercNonePic);
}

void TaskController::ApplyBigQuestChange(const TaskBigQuestChanges& change) {
    if (!change.HasChanging) {
        return;
    }
    // The two flags are independent, so one change can both show a quest and complete it.
    // Completion can only be set here, not taken back.
    if (change.ChangingNew) {
        RuvaLife::UserQuests().SetShowState(change.BigQuestNum, change.IsNew);
    }
    if (change.ChangingCompleted) {
        RuvaLife::UserQuests().SetCompletedState(change.BigQuestNum);
    }
}

void TaskController::TaskCompleted(const TaskDialogData& dialogData, TaskModel* taskModel) {
    ApplyBigQuestChange(dialogData.BigQuestChange1);
    ApplyBigQuestChange(dialogData.BigQuestChange2);
    _flow.Hero1TaskChangePos(dialogData.Hero1Changes);
    _flow.Hero2TaskChangePos(dialogData.Hero2Changes);
    if (dialogData.CurrentHero.HasChanges && _levelController != nullptr) {
        _levelController->ChangeCurrentHeroWithAnim(dialogData.CurrentHero.CurrentHero);
    }
    // While the level timer runs nothing is written: a lost round must not keep progress.
    const bool saveNow = dialogData.IsMilestone() &&
                         (_levelController == nullptr || !_levelController->TimerIsGoing());
    // The heroes' records are brought in line with the outcome before the writes below. Without a
    // level controller a milestone is still saved, just without this step.
    if (saveNow && _levelController != nullptr) {
        _levelController->HeroChangeCurrentIfAnotherForSave();
        _levelController->HeroesTaskChangePosForSave(dialogData.Hero1Changes, HeroTypes::Hero1);
        _levelController->HeroesTaskChangePosForSave(dialogData.Hero2Changes, HeroTypes::Hero2);
    }
    UserStateData& user = RuvaLife::UserState();
    for (const TaskDialogInventoryChange& change : dialogData.InventoryChanges) {
        if (change.ForHero) {
            user.InventoryAdd(change.WorldNum, change.HeroType, change.InventoryIndex);
        } else {
            user.InventoryRemove(change.WorldNum, change.HeroType, change.InventoryIndex);
        }
    }
    // Zero in these three fields means no change, so an outcome that leaves them at 0 spends
    // nothing, plays no story and keeps the episode.
    if (dialogData.Bribe > 0) {
        user.MoneySpend(dialogData.Bribe);
    }
    if (dialogData.StoryNum > 0) {
        user.PlayStory(dialogData.StoryNum);
    }
    if (dialogData.ChangeEpisodeNum > 0) {
        user.EpisodeNum = dialogData.ChangeEpisodeNum;
    }
    for (const TaskDialogTaskForEnable& entry : dialogData.TasksForEnable) {
        TaskModel* task = RuvaLife::Tasks().GetTaskModel(entry.World, entry.TaskIndex);
        if (task == nullptr) {
            continue;
        }
        // Type and QuestNum are set before the flow is called, so it sees the task in its new
        // form. Entries naming an unknown task are skipped and the rest still apply.
        task->ChangeTaskTypeDo(entry.TaskType);
        task->QuestNum = entry.QuestNum;
        _flow.TaskSetEnable(entry.Enable, *task);
        _flow.TaskHighLight(entry.HighLight, *task);
    }
    // Must follow all the record changes above, or the milestone would be written without its
    // inventory, money or opened tasks.
    if (saveNow) {
        RuvaLife::SaveTaskWorldOnly(WorldNum(), false);
        RuvaLife::SaveUserStateOnly();
        RuvaLife::SaveUserQuestsOnly();
    }
    if (taskModel != nullptr) {
        // Runs after the save, so whatever a world's override changes in the records is not part
        // of that write.
        TaskCompletedDoResort(*taskModel, true);
    }
    _flow.TaskActonEndAfter(dialogData);
}

void TaskController::Update() {
    // Without this call each frame the darkened wait would not count down, and its outcome would
    // stay unapplied.
    _flow.Tick(engine::Time::deltaTime());
}

void TaskController::Describe(nlohmann::json& out) const {
    out["world"] = _worldNum;
    out["darkWait"] = _flow.InDarkWait();
    // The key is left out when no task is current, so readers must not expect it.
    if (const TaskModel* task = _flow.CurrentTask()) {
        out["currentTask"] = task->TaskIndex;
    }
}

const std::vector<TownPlace>& TaskController::TownPlaces() const {
    // Static because a reference is returned: the empty list has to outlive the call.
    static const std::vector<TownPlace> none;
    return none;
}
