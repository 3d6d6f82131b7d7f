/*
 * Runs the heads-up display during play: it passes level events on to the timer, tasks, key slots
 * and notices, and opens the quest log, inventory and town map. OnLevelStarted stores the level
 * and hands it to the parts, so it comes before the other events. The three windows share one
 * flag, _selfDisabled, which keeps a second from opening over the first, and each holds a level
 * pause while open. Prize time notices are the exception among the notices here, as Update counts
 * them down and hides them.
 */
#include "ui/level/PanelActionUI.h"

#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/RuvaLife.h"
#include "tasks/TaskController.h"
#include "ui/level/ActionArrowUI.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionButtonPanelUI.h"
#include "ui/level/ActionHeroChangeUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/ActionMoneyUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/ActionTimeUI.h"
#include "ui/level/PanelTownMapUI.h"
#include "ui/widgets/DarkerUI.h"
#include "ui/widgets/ImageButtonUI.h"

// The methods below use these pointers without a null test, so a newly added reference that is
// used the same way belongs in this list too.
void PanelActionUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(Timer, "Timer")
        .Need(Arrows, "Arrows")
        .Need(Tasks, "Tasks")
        .Need(Money, "Money")
        .Need(HeroChanger, "HeroChanger")
        .Need(ActionButtons, "ActionButtons")
        .Need(BigQuestPlace, "BigQuestPlace")
        .Need(InventoryPlace, "InventoryPlace")
        .Need(TownMap, "TownMap")
        .Need(ExitOpenTxt, "ExitOpenTxt")
        .Need(QuestComplTxt, "QuestComplTxt")
        .Need(ItemGotTxt, "ItemGotTxt")
        .Need(PrizeTime5Txt, "PrizeTime5Txt")
        .Need(PrizeTime15Txt, "PrizeTime15Txt")
        .Need(PrizeTime30Txt, "PrizeTime30Txt")
        .Need(Key1Img, "Key1Img")
        .Need(Key2Img, "Key2Img")
        .Need(Key3Img, "Key3Img")
        .Need(Darker, "Darker")
        .Need(DebugLabel, "DebugLabel");
}

void PanelActionUI::OnLevelStarted(ILevelActions& level) {
    // Stored first, since the Init calls below and InitQuestLog pass this member on.
    _controller = &level;
    Timer->Init(_controller);
    Tasks->Init(_controller);
    ActionButtons->Init();
    InventoryPlace->Init(_controller);
    InitQuestLog();
    for (ImageButtonUI* text : {ExitOpenTxt, QuestComplTxt}) {
        text->UpdateLanguage();
    }
}

void PanelActionUI::OnLanguageChanged() {
    InventoryPlace->Relabel();
    BigQuestPlace->Relabel();
}

// Rebuilds the log from the saved quests: the last completed number is shown first, then each
// number GetShowedNums put into the list. BigQuestPlace gets its Init before either.
void PanelActionUI::InitQuestLog() {
    BigQuestPlace->Init(_controller);
    BigQuestPlace->ShowCompletedQuest(RuvaLife::UserQuests().GetLastCompletedNum());
    std::vector<std::int16_t> open;
    RuvaLife::UserQuests().GetShowedNums(open);
    for (std::int16_t num : open) {
        BigQuestPlace->ShowActiveQuest(num);
    }
}

void PanelActionUI::OnTimeLeft(bool going, float seconds) {
    _timeOnGoing = going;
    // The timer object is switched on or off before the new value is written, and the value is
    // written even when the countdown is not going.
    Timer->gameObject().SetActive(going);
    Timer->UpdateTime(seconds);
}

void PanelActionUI::HeroChangingDo() {
    if (_controller != nullptr) {
        _controller->HeroChangeDo();
    }
}

