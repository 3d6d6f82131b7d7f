/*
 * Forwards the level controller's calls to the panel that does the work, keeping almost no state
 * of its own. HUD calls go through PanelAction, some of them reaching on into its money, hero
 * changer and task parts, while the modal panels are called directly. PanelsInit has to come
 * before PanelIntroInitLevelData, which finds the task controller through the pointer stored
 * there. The tutorial panel is tested for null at each use; the other panels are used unchecked,
 * so they must be set before the first call.
 */
#include "ui/level/LevelUiHub.h"

#include "engine/core/UiText.h"
#include "framework/scene/RequiredRefs.h"
#include "level/LevelContoller.h"
#include "tasks/TaskController.h"
#include "ui/level/ActionHeroChangeUI.h"
#include "ui/level/ActionMoneyUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelControlTypeUI.h"
#include "ui/level/PanelIntroUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTutorialUI.h"
#include "ui/level/PanelWinUI.h"
#include "ui/widgets/LoadingImgUI.h"

// PanelTutorial is left out on purpose, since a level without a tutorial leaves it null. A new
// pointer that the methods below use unchecked belongs in this list.
void LevelUiHub::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(LoadingImg, "LoadingImg")
        .Need(PanelAction, "PanelAction")
        .Need(PanelPause, "PanelPause")
        .Need(PanelLose, "PanelLose")
        .Need(PanelWin, "PanelWin")
        .Need(PanelIntro, "PanelIntro")
        .Need(PanelControls, "PanelControls")
        .Need(DebugLabel, "DebugLabel");
}

void LevelUiHub::LoadingImgJustShow() {
    LoadingImg->JustShow();
}

void LevelUiHub::LoadingImgAnimShow() {
    LoadingImg->AnimShow();
}

void LevelUiHub::LoadingImgAnimHide() {
    LoadingImg->AnimHide();
}

void LevelUiHub::PanelActionInit(LevelContoller& controller) {
    PanelAction->Init(controller);
}

void LevelUiHub::SetGoingTime(bool going) {
    PanelAction->SetGoingTime(going);
}

void LevelUiHub::UpdateTime(float seconds) {
    PanelAction->UpdateTime(seconds);
}

// Needs the HUD root's own Money part to be set as well; the list above covers only the root.
void LevelUiHub::MoneyUpdateMoney() {
    PanelAction->Money->UpdateMoney();
}

void LevelUiHub::MoneySpendAnim() {
    PanelAction->Money->MoneySpend();
}

void LevelUiHub::MoneyEarnAnim() {
    PanelAction->Money->MoneyEarn();
}

void LevelUiHub::ShowGoldKey(int collected) {
    PanelAction->ShowGoldKey(collected);
}

void LevelUiHub::OnAllKeysCollected() {
    PanelAction->OnAllKeysCollected();
}

void LevelUiHub::OnAddTime(PrizeTimes addTime) {
    PanelAction->OnAddTime(addTime);
}

void LevelUiHub::TouchMove(MoveDirection dir, bool taskPanelShowed) {
    PanelAction->TouchMove(dir, taskPanelShowed);
}

// Goes through TouchMove, so clearing the arrow follows the same path as a swipe, with Idle as the
// direction and the task panel given as not shown.
void LevelUiHub::SetActionArrowIdle() {
    TouchMove(MoveDirection::Idle, false);
}

void LevelUiHub::HeroChangerShow(HeroTypes current) {
    PanelAction->HeroChangerShow(current);
}

void LevelUiHub::HeroChangerHide() {
    PanelAction->HeroChangerHide();
}

bool LevelUiHub::PanelActionTryCloseAnyPanel() {
    return PanelAction->TryCloseAnyPanel();
}

void LevelUiHub::ShowBigQuestDialog() {
    PanelAction->ShowBigQuestDialog();
}

void LevelUiHub::ShowInventoryDialog() {
    PanelAction->ShowInventoryDialog();
}

