// The level's HUD root: time, gold keys, the inventory, quest-log and map buttons and windows, the
// task panel with its dialog window, and the diagnostic label. It hears the level's events
// about them and is the only way the task engine reaches any of them (the money, the arrow
// and the hero-change button listen for themselves). Every reference below is required: the
// level's scene check reports any left unset.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"
#include "level/PrizeTimes.h"
#include "state/HeroTypes.h"
#include "tasks/ITaskUi.h"

namespace engine {
class Animator;
class UiImage;
class UiText;
}  // namespace engine
class ActionArrowUI;
class ActionBigQuestPlaceUI;
class ActionButtonPanelUI;
class ActionHeroChangeUI;
class ActionInventoryPlaceUI;
class ActionMoneyUI;
class ActionTaskUI;
class ActionTimeUI;
class DarkerUI;
class ImageButtonUI;
class ILevelActions;

class PanelTownMapUI;

class PanelActionUI : public engine::Component,
                      public ILevelListener,
                      public ITaskUi,
                      public IRequiredRefs {
public:
    ActionTimeUI* Timer = nullptr;
    ActionArrowUI* Arrows = nullptr;
    ActionTaskUI* Tasks = nullptr;
    ActionMoneyUI* Money = nullptr;
    ActionHeroChangeUI* HeroChanger = nullptr;
    ActionButtonPanelUI* ActionButtons = nullptr;
    ActionBigQuestPlaceUI* BigQuestPlace = nullptr;
    ActionInventoryPlaceUI* InventoryPlace = nullptr;
    PanelTownMapUI* TownMap = nullptr;
    ImageButtonUI* ExitOpenTxt = nullptr;
    ImageButtonUI* QuestComplTxt = nullptr;
    // Names what a task has just given, since the item's flight alone does not say it.
    ImageButtonUI* ItemGotTxt = nullptr;
    ImageButtonUI* PrizeTime5Txt = nullptr;
    ImageButtonUI* PrizeTime15Txt = nullptr;
    ImageButtonUI* PrizeTime30Txt = nullptr;
    std::string KeyCollectedSprite;
    engine::UiImage* Key1Img = nullptr;
    engine::UiImage* Key2Img = nullptr;
    engine::UiImage* Key3Img = nullptr;
    // The darkening overlay the task engine asks for.
    DarkerUI* Darker = nullptr;
    engine::UiText* DebugLabel = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // The level's side (ILevelListener).
    void OnLevelStarted(ILevelActions& level) override;
    void OnLanguageChanged() override;
    void OnTimeLeft(bool going, float seconds) override;
    void OnTimeAdded(PrizeTimes added) override;
    void OnGoldKeyFound(int collected, bool allFound) override;
    void OnRoundWon() override { TryCloseAnyPanel(); }
    void OnRoundLost(int /*cause*/, const std::string& /*culprit*/) override { TryCloseAnyPanel(); }
    void OnPauseChanged(bool paused) override;
    void OnControlsChanged(bool shown) override;
    void OnWindowWanted(Window window) override;
    bool OnGoOnWanted() override;
    bool OnBackWanted() override { return TryCloseAnyPanel(); }
    void OnDebugText(const std::string& text) override;

    void HeroChangingDo();
    void BigQuestCompletedTextHide();
    void ShowBigQuestDialog();
    void HideBigQuestDialog();
    void ShowInventoryDialog();
    void HideInventoryDialog();
    void ShowTownMap();
    void HideTownMap();
    bool TryCloseAnyPanel();

    // The task engine's side (ITaskUi).
    void TaskActionShow(const TaskModel& task) override;
    void TaskActionHide() override;
    bool TaskActonDialogDo(const TaskModel& task, HeroTypes hero,
                           const TaskDialogData& dialog) override;
    void InventoryNew(int itemWorldNum, int itemIndex, HeroTypes heroType) override;
    void BigQuestNew(std::int16_t bigQuestNum) override;
    void BigQuestCompleted(std::int16_t bigQuestNum) override;
    void DoDark() override;
    void DoLight() override;

    bool TimeOnGoing() const { return _timeOnGoing; }
    bool SelfDisabled() const { return _selfDisabled; }

    void Update() override;

private:
    void InitQuestLog();
    void HidePrizeTexts();
    void ShowGoldKey(int num);

    ILevelActions* _controller = nullptr;
    bool _timeOnGoing = false;
    float _totalTimePrizeShow = 1.1f;
    float _timePrizeShow = 0.0f;
    bool _timePrizeShowed = false;
    bool _selfDisabled = false;
};
