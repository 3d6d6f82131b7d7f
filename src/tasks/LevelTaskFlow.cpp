/*
 * Runs a task from the hero stepping on its point to the display of its outcome. TaskSteppedIn
 * picks the current task, TaskActonDo holds the hero and asks the script for the outcome, and
 * TaskActonEnd rejects it or hands it to the script's TaskCompleted, after a darkened wait counted
 * down by Tick if needed. TaskActonEndAfter then shows the results and frees the hero. The current
 * task and point are shared by these steps and cleared by TaskActionHide, so each step checks them
 * again.
 */
#include "tasks/LevelTaskFlow.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "state/RuvaLife.h"
#include "tasks/DialogBubbleLogic.h"
#include "tasks/ITaskUi.h"
#include "tasks/SignDotLogic.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"

namespace {

// The hero's facing towards his partner, in degrees about the vertical; None keeps it.
std::optional<float> LookYaw(HeroLookDirectionOnDialog look) {
    // Right is 0 and each step clockwise adds 45, up to 180 for Left; LeftUp is written as -135
    // rather than 225.
    switch (look) {
        case HeroLookDirectionOnDialog::Up:
            return -90.0f;
        case HeroLookDirectionOnDialog::UpRight:
            return -45.0f;
        case HeroLookDirectionOnDialog::Right:
            return 0.0f;
        case HeroLookDirectionOnDialog::RightDown:
            return 45.0f;
        case HeroLookDirectionOnDialog::Down:
            return 90.0f;
        case HeroLookDirectionOnDialog::DownLeft:
            return 135.0f;
        case HeroLookDirectionOnDialog::Left:
            return 180.0f;
        case HeroLookDirectionOnDialog::LeftUp:
            return -135.0f;
        case HeroLookDirectionOnDialog::None:
            break;
    }
    return std::nullopt;
}

// A hero's bubble sits just beside him, on the side his partner stands.
void HeroBubbleOffset(HeroLookDirectionOnDialog look, glm::vec3& pos, bool& lookRight) {
    using L = HeroLookDirectionOnDialog;
    // Changes pos and lookRight in place; None leaves both as the caller passed them.
    switch (look) {
        case L::Up:
        case L::UpRight:
        case L::Right:
        case L::RightDown:
            pos.z += 0.4f;
            lookRight = true;
            break;
        case L::Down:
            pos.x += 0.4f;
            pos.z -= 0.4f;
            lookRight = false;
            break;
        case L::DownLeft:
        case L::Left:
        case L::LeftUp:
            pos.z -= 0.4f;
            lookRight = false;
            break;
        case L::None:
            break;
    }
}

// A townsperson's bubble sits over the partner, 2.4 units from the hero.
glm::vec3 PercBubbleOffset(HeroLookDirectionOnDialog look) {
    using L = HeroLookDirectionOnDialog;
    // Up is towards negative x and Right towards positive z. A diagonal gets 2.4 on both axes,
    // which puts that bubble about 3.4 units away.
    switch (look) {
        case L::Up:
            return {-2.4f, 0.0f, 0.0f};
        case L::UpRight:
            return {-2.4f, 0.0f, 2.4f};
        case L::Right:
            return {0.0f, 0.0f, 2.4f};
        case L::RightDown:
            return {2.4f, 0.0f, 2.4f};
        case L::Down:
            return {2.4f, 0.0f, 0.0f};
        case L::DownLeft:
            return {2.4f, 0.0f, -2.4f};
        case L::Left:
            return {0.0f, 0.0f, -2.4f};
        case L::LeftUp:
            return {-2.4f, 0.0f, -2.4f};
        case L::None:
            break;
    }
    return glm::vec3(0.0f);
}

}  // namespace

HeroMan* LevelTaskFlow::CurrentHero() const {
    return _level != nullptr ? _level->Hero() : nullptr;
}

