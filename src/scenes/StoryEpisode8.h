// Story episode 8, the ending: two pages. The first tap turns the page (trigger "Step2"),
// the second ends the story.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include <memory>
#include <string>

#include "framework/scene/IRequiredRefs.h"
#include "scenes/StoryEpisode.h"

namespace engine {
class Animator;
struct AnimatorController;
class UiRect;
class UiText;
}  // namespace engine

class StoryEpisode8 : public StoryEpisode, public IRequiredRefs {
public:
    static inline const std::string kPageTurnedEvent = "PageTurned";
    static constexpr float kTurnSeconds = 0.8f;

    // "Page1" holds; the trigger "Step2" plays the turn "Step2", which ends on "Page2".
    static std::shared_ptr<const engine::AnimatorController> MakeAnimation();

    engine::UiText* Story1Text1 = nullptr;
    engine::UiText* Story2Text1 = nullptr;
    engine::UiText* Story2Text2 = nullptr;
    engine::Animator* Anim = nullptr;
    // The two pages; the first slides out and the second in while the page turns.
    engine::UiRect* Page1 = nullptr;
    engine::UiRect* Page2 = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void InitStory(StoryController* controller, int storyNum) override;
    bool PressNext() override;
    int Step() const { return _step; }

    void LateUpdate() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    void ShowPage(int page);

    int _step = 1;
};
