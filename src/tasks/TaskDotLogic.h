// A task point in the streets: when a hero stops on it (or runs onto it, for points that
// stop him) it hands its task to the level; while highlighted it shows a floating arrow.
#pragma once

#include "engine/core/Component.h"
#include "tasks/HeroLookDirectionOnDialog.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine
class LevelContoller;

class TaskDotLogic : public engine::Component {
public:
    // Set per point in the scene.
    int TaskIndexNum = 0;
    bool CanReactionInHeroMove = false;
    HeroLookDirectionOnDialog LookDirection = HeroLookDirectionOnDialog::None;
    engine::Animator* Anim = nullptr;
    engine::GameObject* ArrowModel = nullptr;
    engine::GameObject* ArrowShadow = nullptr;

    void Init(LevelContoller* controller, bool isActive, bool isHightLight);
    bool Active() const { return _active; }
    // Only the flag; the highlight is refreshed by the TaskHighLight that follows.
    void TaskSetEnable(bool enable) { _active = enable; }
    void SetHightLight(bool enable);
    // Back to the highlight the task wants (after the task panel went away).
    void ShowHightLight();
    void HideHightLight();
    void HightLight(bool enable);
    bool IsHightLighted() const { return _isHightLighted; }
    void HeroStopOnThisTask();
    void OnTouchDo(engine::Collider& other);

    void OnTriggerEnter(engine::Collider& other) override { OnTouchDo(other); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    LevelContoller* _controller = nullptr;
    bool _active = false;
    bool _isHightLighted = false;
    // False from the moment the point fired until a hero leaves it.
    bool _onUpdateAccess = true;
};
