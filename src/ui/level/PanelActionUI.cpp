#include "ui/level/PanelActionUI.h"

#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiImage.h"
#include "level/LevelContoller.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionArrowUI.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionButtonPanelUI.h"
#include "ui/level/ActionHeroChangeUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/ActionMoneyUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/ActionTimeUI.h"
#include "ui/widgets/DarkerUI.h"
#include "ui/widgets/ImageButtonUI.h"

void PanelActionUI::Init(LevelContoller& controller) {
    _controller = &controller;
    if (Timer != nullptr) {
        Timer->Init(_controller);
    }
    if (Tasks != nullptr) {
        Tasks->Init(_controller);
    }
    if (Money != nullptr) {
        Money->SetController(_controller);
    }
    if (HeroChanger != nullptr) {
        HeroChanger->SetController(_controller);
    }
    if (ActionButtons != nullptr) {
        ActionButtons->Init(_controller);
    }
    if (InventoryPlace != nullptr) {
        InventoryPlace->Init(_controller);
    }
    InitQuestLog();
    for (ImageButtonUI* text : {ExitOpenTxt, QuestComplTxt}) {
        if (text != nullptr) {
            text->UpdateLanguage();
        }
    }
}

void PanelActionUI::InitQuestLog() {
    if (BigQuestPlace == nullptr) {
        return;
    }
    BigQuestPlace->Init(_controller);
    BigQuestPlace->ShowCompletedQuest(RuvaLife::UserQuests.GetLastCompletedNum());
    std::vector<std::int16_t> open;
    RuvaLife::UserQuests.GetShowedNums(open);
    for (std::int16_t num : open) {
        BigQuestPlace->ShowActiveQuest(num);
    }
}

void PanelActionUI::UpdateTime(float time) {
    if (Timer != nullptr) {
        Timer->UpdateTime(time);
    }
}

void PanelActionUI::SetGoingTime(bool enable) {
    _timeOnGoing = enable;
    if (Timer != nullptr) {
        Timer->gameObject().SetActive(enable);
    }
}

void PanelActionUI::TouchMove(MoveDirection dir, bool /*taskPanelShowed*/) {
    if (Arrows != nullptr) {
        Arrows->TouchMove(dir);
    }
}

void PanelActionUI::HeroChangerShow(HeroTypes hero) {
    if (HeroChanger != nullptr) {
        HeroChanger->Show(hero);
    }
}

void PanelActionUI::HeroChangerHide() {
    if (HeroChanger != nullptr) {
        HeroChanger->Hide();
    }
}

void PanelActionUI::HeroChangingDo() {
    if (_controller != nullptr) {
        _controller->HeroChangeDo();
    }
}

void PanelActionUI::ShowGoldKey(int num) {
    engine::UiImage* slots[] = {Key1Img, Key2Img, Key3Img};
    if (num < 1 || num > 3 || slots[num - 1] == nullptr) {
        return;
    }
    engine::UiImage& slot = *slots[num - 1];
    slot.sprite = KeyCollectedSprite;
    if (auto* anim = slot.gameObject().GetComponent<engine::Animator>()) {
        anim->SetTrigger("Collect");
    }
}

void PanelActionUI::OnAllKeysCollected() {
    if (ExitOpenTxt != nullptr) {
        ExitOpenTxt->ButtonActive();
    }
}

void PanelActionUI::OnAddTime(PrizeTimes addTime) {
    if (Timer != nullptr) {
        Timer->OnAddTime();
    }
    _timePrizeShow = 0.0f;
    _timePrizeShowed = true;
    ImageButtonUI* text = addTime == PrizeTimes::Second30   ? PrizeTime30Txt
                          : addTime == PrizeTimes::Second15 ? PrizeTime15Txt
                          : addTime == PrizeTimes::Second5  ? PrizeTime5Txt
                                                            : nullptr;
    if (text != nullptr) {
        text->ButtonActive();
    }
}

