/*
 * Swaps between the two start buttons by task type and passes a tap on to the level. The answer
 * comes back through TaskActonDialogDo, which settles an action at once or hands a dialog to the
 * window and opens it. Init has to run first, since a tap does nothing without a controller.
 */
#include "ui/level/ActionTaskUI.h"

#include "engine/core/GameObject.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/TaskModel.h"
#include "tasks/TaskController.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/widgets/ImageButtonUI.h"

void ActionTaskUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(StartActionBtn, "StartActionBtn")
        .Need(StartDialogBtn, "StartDialogBtn")
        .Need(DialogUI, "DialogUI");
}

void ActionTaskUI::Init(ILevelActions* controller) {
    _controller = controller;
    DialogUI->Init(controller);
}

void ActionTaskUI::Show(const TaskModel& task) {
    // While the panel is up, a second Show is ignored even for another task, so Hide has to come
    // first.
    if (IsShowed) {
        return;
    }
    IsShowed = true;
    _shownType = task.TaskType;
    const bool action = task.TaskType == TaskTypes::Action;
    const bool dialog = task.TaskType == TaskTypes::Dialog;
    // A Helper task matches neither flag, so both buttons go off.
    if (action || dialog || task.TaskType == TaskTypes::Helper) {
        action ? StartActionBtn->ButtonActive() : StartActionBtn->ButtonDeactive();
        dialog ? StartDialogBtn->ButtonActive() : StartDialogBtn->ButtonDeactive();
    }
    DialogUI->Hide();
    gameObject().SetActive(true);
}

void ActionTaskUI::Hide() {
    if (!IsShowed) {
        return;
    }
    IsShowed = false;
    gameObject().SetActive(false);
}

void ActionTaskUI::HideButtons() {
    StartActionBtn->ButtonDeactive();
    StartDialogBtn->ButtonDeactive();
}

void ActionTaskUI::TaskActonDo() {
    if (_controller == nullptr) {
        return;
    }
    _controller->TaskActonDo();
    // The task engine settles an action at once; its buttons go with the tap.
    if (_shownType == TaskTypes::Action) {
        HideButtons();
        Hide();
    }
}

void ActionTaskUI::TaskActonDialogDo(const TaskModel& task, const TaskDialogData& dialog) {
    HideButtons();
    if (task.TaskType == TaskTypes::Action) {
        auto* script = _controller != nullptr
                           ? dynamic_cast<TaskController*>(_controller->GetTaskController())
                           : nullptr;
        if (script != nullptr) {
            script->TaskActonEnd(dialog);
        }
        Hide();
        return;
    }
    DialogUI->InitDialog(task, dialog);
    // InitDialog ends a dialog with no first message at once, and then there is nothing to open.
    // The panel itself stays active here because the window is its child.
    if (DialogUI->HasDialog()) {
        DialogUI->Show();
    }
}
