/*
 * Runs the intro card from the level's start to the card's removal. OnLevelStarted fills in the
 * titles and shows the card, Update counts the time down only while it is shown, and DestroyPanel
 * hides it, calls LevelGo and destroys the game object.
 */
#include "ui/level/PanelIntroUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "level/LevelEvents.h"
#include "tasks/TaskController.h"
#include "ui/widgets/UiLabels.h"

void PanelIntroUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TitleTxt, "TitleTxt")
        .Need(TitleBackTxt, "TitleBackTxt")
        .Need(DescTxt, "DescTxt")
        .Need(DescBackTxt, "DescBackTxt");
}

void PanelIntroUI::OnLevelStarted(ILevelActions& level) {
    _controller = &level;
    // The cast gives null when the level has no controller of this type. InitLevelData then leaves
    // the texts as they were, and the card still shows and still starts the round.
    InitLevelData(dynamic_cast<TaskController*>(level.GetTaskController()));
    Show();
}

void PanelIntroUI::OnDestroy() {
    if (_controller != nullptr) {
        _controller->Events().Unsubscribe(*this);
    }
}

void PanelIntroUI::InitLevelData(TaskController* taskController) {
    if (taskController == nullptr) {
        return;
    }
    const TaskLevelTitles titles = taskController->GetWorldTitles();
    SetText(titles.Title, titles.Desc);
}

void PanelIntroUI::SetText(const std::string& title, const std::string& description) {
    SetLabels(TitleBackTxt, TitleTxt, title);
    SetLabels(DescBackTxt, DescTxt, description);
}

void PanelIntroUI::Update() {
    if (!IsShowed) {
        return;
    }
    _timeToDie -= engine::Time::deltaTime();
    if (_timeToDie <= 0.0f) {
        DestroyPanel();
    }
}

void PanelIntroUI::DestroyPanel() {
    if (_onDestroy) {
        return;
    }
    // Set before the calls below, so that a second call cannot start the round twice.
    _onDestroy = true;
    Hide();
    if (_controller != nullptr) {
        _controller->LevelGo();
    }
    scene().Destroy(gameObject());
}