void LevelTaskFlow::TasksInits() {
    // The list is rebuilt from the level's children, so a second call does not list a point twice.
    _tasksDots.clear();
    if (_level == nullptr) {
        return;
    }
    for (engine::Transform* child : _level->TasksContainer->transform().children()) {
        TaskDotLogic* dot = child->gameObject().GetComponent<TaskDotLogic>();
        if (dot == nullptr) {
            continue;
        }
        _tasksDots.push_back(dot);
        const TaskModel* model =
            RuvaLife::Tasks().GetTaskModel(_script.WorldNum(), dot->TaskIndexNum);
        if (model == nullptr) {
            // A point without a task in the table stays switched off.
            engine::Log::Error("Task point " + child->gameObject().name() + " names task " +
                               std::to_string(dot->TaskIndexNum) + ", which does not exist");
            dot->Init(_level, false, false);
            continue;
        }
        dot->Init(_level, model->IsActive, model->IsHightLight);
    }
}

void LevelTaskFlow::SignInits() {
    if (_level == nullptr) {
        return;
    }
    for (engine::Transform* child : _level->SignContainer->transform().children()) {
        if (SignDotLogic* sign = child->gameObject().GetComponent<SignDotLogic>()) {
            sign->Init(_level, true);
        }
    }
}

// Gives nullptr for a task of another world, since only the points of the script's own world are
// listed; callers must check for it.
TaskDotLogic* LevelTaskFlow::GetTaskDot(int world, int taskIndex) const {
    if (world != _script.WorldNum()) {
        return nullptr;
    }
    for (TaskDotLogic* dot : _tasksDots) {
        if (dot->TaskIndexNum == taskIndex) {
            return dot;
        }
    }
    return nullptr;
}

void LevelTaskFlow::TaskSteppedIn(int taskIndexNum, TaskDotLogic* taskDot) {
    if (_level == nullptr) {
        return;
    }
    _currentTaskDot = taskDot;
    _level->SetTaskPanelShowed(true);
    _currentTask = RuvaLife::Tasks().GetTaskModel(_script.WorldNum(), taskIndexNum);
    if (_currentTask == nullptr) {
        _level->SetTaskPanelShowed(false);
        return;
    }
    // Kept apart from the task because an outcome may change the task's own kind; the later steps
    // still follow the kind it had when the hero stepped in.
    _currentTaskType = _currentTask->TaskType;
    if (taskDot != nullptr && taskDot->CanReactionInHeroMove) {
        if (HeroMan* hero = CurrentHero()) {
            hero->StopRun();
        }
    }
    TaskActionShow();
}

void LevelTaskFlow::TaskActionShow() {
    if (_currentTaskDot != nullptr) {
        _currentTaskDot->HideHightLight();
    }
    if (_currentTask != nullptr) {
        _script.Ui->TaskActionShow(*_currentTask);
    }
    // A helper needs no button: it starts as soon as the hero stands on its point.
    if (_currentTaskType == TaskTypes::Helper) {
        // This can run the task to its end and clear the current task and point before returning,
        // so nothing after it here or in TaskSteppedIn may rely on them.
        TaskActonDo();
    }
}

void LevelTaskFlow::TaskActionHide() {
    if (_level != nullptr) {
        _level->SetTaskPanelShowed(false);
    }
    _script.Ui->TaskActionHide();
    if (_currentTaskDot != nullptr) {
        // The highlight has to come back before the pointer to the point is dropped below.
        _currentTaskDot->ShowHightLight();
    }
    _currentTask = nullptr;
    _currentTaskDot = nullptr;
}

void LevelTaskFlow::TaskActonDo() {
    // A task already under way (dialog, darkened wait) absorbs a second start.
    if (_currentTask == nullptr || _level == nullptr || !_level->HeroCanMove() || InDarkWait()) {
        return;
    }
    // This also serves as the lock against a second start, which the HeroCanMove test above turns
    // away. Each way out of the task has to release it, except the one that leaves the level.
    _level->SetHeroCanMove(false);
    TaskModel& task = *_currentTask;
    HeroMan* hero = CurrentHero();
    if (_currentTaskType == TaskTypes::Dialog) {
        // Runs before DoTaskDialog, so whatever the script prepares is in place when the dialog is
        // built.
        _script.BeforeTaskDialog(task);
        if (hero != nullptr) {
            hero->HeroLookAtYaw(_currentTaskDot != nullptr ? LookYaw(_currentTaskDot->LookDirection)
                                                           : std::nullopt);
        }
    }
    TaskDialogData dialog = _script.DoTaskDialog(task, _level->GetCurrentHeroType());
    if (_currentTaskType == TaskTypes::Action) {
        TaskActonEnd(dialog);
        return;
    }
    // Nothing to show: the dialog ends at once and, whatever the record says, counts as
    // failed, so the hero is free again and the task stays as it was.
    if (dialog.DialogMsgs.empty()) {
        dialog.IsSuccess = false;
        TaskActonEnd(dialog);
        return;
    }
    // When the interface takes the dialog, the hero stays held until the window calls
    // TaskActonEnd. Otherwise the outcome is applied right away without being shown.
    if (!_script.Ui->TaskActonDialogDo(task, _level->GetCurrentHeroType(), dialog)) {
        TaskActonEnd(dialog);
    }
}

