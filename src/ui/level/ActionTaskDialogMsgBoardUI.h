// One message board of the dialog window: the speaker's portrait and name and the message,
// the portrait on the side its speaker keeps through the dialog.
// Its animations (appear, float away, last float away) hold the window's tap gate while they
// play and call the window back from their timed events.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class Animator;
class UiImage;
class UiText;
}  // namespace engine
class ActionTaskDialogUI;

class ActionTaskDialogMsgBoardUI : public engine::Component, public IRequiredRefs {
public:
    engine::UiImage* PicImg = nullptr;
    engine::UiText* Message = nullptr;
    engine::UiText* PercName = nullptr;
    engine::Animator* Anim = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void SetParentPanel(ActionTaskDialogUI* parent) { _parentPanel = parent; }
    void Init(const std::string& percName, const std::string& msg, const std::string& percSprite);
    // Puts the portrait on the left or the right, the name and message beside it (the board
    // is built with the portrait on the left).
    void PlacePortrait(bool left);
    void DialogShow();
    void DialogFloat();
    void DialogFloatEnd();
    void DialogJustHide();
    void DialogHide();
    void OnIncreaseAnimationCount();
    void OnDecreaseAnimationCount();
    void OnDialogEnd();
    bool IsVisible() const;
    // Drops the gate this board holds without giving it back (the window starts a new count).
    void ForgetAnimationCount() { _holdsCount = false; }

    void OnAnimationEvent(const std::string& eventName) override;
    // A board hidden in the middle of an animation gives back the gate it held.
    void OnDisable() override { OnDecreaseAnimationCount(); }

private:
    void Play(const char* trigger);

    ActionTaskDialogUI* _parentPanel = nullptr;
    bool _portraitLeft = true;
    // This board holds one count of the window's gate; a board never holds more than one,
    // so the gate opens again whichever way its animation ends.
    bool _holdsCount = false;
};
