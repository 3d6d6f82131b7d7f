// The task start panel: offers the start button of an action or dialog task while the hero
// stands on its point, and opens the dialog window when a dialog task starts. Both buttons
// and the window are required references.
#pragma once

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"
#include "state/TaskTypes.h"

class ActionTaskDialogUI;
class ImageButtonUI;
class ILevelActions;
class TaskModel;
class TaskDialogData;

class ActionTaskUI : public engine::Component, public IRequiredRefs {
public:
    bool IsShowed = false;
    ImageButtonUI* StartActionBtn = nullptr;
    ImageButtonUI* StartDialogBtn = nullptr;
    ActionTaskDialogUI* DialogUI = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(ILevelActions* controller);
    void Show(const TaskModel& task);
    void Hide();
    // Bound to both start buttons.
    void TaskActonDo();
    // The task engine has started the task and built its dialog.
    void TaskActonDialogDo(const TaskModel& task, const TaskDialogData& dialog);

private:
    void HideButtons();

    ILevelActions* _controller = nullptr;
    TaskTypes _shownType = TaskTypes::Dialog;
};
