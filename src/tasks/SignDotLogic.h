// A sign in the streets: its picture pops up while a hero stands at it and goes away when
// he leaves; the picture follows the language, or an alternative one set by the story.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class LevelContoller;

class SignDotLogic : public engine::Component, public IRequiredRefs {
public:
    // Set per point in the scene; the level builder puts the text of this number on its board.
    int SignIndexNum = 0;
    engine::SpriteRenderer* SpriteRender = nullptr;
    std::string SpriteRu;
    std::string SpriteEn;
    std::string SpriteForCode;
    engine::GameObject* AnimObject = nullptr;
    // Booleans "Show", "Hide".
    engine::Animator* Anim = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(LevelContoller* controller, bool isActive);
    bool Active() const { return _active; }
    void ChangeForCode();
    void TaskSetEnable(bool enable) { _active = enable; }
    void HeroStopOnThisTask() { SignShow(); }
    void SignShow();
    void SignHide();
    void OnTouchDo(engine::Collider& other);

    void OnTriggerEnter(engine::Collider& other) override { OnTouchDo(other); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    LevelContoller* _controller = nullptr;
    bool _active = false;
    bool _onUpdateAccess = true;
};
