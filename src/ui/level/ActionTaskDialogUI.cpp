/*
 * Runs a dialog step by step on two boards that take turns. InitDialog copies the data and shows
 * step 0, and each accepted tap in TaskActonDialogEnd moves to the next step or floats the last
 * board away, whose timed event leads to OnDialogEnd. Taps are refused while a board holds a count
 * in _animCount. An empty _dialogData means that no dialog is running. Init must come before
 * InitDialog, as it gives the boards their parent and finds the task controller.
 */
#include "ui/level/ActionTaskDialogUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "tasks/TaskController.h"
#include "ui/level/ActionTaskDialogMsgBoardUI.h"
#include "ui/widgets/ImageButtonUI.h"

void ActionTaskDialogUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(Board1, "Board1").Need(Board2, "Board2").Need(NextBtn, "NextBtn");
}

void ActionTaskDialogUI::Init(ILevelActions* controller) {
    _controller = controller;
    _taskController = controller != nullptr
                          ? dynamic_cast<TaskController*>(controller->GetTaskController())
                          : nullptr;
    for (ActionTaskDialogMsgBoardUI* board : {Board1, Board2}) {
        board->SetParentPanel(this);
    }
    NextBtn->UpdateLanguage();
}

void ActionTaskDialogUI::InitDialog(const TaskModel& task, const TaskDialogData& dialog) {
    _taskModel = &task;
    _stepInCurrentTask = 0;
    // The boards start hidden and holding nothing, so the count starts clean.
    for (ActionTaskDialogMsgBoardUI* board : {Board1, Board2}) {
        board->DialogJustHide();
        // A hold left from an earlier dialog would otherwise be returned later and lower the new
        // dialog's count.
        board->ForgetAnimationCount();
    }
    _animCount = 0;
    _isCurrentBoardOne = true;
    _isEndBtn = true;
    _currentDialogBoard = Board1;
    _dialogData = dialog;
    UpdateDialogStatuses();
}

const TaskDialogMessage* ActionTaskDialogUI::MessageAt(int step) const {
    if (!_dialogData) {
        return nullptr;
    }
    for (const TaskDialogMessage& msg : _dialogData->DialogMsgs) {
        // Messages are found by their step number and not by position, so their order in the list
        // does not matter; with duplicates the first one wins.
        if (msg.DialogStep == step) {
            return &msg;
        }
    }
    return nullptr;
}

void ActionTaskDialogUI::UpdateDialogStatuses() {
    const TaskDialogMessage* msg = MessageAt(_stepInCurrentTask);
    if (msg == nullptr) {
        // Nothing to show at this step: the dialog cannot go on and its outcome is not given.
        EndAtOnceAsFailed();
        return;
    }
    // The first missing number ends the dialog: with steps 0, 1 and 3, step 1 is already the last.
    _isEndBtn = MessageAt(_stepInCurrentTask + 1) == nullptr;
    if (_taskController == nullptr) {
        engine::Log::Warning(kNoSpeakerLog + std::to_string(msg->PercIndexForTalk));
        return;
    }
    const TaskDialogPercData perc = _taskController->GetPercData(msg->PercIndexForTalk);
    ActionTaskDialogMsgBoardUI* board = _currentDialogBoard;
    // Hiding a board that is still up returns its count, so that DialogShow below takes a fresh
    // one.
    if (board->IsVisible()) {
        board->DialogHide();
    }
    board->Init(perc.PercName, msg->Message, perc.Pic);
    // The heroes speak from the left, the townspeople from the right, on either board.
    board->PlacePortrait(perc.PercIndex < 0);
    board->gameObject().SetActive(true);
    board->DialogShow();
    // A negative index marks a hero, whose bubble settings come from the message; a townsperson's
    // come from the dialog as a whole.
    if (perc.PercIndex < 0) {
        _taskController->Flow().BubbleShow(true, msg->BubbleLookToRight, msg->BubbleHeroes);
    } else {
        _taskController->Flow().BubbleShow(false, _dialogData->BubbleLookToRight,
                                           _dialogData->BubblePerces);
    }
}

void ActionTaskDialogUI::EndAtOnceAsFailed() {
    if (_dialogData) {
        // The outcome has to be written before OnDialogEnd, which moves the data out.
        _dialogData->IsSuccess = false;
    }
    OnDialogEnd();
}

void ActionTaskDialogUI::TaskActonDialogEnd() {
    if (!IsShowed || _animCount > 0 || !_dialogData) {
        return;
    }
    // The old bubble goes first, because NextTaskStep puts up the bubble of the next speaker.
    if (_taskController != nullptr) {
        _taskController->Flow().BubbleHide();
    }
    if (!_isEndBtn) {
        NextTaskStep();
        return;
    }
    // A visible last board ends the dialog through its animation event; with none visible no such
    // event would come, so the end is called directly.
    if (_currentDialogBoard != nullptr && _currentDialogBoard->IsVisible()) {
        _currentDialogBoard->DialogFloatEnd();
    } else {
        OnDialogEnd();
    }
}

void ActionTaskDialogUI::NextTaskStep() {
    ++_stepInCurrentTask;
    // The old board starts to float away before the swap, so it can still be leaving while the
    // other one appears.
    if (_currentDialogBoard != nullptr) {
        _currentDialogBoard->DialogFloat();
    }
    _isCurrentBoardOne = !_isCurrentBoardOne;
    _currentDialogBoard = _isCurrentBoardOne ? Board1 : Board2;
    UpdateDialogStatuses();
}

void ActionTaskDialogUI::OnDialogEnd() {
    // Once per dialog: a late animation event after the end finds nothing to hand over.
    if (!_dialogData) {
        return;
    }
    // The data is moved out and the field emptied before TaskActonEnd, so a dialog started from
    // inside that call would not be wiped here.
    TaskDialogData dialog = std::move(*_dialogData);
    _dialogData.reset();
    Hide();
    if (_taskController != nullptr) {
        _taskController->TaskActonEnd(dialog);
    }
}

void ActionTaskDialogUI::OnDecreaseAnimationCount() {
    // Stopping at zero keeps an extra return from making the count negative, which would let a
    // later hold go unnoticed.
    if (_animCount > 0) {
        --_animCount;
    }
}

void ActionTaskDialogUI::Show() {
    if (IsShowed) {
        return;
    }
    IsShowed = true;
    gameObject().SetActive(true);
}

void ActionTaskDialogUI::Hide() {
    if (!IsShowed) {
        return;
    }
    IsShowed = false;
    gameObject().SetActive(false);
}