void LevelTaskFlow::TaskActonEnd(const TaskDialogData& dialogData) {
    // An end reported during the darkened wait is ignored, so one outcome is not applied twice.
    if (_level == nullptr || InDarkWait()) {
        return;
    }
    if (_currentTask == nullptr) {
        _level->SetHeroCanMove(true);
        return;
    }
    HeroMan* hero = CurrentHero();
    // A failed outcome never reaches TaskCompleted: the hero is freed, the panel closes and the
    // task can be tried again.
    if (!dialogData.IsSuccess) {
        if (_currentTaskType == TaskTypes::Dialog) {
            _script.AfterTaskDialog(*_currentTask);
            if (hero != nullptr) {
                hero->AnimationStanding();
            }
        } else {
            if (hero != nullptr) {
                hero->AnimationDoBadAction();
            }
            _level->SoundHeroDoActionBadTask();
        }
        _level->SetHeroCanMove(true);
        TaskActionHide();
        return;
    }
    if (_currentTaskType == TaskTypes::Action) {
        if (hero != nullptr) {
            hero->AnimationDoAction();
        }
        _level->SoundHeroDoActionTask();
    }
    // An outcome that leaves the level goes through the dark wait even when DoDark is false.
    if (!dialogData.DoDark && !dialogData.LeavesLevel()) {
        _script.TaskCompleted(dialogData, _currentTask);
        return;
    }
    _script.Ui->DoDark();
    // The wait outlasts this call, while the record may be a local of TaskActonDo, so the wait
    // needs a copy of its own.
    _darkWait = DarkWait{dialogData, _currentTask, kDarkWait};
}

void LevelTaskFlow::Tick(float dt) {
    if (!_darkWait) {
        return;
    }
    _darkWait->timeLeft -= dt;
    // With 0.1 left and a step of 0.25 the time falls to -0.15 and the wait ends; landing on
    // exactly 0 ends it as well.
    if (_darkWait->timeLeft > 0.0f) {
        return;
    }
    DarkWait wait = std::move(*_darkWait);
    // Cleared before TaskCompleted, because TaskActonDo and TaskActonEnd do nothing while a wait
    // is pending.
    _darkWait.reset();
    // If the current task was cleared during the wait, the one remembered at its start is
    // completed instead.
    _script.TaskCompleted(wait.dialog, _currentTask != nullptr ? _currentTask : wait.task);
}