void PanelActionUI::Update() {
    if (!_timePrizeShowed) {
        return;
    }
    _timePrizeShow += engine::Time::deltaTime();
    if (_timePrizeShow >= _totalTimePrizeShow) {
        _timePrizeShow = 0.0f;
        _timePrizeShowed = false;
        HidePrizeTexts();
    }
}

void PanelActionUI::HidePrizeTexts() {
    for (ImageButtonUI* text : {PrizeTime5Txt, PrizeTime15Txt, PrizeTime30Txt}) {
        if (text != nullptr) {
            text->ButtonDeactive();
        }
    }
}

void PanelActionUI::BigQuestCompletedTextHide() {
    if (QuestComplTxt != nullptr) {
        QuestComplTxt->ButtonDeactive();
    }
}

void PanelActionUI::ShowBigQuestDialog() {
    if (_selfDisabled || _controller == nullptr || _controller->IsGameOnPause()) {
        return;
    }
    _selfDisabled = true;
    _controller->JustPauseOn();
    if (BigQuestPlace != nullptr) {
        BigQuestPlace->Show();
    }
    if (ActionButtons != nullptr) {
        ActionButtons->HideAlertMarker();
    }
}

void PanelActionUI::HideBigQuestDialog() {
    _selfDisabled = false;
    if (_controller != nullptr) {
        _controller->JustPauseOff();
    }
    if (BigQuestPlace != nullptr) {
        BigQuestPlace->Hide();
    }
}

void PanelActionUI::ShowInventoryDialog() {
    if (_selfDisabled || _controller == nullptr || _controller->IsGameOnPause()) {
        return;
    }
    _selfDisabled = true;
    _controller->JustPauseOn();
    if (InventoryPlace != nullptr) {
        InventoryPlace->InitInventOfHero(_controller->GetCurrentHeroType());
        InventoryPlace->Show();
    }
}

void PanelActionUI::HideInventoryDialog() {
    _selfDisabled = false;
    if (_controller != nullptr) {
        _controller->JustPauseOff();
    }
    if (InventoryPlace != nullptr) {
        InventoryPlace->Hide();
    }
}

bool PanelActionUI::TryCloseAnyPanel() {
    if (BigQuestPlace != nullptr && BigQuestPlace->IsShowed) {
        HideBigQuestDialog();
        return true;
    }
    if (InventoryPlace != nullptr && InventoryPlace->IsShowed) {
        HideInventoryDialog();
        return true;
    }
    return false;
}

void PanelActionUI::TaskActionShow(const TaskModel& task) {
    if (Tasks != nullptr) {
        Tasks->Show(task);
    }
}

void PanelActionUI::TaskActionHide() {
    if (Tasks != nullptr) {
        Tasks->Hide();
    }
}

bool PanelActionUI::TaskActonDialogDo(const TaskModel& task, HeroTypes /*hero*/,
                                      const TaskDialogData& dialog) {
    if (Tasks == nullptr) {
        return false;
    }
    Tasks->TaskActonDialogDo(task, dialog);
    return true;
}

void PanelActionUI::InventoryNew(int /*itemWorldNum*/, int /*itemIndex*/, HeroTypes /*heroType*/) {
    if (ActionButtons != nullptr) {
        ActionButtons->InventIncom();
    }
}

void PanelActionUI::BigQuestNew(std::int16_t bigQuestNum) {
    if (BigQuestPlace != nullptr) {
        BigQuestPlace->ShowActiveQuest(bigQuestNum);
    }
    if (ActionButtons != nullptr) {
        ActionButtons->BigQuestIncom();
    }
}

void PanelActionUI::BigQuestCompleted(std::int16_t bigQuestNum) {
    if (BigQuestPlace != nullptr) {
        BigQuestPlace->ShowCompletedQuest(bigQuestNum);
    }
    if (QuestComplTxt != nullptr) {
        QuestComplTxt->ButtonActive();
    }
}

void PanelActionUI::DoDark() {
    if (Darker != nullptr) {
        Darker->DoDark();
    }
}

void PanelActionUI::DoLight() {
    if (Darker != nullptr) {
        Darker->DoLight();
    }
}
