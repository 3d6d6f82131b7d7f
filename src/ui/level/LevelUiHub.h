// The level's interface as the level controller sees it: hands each of the controller's
// requests to the HUD root, the modal panels, the loading picture or the diagnostic label.
// All of them but the tutorial panel are required: the level's scene check reports any unset.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"
#include "level/LevelUiHooks.h"

namespace engine {
// Forward declarations are enough, because this header only holds pointers to these types; the
// .cpp includes the full ones, so changing a panel doesn't rebuild every user of the hub.
class UiText;
}
class LoadingImgUI;
class PanelActionUI;
class PanelControlTypeUI;
class PanelIntroUI;
class PanelLoseUI;
class PanelPauseUI;
class PanelTutorialUI;
class PanelWinUI;

// Sits in the scene as a component, answers the controller through ILevelUi and names its needed
// pointers through IRequiredRefs. The pointers are public so that the code building the interface
// can fill them in. The hub only borrows these objects: it neither creates nor deletes them, so
// they must live as long as it is in use.
class LevelUiHub : public engine::Component, public ILevelUi, public IRequiredRefs {
public:
    LoadingImgUI* LoadingImg = nullptr;
    // Root of the HUD; the money, hero changer and task calls also pass through it.
    PanelActionUI* PanelAction = nullptr;
    PanelPauseUI* PanelPause = nullptr;
    PanelLoseUI* PanelLose = nullptr;
    PanelWinUI* PanelWin = nullptr;
    // May be absent: the level then has no tutorial.
    PanelTutorialUI* PanelTutorial = nullptr;
    PanelIntroUI* PanelIntro = nullptr;
    PanelControlTypeUI* PanelControls = nullptr;
    // Written only by DebugText.
    engine::UiText* DebugLabel = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void LoadingImgJustShow() override;
    void LoadingImgAnimShow() override;
    void LoadingImgAnimHide() override;

    // Separate from PanelsInit, which doesn't touch the HUD root; both calls are needed for a
    // fully connected interface.
    void PanelActionInit(LevelContoller& controller) override;
    void SetGoingTime(bool going) override;
    void UpdateTime(float seconds) override;
    void MoneyUpdateMoney() override;
    void MoneySpendAnim() override;
    void MoneyEarnAnim() override;
    void ShowGoldKey(int collected) override;
    void OnAllKeysCollected() override;
    void OnAddTime(PrizeTimes addTime) override;
    void TouchMove(MoveDirection dir, bool taskPanelShowed) override;
    void SetActionArrowIdle() override;
    void HeroChangerShow(HeroTypes current) override;
    void HeroChangerHide() override;
    bool PanelActionTryCloseAnyPanel() override;
    void ShowBigQuestDialog() override;
    void ShowInventoryDialog() override;
    bool IsHeroChangeButtonShowed() override;
    void HeroChangingDo() override;
    bool IsTaskDialogShowed() override;
    void TaskActonDialogEnd() override;

    void PanelsInit(LevelContoller& controller) override;
    void PanelPauseShow() override;
    void PanelPauseHide() override;
    bool PanelPauseTryCloseInner() override;
    bool PanelPauseIsShowed() override;
    void PanelLoseSetAsTimeEnd() override;
    void PanelLoseSetAsDieEnd(int dieNum) override;
    void PanelLoseSetCulprit(const std::string& what) override;
    void PanelLoseShow() override;
    void PanelWinShow() override;
    // Lets the controller tell a level without a tutorial from one whose tutorial is merely
    // hidden, as PanelTutorialIsShowed answers false for both.
    bool HasPanelTutorial() override { return PanelTutorial != nullptr; }
    void PanelTutorialShow(int step) override;
    void PanelTutorialHide() override;
    bool PanelTutorialIsShowed() override;
    void PanelIntroInitLevelData() override;
    void PanelIntroShow() override;
    bool PanelIntroIsShowed() override;
    void PanelControlsShow() override;
    void PanelControlsHide() override;
    bool PanelControlsTryCloseAnyPanel() override;

    void DebugText(const std::string& text) override;

private:
    // Not owned. Null until PanelsInit, and read only when the intro's level data are set.
    LevelContoller* _controller = nullptr;
};