void LevelTaskFlow::TaskActonEndAfter(const TaskDialogData& dialogData) {
    if (_level == nullptr) {
        return;
    }
    if (_currentTask == nullptr) {
        _level->SetHeroCanMove(true);
        return;
    }
    // Leaving skips everything below: the overlay is not lifted, no notices appear and the hero
    // stays held.
    if (dialogData.LeavesLevel()) {
        RuvaLife::GoToStory();
        return;
    }
    ITaskUi& ui = *_script.Ui;
    if (dialogData.DoDark) {
        ui.DoLight();
    }
    _script.AfterTaskDialog(*_currentTask);
    if (_currentTaskType == TaskTypes::Dialog) {
        if (HeroMan* hero = CurrentHero()) {
            hero->AnimationStanding();
        }
    }
    for (const TaskDialogInventoryChange& change : dialogData.InventoryChanges) {
        if (change.ForHero) {
            ui.InventoryNew(change.WorldNum, change.InventoryIndex, change.HeroType);
        }
    }
    // A second pass, so all item notices are raised before the first animation call. It passes on
    // every change, including those not meant for a hero.
    for (const TaskDialogInventoryChange& change : dialogData.InventoryChanges) {
        _script.NewInventoryObjectForHeroAnimation(change);
    }
    // An outcome has two quest slots. One slot can raise both notices, first the new quest and
    // then its completion.
    for (const TaskBigQuestChanges* change :
         {&dialogData.BigQuestChange1, &dialogData.BigQuestChange2}) {
        if (!change->HasChanging) {
            continue;
        }
        if (change->ChangingNew && change->IsNew) {
            ui.BigQuestNew(change->BigQuestNum);
        }
        if (change->ChangingCompleted) {
            ui.BigQuestCompleted(change->BigQuestNum);
            _level->SoundQuestCompleted();
        }
    }
    if (dialogData.Bribe > 0) {
        // The call carries no sum; the level only learns that money was spent.
        _level->MoneySpend();
    }
    _level->SetHeroCanMove(true);
    // The spot is used up until the hero leaves it; an active point offers its task again
    // when he comes back, so Space cannot replay what has just ended.
    TaskActionHide();
}

void LevelTaskFlow::TaskSetEnable(bool enable, TaskModel& task) {
    // The table is changed even when the task has no point in this level; TasksInits hands the
    // stored flag to the point when it next sets up the level.
    task.IsActive = enable;
    if (TaskDotLogic* dot = GetTaskDot(task.WorldNum, task.TaskIndex)) {
        dot->TaskSetEnable(enable);
    }
}

void LevelTaskFlow::TaskHighLight(bool enable, TaskModel& task) {
    task.IsHightLight = enable;
    if (TaskDotLogic* dot = GetTaskDot(task.WorldNum, task.TaskIndex)) {
        dot->SetHightLight(enable);
    }
}

// Does nothing in a level without this hero.
void LevelTaskFlow::Hero1TaskChangePos(const TaskDialogHeroChanges& heroChanges) {
    if (_level != nullptr && _level->Hero1() != nullptr) {
        _level->Hero1()->HeroTaskChangePos(heroChanges);
    }
}

void LevelTaskFlow::Hero2TaskChangePos(const TaskDialogHeroChanges& heroChanges) {
    if (_level != nullptr && _level->Hero2() != nullptr) {
        _level->Hero2()->HeroTaskChangePos(heroChanges);
    }
}

void LevelTaskFlow::BubbleShow(bool isHero, bool lookRight, glm::vec3 pos) {
    if (_currentBubble == nullptr) {
        _currentBubble = _script.Bubble1;
    }
    // Successive lines alternate between the two bubbles, so one can pop away while the other
    // appears. The first line uses Bubble2, the next Bubble1, then Bubble2 again.
    _currentBubble = _currentBubble == _script.Bubble1 ? _script.Bubble2 : _script.Bubble1;
    // A zero position asks for automatic placement from the hero's position and the point's look
    // direction. Any other position is used as given, together with the caller's lookRight.
    if (pos == glm::vec3(0.0f)) {
        const HeroMan* hero = CurrentHero();
        const HeroLookDirectionOnDialog look = _currentTaskDot != nullptr
                                                   ? _currentTaskDot->LookDirection
                                                   : HeroLookDirectionOnDialog::None;
        if (hero != nullptr) {
            pos = hero->transform().localPosition();
        }
        if (isHero) {
            HeroBubbleOffset(look, pos, lookRight);
        } else {
            pos += PercBubbleOffset(look);
        }
    }
    if (_currentBubble != nullptr) {
        // SignShow mirrors the picture when its flag is true, hence the negation: a hero facing
        // Right gets lookRight true and an unmirrored bubble.
        _currentBubble->SignShow(pos, !lookRight);
    }
    if (_level != nullptr) {
        _level->SoundActionDialog();
    }
}

void LevelTaskFlow::BubbleHide() {
    if (_currentBubble != nullptr) {
        // The pointer is kept after hiding, so the next BubbleShow still switches to the other
        // bubble.
        _currentBubble->SignHide();
    }
}
