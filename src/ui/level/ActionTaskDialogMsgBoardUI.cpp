/*
 * Shows one dialog message and ties its animations to the parent window's tap gate. Play takes a
 * count from the window and then fires the trigger. The animation's timed events return through
 * OnAnimationEvent, which gives the count back, hides the board or reports the end of the dialog.
 * The _holdsCount flag makes repeated takes and returns harmless, since several paths can reach
 * them.
 */
#include "ui/level/ActionTaskDialogMsgBoardUI.h"

#include "engine/core/AccessibleUi.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "framework/scene/RequiredRefs.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/LevelUiAnimations.h"
#include "ui/widgets/UiLabels.h"

void ActionTaskDialogMsgBoardUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(PicImg, "PicImg")
        .Need(Message, "Message")
        .Need(PercName, "PercName")
        .Need(Anim, "Anim");
}

void ActionTaskDialogMsgBoardUI::Init(const std::string& percName, const std::string& msg,
                                      const std::string& percSprite) {
    SetLabel(PercName, percName);
    SetLabel(Message, msg);
    PicImg->sprite = percSprite;
    // With no speaker name the message is spoken alone, without a leading colon.
    engine::AccessibleUi::Say(percName.empty() ? msg : percName + ": " + msg);
}

void ActionTaskDialogMsgBoardUI::PlacePortrait(bool left) {
    // Mirroring works from the current positions, so running it again for the same side would flip
    // the board back.
    if (left == _portraitLeft) {
        return;
    }
    _portraitLeft = left;
    // Each part mirrored across the board's middle.
    const float width = gameObject().GetComponent<engine::UiRect>()->size.x;
    for (engine::Transform* child : transform().children()) {
        if (auto* rect = child->gameObject().GetComponent<engine::UiRect>()) {
            // On a board 400 wide, a part at 20 that is 100 wide moves to 400 - 20 - 100 = 280,
            // and mirroring it once more returns it to 20.
            rect->position.x = width - rect->position.x - rect->size.x;
        }
    }
    PercName->alignment = left ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight;
}

void ActionTaskDialogMsgBoardUI::Play(const char* trigger) {
    // The gate closes with the request, not a frame later when the animator takes it.
    OnIncreaseAnimationCount();
    Anim->SetTrigger(trigger);
}

void ActionTaskDialogMsgBoardUI::DialogShow() {
    Play("Show");
}

void ActionTaskDialogMsgBoardUI::DialogFloat() {
    Play("Hide");
}

void ActionTaskDialogMsgBoardUI::DialogFloatEnd() {
    Play("HideEnd");
}

void ActionTaskDialogMsgBoardUI::DialogJustHide() {
    gameObject().SetActive(false);
}

void ActionTaskDialogMsgBoardUI::DialogHide() {
    gameObject().SetActive(false);
    // If OnDisable has already given the count back while the object was switched off, this call
    // finds no hold and does nothing.
    OnDecreaseAnimationCount();
}

void ActionTaskDialogMsgBoardUI::OnIncreaseAnimationCount() {
    // Without a parent the flag stays false, so no count is returned later that was never taken.
    if (_holdsCount || _parentPanel == nullptr) {
        return;
    }
    _holdsCount = true;
    _parentPanel->OnIncreaseAnimationCount();
}

void ActionTaskDialogMsgBoardUI::OnDecreaseAnimationCount() {
    if (!_holdsCount || _parentPanel == nullptr) {
        return;
    }
    _holdsCount = false;
    _parentPanel->OnDecreaseAnimationCount();
}

void ActionTaskDialogMsgBoardUI::OnDialogEnd() {
    if (_parentPanel != nullptr) {
        _parentPanel->OnDialogEnd();
    }
}

bool ActionTaskDialogMsgBoardUI::IsVisible() const {
    return gameObject().activeSelf();
}

void ActionTaskDialogMsgBoardUI::OnAnimationEvent(const std::string& eventName) {
    if (eventName == LevelUiAnimations::kAnimStart) {
        // Play has usually taken the count by now, and then this adds nothing.
        OnIncreaseAnimationCount();
    } else if (eventName == LevelUiAnimations::kAnimEnd) {
        OnDecreaseAnimationCount();
    } else if (eventName == LevelUiAnimations::kDialogHide) {
        DialogHide();
    } else if (eventName == LevelUiAnimations::kDialogEnd) {
        OnDialogEnd();
    }
}