// Slots are numbered from 1, so num 2 fills slots[1], which is Key2Img; anything outside 1 to 3 is
// ignored. The sprite changes even on a slot without an Animator, which just misses the "Collect"
// reaction.
void PanelActionUI::ShowGoldKey(int num) {
    engine::UiImage* slots[] = {Key1Img, Key2Img, Key3Img};
    if (num < 1 || num > 3) {
        return;
    }
    engine::UiImage& slot = *slots[num - 1];
    slot.sprite = KeyCollectedSprite;
    if (auto* anim = slot.gameObject().GetComponent<engine::Animator>()) {
        anim->SetTrigger("Collect");
    }
}

void PanelActionUI::OnGoldKeyFound(int collected, bool allFound) {
    // The running count doubles as the slot number, so slots fill from the first onwards in the
    // order of finding, whichever key was picked up.
    ShowGoldKey(collected);
    if (allFound) {
        ExitOpenTxt->ButtonActive();
    }
}

void PanelActionUI::OnTimeAdded(PrizeTimes addTime) {
    Timer->OnAddTime();
    // Restarts the shared countdown. If a 15 second prize arrives while the 5 second text is still
    // up, both stay until the new count ends and then leave together.
    _timePrizeShow = 0.0f;
    _timePrizeShowed = true;
    ImageButtonUI* text = addTime == PrizeTimes::Second30   ? PrizeTime30Txt
                          : addTime == PrizeTimes::Second15 ? PrizeTime15Txt
                          : addTime == PrizeTimes::Second5  ? PrizeTime5Txt
                                                            : nullptr;
    // A prize of another size has no text of its own, but the timer has still reacted and the
    // countdown still runs.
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
        text->ButtonDeactive();
    }
}

void PanelActionUI::BigQuestCompletedTextHide() {
    QuestComplTxt->ButtonDeactive();
}

void PanelActionUI::ShowBigQuestDialog() {
    // The same guard opens all three windows: nothing happens while another window holds the flag,
    // without a level, or while the game is already paused.
    if (_selfDisabled || _controller == nullptr || _controller->IsGameOnPause()) {
        return;
    }
    _selfDisabled = true;
    _controller->JustPauseOn();
    // The hints follow the story: each opening shows the step it is at now.
    BigQuestPlace->Relabel();
    BigQuestPlace->Show();
    ActionButtons->HideAlertMarker();
}

void PanelActionUI::HideBigQuestDialog() {
    // Undoes what opening did, flag and pause together; leaving out either would make the guard
    // refuse every later window.
    _selfDisabled = false;
    if (_controller != nullptr) {
        _controller->JustPauseOff();
    }
    BigQuestPlace->Hide();
}

void PanelActionUI::ShowInventoryDialog() {
    if (_selfDisabled || _controller == nullptr || _controller->IsGameOnPause()) {
        return;
    }
    _selfDisabled = true;
    _controller->JustPauseOn();
    // Refilled on each opening, because the current hero may have changed since the last one.
    InventoryPlace->InitInventOfHero(_controller->GetCurrentHeroType());
    InventoryPlace->Show();
}

void PanelActionUI::HideInventoryDialog() {
    _selfDisabled = false;
    if (_controller != nullptr) {
        _controller->JustPauseOff();
    }
    InventoryPlace->Hide();
}

void PanelActionUI::ShowTownMap() {
    if (_selfDisabled || _controller == nullptr || _controller->IsGameOnPause()) {
        return;
    }
    _selfDisabled = true;
    _controller->JustPauseOn();
    TownMap->Covers = nullptr;
    ILevelActions* level = _controller;
    // The flag and the pause are released in this callback, not in HideTownMap, which only asks
    // the map to close. It captures this panel and the level as raw pointers, so both must outlive
    // the open map.
    TownMap->Open([this, level] {
        _selfDisabled = false;
        level->JustPauseOff();
    });
}

void PanelActionUI::HideTownMap() {
    TownMap->Close();
}

void PanelActionUI::OnPauseChanged(bool paused) {
    if (paused) {
        TryCloseAnyPanel();
    }
}

void PanelActionUI::OnControlsChanged(bool shown) {
    if (shown) {
        TryCloseAnyPanel();
    }
}

