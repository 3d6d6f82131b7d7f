// The intro card of a level: the episode's title and description for 1.6 s, after which it
// removes itself for good and lets the round begin.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include <string>

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class LevelContoller;
class TaskController;

class PanelIntroUI : public ModalPanelUI, public IRequiredRefs {
public:
    engine::UiText* TitleTxt = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* DescTxt = nullptr;
    engine::UiText* DescBackTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void SetController(LevelContoller* controller) { _controller = controller; }
    void InitLevelData(TaskController* taskController);
    void SetText(const std::string& title, const std::string& description);
    // Once: hides the card and its backdrop, starts the round and removes the card.
    void DestroyPanel();
    float TimeToDie() const { return _timeToDie; }

    void Update() override;

private:
    LevelContoller* _controller = nullptr;
    float _timeToDie = 1.6f;
    bool _onDestroy = false;
};
