/*
 * Plays the two-page ending. InitStory fills the labels and shows page one; the first PressNext
 * fires the animator trigger and reports the episode unfinished, the second reports it finished.
 * While the turn plays, its halfway event swaps the active page and LateUpdate places both pages
 * from the animator's time.
 */
#include "scenes/StoryEpisode8.h"

#include <algorithm>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiRect.h"
#include "framework/scene/RequiredRefs.h"
#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void StoryEpisode8::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(Story1Text1, "Story1Text1")
        .Need(Story2Text1, "Story2Text1")
        .Need(Story2Text2, "Story2Text2")
        .Need(Anim, "Anim")
        .Need(Page1, "Page1")
        .Need(Page2, "Page2");
}

std::shared_ptr<const engine::AnimatorController> StoryEpisode8::MakeAnimation() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "StoryEnding";
    c->entry = "Page1";
    // The event falls at 0.8 / 2 = 0.4 seconds, the moment LateUpdate has the first page fully out
    // and the second about to enter.
    c->states = {
        {"Page1", 1.0f, false, {}, ""},
        {"Step2", kTurnSeconds, false, {{kTurnSeconds / 2.0f, kPageTurnedEvent}}, "Page2"},
        {"Page2", 1.0f, false, {}, ""},
    };
    c->transitions = {{"Page1", "Step2", "Step2", "", true}};
    return c;
}

void StoryEpisode8::InitStory(StoryController* controller, int storyNum) {
    SetLabel(Story1Text1, RuvaLife::Text("story.e8_page1"));
    SetLabel(Story2Text1, RuvaLife::Text("story.e8_page2"));
    SetLabel(Story2Text2, RuvaLife::Text("story.e8_the_end"));
    ShowPage(1);
    StoryEpisode::InitStory(controller, storyNum);
}

bool StoryEpisode8::PressNext() {
    if (_step != 1) {
        return true;
    }
    Anim->SetTrigger("Step2");
    _step = 2;
    return false;
}

void StoryEpisode8::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kPageTurnedEvent) {
        ShowPage(2);
    }
}

void StoryEpisode8::ShowPage(int page) {
    Page1->gameObject().SetActive(page == 1);
    Page2->gameObject().SetActive(page == 2);
}

void StoryEpisode8::LateUpdate() {
    // During the turn the first page slides out to the left, then the second comes in from
    // the right, each far enough to leave the widest screen; outside it both rest in place.
    const float width = engine::ScreenLayout::extent().x;
    const float t = std::clamp(Anim->normalizedTime(), 0.0f, 1.0f);
    const bool turning = Anim->currentState() == "Step2";
    // At t = 0.25 the first page is half a width to the left; at 0.5 it is a full width out and
    // the second waits a full width to the right; at 0.75 the second is half a width from rest.
    Page1->position.x = turning ? -width * std::min(1.0f, 2.0f * t) : 0.0f;
    Page2->position.x = turning ? width * std::max(0.0f, 2.0f - 2.0f * t) : 0.0f;
}
