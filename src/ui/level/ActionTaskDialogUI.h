// The dialog window: shows a conversation one message at a time on two boards used in turn,
// marks each speaker with a speech bubble, and hands the dialog back to the task engine when
// the last message is closed. Taps wait while a board is animating. Both boards and the next
// button are required references.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"
#include "tasks/TaskDialogData.h"

class ActionTaskDialogMsgBoardUI;
class ImageButtonUI;
class ILevelActions;
class TaskController;
class TaskModel;

class ActionTaskDialogUI : public engine::Component, public IRequiredRefs {
public:
    static inline const char* const kNoSpeakerLog =
        "the task controller gave no speaker data (name, portrait) for the speaker of index ";

    bool IsShowed = false;
    ActionTaskDialogMsgBoardUI* Board1 = nullptr;
    ActionTaskDialogMsgBoardUI* Board2 = nullptr;
    ImageButtonUI* NextBtn = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(ILevelActions* controller);
    // Takes the dialog the task engine built for the task and shows its first message. A
    // dialog with no message at its first step ends at once as failed.
    void InitDialog(const TaskModel& task, const TaskDialogData& dialog);
    void NextTaskStep();
    void UpdateDialogStatuses();
    // The next / end tap.
    void TaskActonDialogEnd();
    void OnDialogEnd();
    void Show();
    void Hide();
    void OnIncreaseAnimationCount() { ++_animCount; }
    void OnDecreaseAnimationCount();

    bool HasDialog() const { return _dialogData.has_value(); }
    int AnimCount() const { return _animCount; }
    int Step() const { return _stepInCurrentTask; }
    bool IsCurrentBoardOne() const { return _isCurrentBoardOne; }
    ActionTaskDialogMsgBoardUI* CurrentBoard() const { return _currentDialogBoard; }

private:
    const TaskDialogMessage* MessageAt(int step) const;
    void EndAtOnceAsFailed();

    ActionTaskDialogMsgBoardUI* _currentDialogBoard = nullptr;
    ILevelActions* _controller = nullptr;
    TaskController* _taskController = nullptr;
    const TaskModel* _taskModel = nullptr;
    int _stepInCurrentTask = 0;
    bool _isCurrentBoardOne = true;
    bool _isEndBtn = true;
    std::optional<TaskDialogData> _dialogData;
    int _animCount = 0;
};