// A window's own key closes it; the other window's key switches to that one.
void PanelActionUI::OnWindowWanted(Window window) {
    // Read before anything closes, because closing changes IsShowed. With the quest log open, the
    // inventory key gives wasOpen false, so the log closes and the switch opens the inventory; the
    // quest log key gives true and stops after closing.
    const bool wasOpen = window == Window::Inventory  ? InventoryPlace->IsShowed
                         : window == Window::QuestLog ? BigQuestPlace->IsShowed
                                                      : TownMap->IsShowed;
    if (TryCloseAnyPanel() && wasOpen) {
        return;
    }
    switch (window) {
        case Window::Inventory:
            ShowInventoryDialog();
            break;
        case Window::QuestLog:
            ShowBigQuestDialog();
            break;
        case Window::TownMap:
            ShowTownMap();
            break;
    }
}

// The hero-change button goes first, then the dialog's next line.
bool PanelActionUI::OnGoOnWanted() {
    if (HeroChanger->IsShowed) {
        HeroChangingDo();
        return true;
    }
    if (Tasks->IsShowed && Tasks->DialogUI->IsShowed) {
        Tasks->DialogUI->TaskActonDialogEnd();
        return true;
    }
    return false;
}

void PanelActionUI::OnDebugText(const std::string& text) {
    DebugLabel->text = text;
}

// Closes at most one window, going through its own Hide method so that its pause and flag are
// handled as well. The result tells OnWindowWanted whether anything was open.
bool PanelActionUI::TryCloseAnyPanel() {
    if (BigQuestPlace->IsShowed) {
        HideBigQuestDialog();
        return true;
    }
    if (InventoryPlace->IsShowed) {
        HideInventoryDialog();
        return true;
    }
    if (TownMap->IsShowed) {
        HideTownMap();
        return true;
    }
    return false;
}

void PanelActionUI::TaskActionShow(const TaskModel& task) {
    Tasks->Show(task);
}

void PanelActionUI::TaskActionHide() {
    Tasks->Hide();
}

bool PanelActionUI::TaskActonDialogDo(const TaskModel& task, HeroTypes /*hero*/,
                                      const TaskDialogData& dialog) {
    Tasks->TaskActonDialogDo(task, dialog);
    return true;
}

void PanelActionUI::InventoryNew(int /*itemWorldNum*/, int itemIndex, HeroTypes /*heroType*/) {
    ActionButtons->InventIncom();
    ILevelTasks* tasks = _controller != nullptr ? _controller->GetTaskController() : nullptr;
    auto* script = dynamic_cast<TaskController*>(tasks);
    // dynamic_cast gives null for a null pointer as well as for another task type, so this one
    // test covers both. The inventory button has been told by then; only the notice is skipped.
    if (script == nullptr) {
        return;
    }
    // The notice lives a few seconds, so it is written once in the language of the moment.
    const std::string sprite = ImageButtonUI::TextSprite(
        RuvaLife::Text("levelui.item_got", {{"item", script->GetInventoryItemTitle(itemIndex)}}));
    // Both language slots get the same sprite, so UpdateLanguage shows this text whichever
    // language it picks.
    ItemGotTxt->SpriteEn = sprite;
    ItemGotTxt->SpriteRu = sprite;
    ItemGotTxt->UpdateLanguage();
    ItemGotTxt->ButtonActive();
}

void PanelActionUI::BigQuestNew(std::int16_t bigQuestNum) {
    BigQuestPlace->ShowActiveQuest(bigQuestNum);
    ActionButtons->BigQuestIncom();
}

void PanelActionUI::BigQuestCompleted(std::int16_t bigQuestNum) {
    BigQuestPlace->ShowCompletedQuest(bigQuestNum);
    QuestComplTxt->ButtonActive();
}

void PanelActionUI::DoDark() {
    Darker->DoDark();
}

void PanelActionUI::DoLight() {
    Darker->DoLight();
}
