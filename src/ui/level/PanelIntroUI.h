// The intro card of a level: the episode's title and description for 1.6 s, after which it
// removes itself for good and lets the round begin.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include <string>

#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ILevelActions;
class TaskController;

class PanelIntroUI : public ModalPanelUI, public ILevelListener, public IRequiredRefs {
public:
    engine::UiText* TitleTxt = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* DescTxt = nullptr;
    engine::UiText* DescBackTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // Shows the episode's card at start; while it shows it swallows the back key.
    void OnLevelStarted(ILevelActions& level) override;
    bool OnBackWanted() override { return IsShowed; }
    void InitLevelData(TaskController* taskController);
    void SetText(const std::string& title, const std::string& description);
    // Once: hides the card and its backdrop, starts the round and removes the card.
    void DestroyPanel();
    float TimeToDie() const { return _timeToDie; }

    void Update() override;
    // It goes before its scene: the level stops telling it anything.
    void OnDestroy() override;

private:
    ILevelActions* _controller = nullptr;
    float _timeToDie = 1.6f;
    bool _onDestroy = false;
};
