#include "ui/level/LevelUiHub.h"

#include "engine/core/UiText.h"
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

void LevelUiHub::LoadingImgJustShow() {
    if (LoadingImg != nullptr) {
        LoadingImg->JustShow();
    }
}

void LevelUiHub::LoadingImgAnimShow() {
    if (LoadingImg != nullptr) {
        LoadingImg->AnimShow();
    }
}

void LevelUiHub::LoadingImgAnimHide() {
    if (LoadingImg != nullptr) {
        LoadingImg->AnimHide();
    }
}

void LevelUiHub::PanelActionInit(LevelContoller& controller) {
    if (PanelAction != nullptr) {
        PanelAction->Init(controller);
    }
}

void LevelUiHub::SetGoingTime(bool going) {
    if (PanelAction != nullptr) {
        PanelAction->SetGoingTime(going);
    }
}

void LevelUiHub::UpdateTime(float seconds) {
    if (PanelAction != nullptr) {
        PanelAction->UpdateTime(seconds);
    }
}

void LevelUiHub::MoneyUpdateMoney() {
    if (PanelAction != nullptr && PanelAction->Money != nullptr) {
        PanelAction->Money->UpdateMoney();
    }
}

void LevelUiHub::MoneySpendAnim() {
    if (PanelAction != nullptr && PanelAction->Money != nullptr) {
        PanelAction->Money->MoneySpend();
    }
}

void LevelUiHub::MoneyEarnAnim() {
    if (PanelAction != nullptr && PanelAction->Money != nullptr) {
        PanelAction->Money->MoneyEarn();
    }
}

void LevelUiHub::ShowGoldKey(int collected) {
    if (PanelAction != nullptr) {
        PanelAction->ShowGoldKey(collected);
    }
}

void LevelUiHub::OnAllKeysCollected() {
    if (PanelAction != nullptr) {
        PanelAction->OnAllKeysCollected();
    }
}

void LevelUiHub::OnAddTime(PrizeTimes addTime) {
    if (PanelAction != nullptr) {
        PanelAction->OnAddTime(addTime);
    }
}

void LevelUiHub::TouchMove(MoveDirection dir, bool taskPanelShowed) {
    if (PanelAction != nullptr) {
        PanelAction->TouchMove(dir, taskPanelShowed);
    }
}

void LevelUiHub::SetActionArrowIdle() {
    TouchMove(MoveDirection::Idle, false);
}

void LevelUiHub::HeroChangerShow(HeroTypes current) {
    if (PanelAction != nullptr) {
        PanelAction->HeroChangerShow(current);
    }
}

void LevelUiHub::HeroChangerHide() {
    if (PanelAction != nullptr) {
        PanelAction->HeroChangerHide();
    }
}

bool LevelUiHub::PanelActionTryCloseAnyPanel() {
    return PanelAction != nullptr && PanelAction->TryCloseAnyPanel();
}

void LevelUiHub::ShowBigQuestDialog() {
    if (PanelAction != nullptr) {
        PanelAction->ShowBigQuestDialog();
    }
}

void LevelUiHub::ShowInventoryDialog() {
    if (PanelAction != nullptr) {
        PanelAction->ShowInventoryDialog();
    }
}

bool LevelUiHub::IsHeroChangeButtonShowed() {
    return PanelAction != nullptr && PanelAction->HeroChanger != nullptr &&
           PanelAction->HeroChanger->IsShowed;
}

void LevelUiHub::HeroChangingDo() {
    if (PanelAction != nullptr) {
        PanelAction->HeroChangingDo();
    }
}

bool LevelUiHub::IsTaskDialogShowed() {
    const ActionTaskUI* tasks = PanelAction != nullptr ? PanelAction->Tasks : nullptr;
    return tasks != nullptr && tasks->IsShowed && tasks->DialogUI != nullptr &&
           tasks->DialogUI->IsShowed;
}

void LevelUiHub::TaskActonDialogEnd() {
    if (IsTaskDialogShowed()) {
        PanelAction->Tasks->DialogUI->TaskActonDialogEnd();
    }
}

void LevelUiHub::PanelsInit(LevelContoller& controller) {
    _controller = &controller;
    if (PanelWin != nullptr) {
        PanelWin->Init(&controller);
    }
    if (PanelLose != nullptr) {
        PanelLose->Init(&controller);
    }
    if (PanelPause != nullptr) {
        PanelPause->Init(&controller);
    }
    if (PanelControls != nullptr) {
        PanelControls->Init(&controller);
    }
    if (PanelTutorial != nullptr) {
        PanelTutorial->Init(&controller);
    }
    if (PanelIntro != nullptr) {
        PanelIntro->SetController(&controller);
    }
}

void LevelUiHub::PanelPauseShow() {
    if (PanelPause != nullptr) {
        PanelPause->Show();
    }
}

void LevelUiHub::PanelPauseHide() {
    if (PanelPause != nullptr) {
        PanelPause->Hide();
    }
}

bool LevelUiHub::PanelPauseIsShowed() {
    return PanelPause != nullptr && PanelPause->IsShowed;
}

void LevelUiHub::PanelLoseSetAsTimeEnd() {
    if (PanelLose != nullptr) {
        PanelLose->SetAsTimeEnd();
    }
}

void LevelUiHub::PanelLoseSetAsDieEnd(int dieNum) {
    if (PanelLose != nullptr) {
        PanelLose->SetAsDieEnd(dieNum);
    }
}

void LevelUiHub::PanelLoseShow() {
    if (PanelLose != nullptr) {
        PanelLose->Show();
    }
}

void LevelUiHub::PanelWinShow() {
    if (PanelWin != nullptr) {
        PanelWin->Show();
    }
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

bool LevelUiHub::PanelTutorialIsShowed() {
    return PanelTutorial != nullptr && PanelTutorial->IsShowed;
}

void LevelUiHub::PanelIntroInitLevelData() {
    if (PanelIntro != nullptr && _controller != nullptr) {
        PanelIntro->InitLevelData(dynamic_cast<TaskController*>(_controller->GetTaskController()));
    }
}

void LevelUiHub::PanelIntroShow() {
    if (PanelIntro != nullptr) {
        PanelIntro->Show();
    }
}

bool LevelUiHub::PanelIntroIsShowed() {
    return PanelIntro != nullptr && PanelIntro->IsShowed;
}

void LevelUiHub::PanelControlsShow() {
    if (PanelControls != nullptr) {
        PanelControls->Show();
    }
}

void LevelUiHub::PanelControlsHide() {
    if (PanelControls != nullptr) {
        PanelControls->Hide();
    }
}

bool LevelUiHub::PanelControlsTryCloseAnyPanel() {
    return PanelControls != nullptr && PanelControls->TryCloseAnyPanel();
}

void LevelUiHub::DebugText(const std::string& text) {
    if (DebugLabel != nullptr) {
        DebugLabel->text = text;
    }
}