bool LevelUiHub::IsHeroChangeButtonShowed() {
    return PanelAction->HeroChanger->IsShowed;
}

void LevelUiHub::HeroChangingDo() {
    PanelAction->HeroChangingDo();
}

// True only when the task part and the dialog inside it are both shown. The dialog's flag is read
// second, so a dialog still marked as shown under a hidden task part doesn't count.
bool LevelUiHub::IsTaskDialogShowed() {
    const ActionTaskUI& tasks = *PanelAction->Tasks;
    return tasks.IsShowed && tasks.DialogUI->IsShowed;
}

// Ignored unless the dialog is showing, so the controller may call it without asking first.
void LevelUiHub::TaskActonDialogEnd() {
    if (IsTaskDialogShowed()) {
        PanelAction->Tasks->DialogUI->TaskActonDialogEnd();
    }
}

// Hands the controller to every modal panel. The HUD root is not among them: it gets the
// controller through PanelActionInit.
void LevelUiHub::PanelsInit(LevelContoller& controller) {
    _controller = &controller;
    PanelWin->Init(&controller);
    PanelLose->Init(&controller);
    PanelPause->Init(&controller);
    PanelControls->Init(&controller);
    if (PanelTutorial != nullptr) {
        PanelTutorial->Init(&controller);
    }
    // The intro gets only the controller here; its level data follow in PanelIntroInitLevelData.
    PanelIntro->SetController(&controller);
}

void LevelUiHub::PanelPauseShow() {
    PanelPause->Show();
}

void LevelUiHub::PanelPauseHide() {
    PanelPause->Hide();
}

// The result tells the caller whether the pause panel's CloseInner reported success.
bool LevelUiHub::PanelPauseTryCloseInner() {
    return PanelPause->CloseInner();
}

bool LevelUiHub::PanelPauseIsShowed() {
    return PanelPause->IsShowed;
}

void LevelUiHub::PanelLoseSetAsTimeEnd() {
    PanelLose->SetAsTimeEnd();
}

void LevelUiHub::PanelLoseSetAsDieEnd(int dieNum) {
    PanelLose->SetAsDieEnd(dieNum);
}

void LevelUiHub::PanelLoseSetCulprit(const std::string& what) {
    PanelLose->SetCulprit(what);
}

void LevelUiHub::PanelLoseShow() {
    PanelLose->Show();
}

void LevelUiHub::PanelWinShow() {
    PanelWin->Show();
}

void LevelUiHub::PanelTutorialShow(int step) {
    if (PanelTutorial != nullptr) {
        PanelTutorial->Show(step);
    }
}

void LevelUiHub::PanelTutorialHide() {
    if (PanelTutorial != nullptr) {
        PanelTutorial->Hide();
    }
}

// The null test comes first, so a level without a tutorial answers false and the flag is never
// read.
bool LevelUiHub::PanelTutorialIsShowed() {
    return PanelTutorial != nullptr && PanelTutorial->IsShowed;
}

void LevelUiHub::PanelIntroInitLevelData() {
    // Before PanelsInit there is no controller to ask, so the call does nothing.
    if (_controller != nullptr) {
        // The cast yields null when the level's task controller is of another type, and that null
        // is passed on to InitLevelData.
        PanelIntro->InitLevelData(dynamic_cast<TaskController*>(_controller->GetTaskController()));
    }
}

void LevelUiHub::PanelIntroShow() {
    PanelIntro->Show();
}

bool LevelUiHub::PanelIntroIsShowed() {
    return PanelIntro->IsShowed;
}

void LevelUiHub::PanelControlsShow() {
    PanelControls->Show();
}

void LevelUiHub::PanelControlsHide() {
    PanelControls->Hide();
}

bool LevelUiHub::PanelControlsTryCloseAnyPanel() {
    return PanelControls->TryCloseAnyPanel();
}

// Replaces the whole label; earlier text is not kept.
void LevelUiHub::DebugText(const std::string& text) {
    DebugLabel->text = text;
}
