// What the level controller asks of the level's interface (HUD, windows, modal panels,
// loading picture) and of the world's task engine. The controller always holds one of each:
// every operation here does nothing by default, so a level without a real one holds the
// shared None() and runs on; the real components override what they provide.
#pragma once

#include <string>

#include "framework/helpers/MoveDirection.h"
#include "level/PrizeTimes.h"
#include "state/HeroTypes.h"
#include "state/TaskHeroDatasChanges.h"

class LevelContoller;
class TaskDotLogic;

// The interface side. Each operation is named after the panel field of the controller
// and the panel's own operation (PanelPause + Show = PanelPauseShow).
class ILevelUi {
public:
    virtual ~ILevelUi() = default;

    // The shared interface that shows nothing, for levels without one (headless fixtures).
    static ILevelUi& None() {
        static ILevelUi none;
        return none;
    }

    // Loading picture (LoadingImgUI): JustShow, AnimShow, AnimHide.
    virtual void LoadingImgJustShow() {}
    virtual void LoadingImgAnimShow() {}
    virtual void LoadingImgAnimHide() {}

    // HUD root (PanelActionUI).
    virtual void PanelActionInit(LevelContoller& /*controller*/) {}
    virtual void SetGoingTime(bool /*going*/) {}
    virtual void UpdateTime(float /*seconds*/) {}
    // The HUD money's UpdateMoney, MoneySpend and MoneyEarn.
    virtual void MoneyUpdateMoney() {}
    virtual void MoneySpendAnim() {}
    virtual void MoneyEarnAnim() {}
    virtual void ShowGoldKey(int /*collected*/) {}
    virtual void OnAllKeysCollected() {}
    virtual void OnAddTime(PrizeTimes /*addTime*/) {}
    // The HUD arrow shows the swiped direction.
    virtual void TouchMove(MoveDirection /*dir*/, bool /*taskPanelShowed*/) {}
    virtual void SetActionArrowIdle() {}
    virtual void HeroChangerShow(HeroTypes /*current*/) {}
    virtual void HeroChangerHide() {}
    // Closes an open HUD window (inventory, quest log); true when one was open.
    virtual bool PanelActionTryCloseAnyPanel() { return false; }
    virtual void ShowBigQuestDialog() {}
    virtual void ShowInventoryDialog() {}
    // The hero-change button is showing; HeroChangingDo presses it.
    virtual bool IsHeroChangeButtonShowed() { return false; }
    virtual void HeroChangingDo() {}
    // The task window shows its dialog; TaskActonDialogEnd closes the current message.
    virtual bool IsTaskDialogShowed() { return false; }
    virtual void TaskActonDialogEnd() {}

    // Modal panels (PanelPauseUI, PanelLoseUI, PanelWinUI, PanelTutorialUI, PanelIntroUI,
    // PanelControlTypeUI). Init(controller) is given to each in the start sequence.
    virtual void PanelsInit(LevelContoller& /*controller*/) {}
    virtual void PanelPauseShow() {}
    // Closes a question or the settings opened from the pause panel; false when none was up.
    virtual bool PanelPauseTryCloseInner() { return false; }
    virtual void PanelPauseHide() {}
    virtual bool PanelPauseIsShowed() { return false; }
    virtual void PanelLoseSetAsTimeEnd() {}
    virtual void PanelLoseSetAsDieEnd(int /*dieNum*/) {}
    // Names what caught the hero, in place of the bare cause.
    virtual void PanelLoseSetCulprit(const std::string& /*what*/) {}
    virtual void PanelLoseShow() {}
    virtual void PanelWinShow() {}
    // A level may have no tutorial panel; tutorial points are then ignored.
    virtual bool HasPanelTutorial() { return false; }
    virtual void PanelTutorialShow(int /*step*/) {}
    virtual void PanelTutorialHide() {}
    virtual bool PanelTutorialIsShowed() { return false; }
    virtual void PanelIntroInitLevelData() {}
    virtual void PanelIntroShow() {}
    virtual bool PanelIntroIsShowed() { return false; }
    virtual void PanelControlsShow() {}
    virtual void PanelControlsHide() {}
    virtual bool PanelControlsTryCloseAnyPanel() { return false; }

    // Diagnostic text label.
    virtual void DebugText(const std::string& /*text*/) {}
};

// The world's quest script (TaskController) and the controller's task flow
// (TasksInits ... TaskActonEndAfter), which the task engine provides.
class ILevelTasks {
public:
    virtual ~ILevelTasks() = default;

    // The shared task engine with no tasks, for levels without a script.
    static ILevelTasks& None() {
        static ILevelTasks none;
        return none;
    }

    // World number for inventories and the task table.
    virtual int worldNum() const { return 1; }
    // Where the heroes start and which one the player leads.
    virtual TaskHeroDatasChanges GetHeroStartedChanges() {
        return TaskHeroDatasChanges(HeroTypes::Hero1);
    }
    virtual void Init(LevelContoller& /*controller*/) {}
    virtual void InitSmartObjects() {}
    virtual void InitItemObjects(int /*worldNum*/) {}
    // Picture of an inventory item (sprite name).
    virtual std::string GetInventoryItemPic(int /*itemIndex*/) { return {}; }

    // Task flow of the level controller.
    virtual void TasksInits() {}
    virtual void SignInits() {}
    virtual void TaskSteppedIn(int /*taskIndexNum*/, TaskDotLogic* /*taskDot*/) {}
    virtual void TaskActionHide() {}
    virtual void TaskActonDo() {}
};
