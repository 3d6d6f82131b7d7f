#include "ui/level/ActionTaskUI.h"

#include "engine/core/GameObject.h"
#include "level/LevelContoller.h"
#include "state/TaskModel.h"
#include "tasks/TaskController.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/widgets/ImageButtonUI.h"

void ActionTaskUI::Init(LevelContoller* controller) {
    _controller = controller;
    if (DialogUI != nullptr) {
        DialogUI->Init(controller);
    }
}

void ActionTaskUI::Show(const TaskModel& task) {
    if (IsShowed) {
        return;
    }
    IsShowed = true;
    _shownType = task.TaskType;
    const bool action = task.TaskType == TaskTypes::Action;
    const bool dialog = task.TaskType == TaskTypes::Dialog;
    if (action || dialog || task.TaskType == TaskTypes::Helper) {
        if (StartActionBtn != nullptr) {
            action ? StartActionBtn->ButtonActive() : StartActionBtn->ButtonDeactive();
        }
        if (StartDialogBtn != nullptr) {
            dialog ? StartDialogBtn->ButtonActive() : StartDialogBtn->ButtonDeactive();
        }
    }
    if (DialogUI != nullptr) {
        DialogUI->Hide();
    }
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
    if (StartActionBtn != nullptr) {
        StartActionBtn->ButtonDeactive();
    }
    if (StartDialogBtn != nullptr) {
        StartDialogBtn->ButtonDeactive();
    }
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
    if (DialogUI == nullptr) {
        return;
    }
    DialogUI->InitDialog(task, dialog);
    if (DialogUI->HasDialog()) {
        DialogUI->Show();
    }
}
