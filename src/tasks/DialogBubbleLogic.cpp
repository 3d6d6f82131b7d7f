/*
 * Drives the bubble through two opposite animator flags, "Show" and "Hide", which are set together
 * on every change. Showing enables the picture at once, while hiding only starts the animation;
 * the picture is switched off when the animation reports its end through OnAnimationEvent.
 */
#include "tasks/DialogBubbleLogic.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tasks/PercFigure.h"

void DialogBubbleLogic::Awake() {
    Bubble();
    if (BubbleSprite == nullptr) {
        BubbleSprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    // SignShow may have run before Awake; the picture is then left alone.
    if (BubbleSprite != nullptr && !Anim->GetBool("Show")) {
        BubbleSprite->SetEnabled(false);
    }
}

engine::Animator& DialogBubbleLogic::Bubble() {
    // A flag of its own is needed because Anim may be set from outside and still lack the bubble's
    // poses.
    if (!_made) {
        Anim = &PercFigure::Animate(gameObject(), Anim, PercFigure::BubblePoses());
        _made = true;
    }
    return *Anim;
}

void DialogBubbleLogic::SetPosition(glm::vec3 pos) {
    engine::Transform& t = transform();
    t.SetLocalPosition({pos.x, t.localPosition().y, pos.z});
}

void DialogBubbleLogic::SignShow(glm::vec3 pos, bool lookRight) {
    SetPosition(pos);
    if (BubbleSprite != nullptr) {
        BubbleSprite->flipX = lookRight;
        BubbleSprite->SetEnabled(true);
    }
    Bubble().SetBool("Show", true);
    Bubble().SetBool("Hide", false);
}

void DialogBubbleLogic::SignHide() {
    Bubble().SetBool("Show", false);
    Bubble().SetBool("Hide", true);
}

void DialogBubbleLogic::OnAnimationEvent(const std::string& eventName) {
    if (eventName == PercFigure::kBubbleHiddenEvent && BubbleSprite != nullptr) {
        BubbleSprite->SetEnabled(false);
    }
}
