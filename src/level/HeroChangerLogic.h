// A hero changer: a marked spot where the controlled hero can hand control to the other
// hero; while a hero stands on it the neighbouring checkpoint's exit is closed.
#pragma once

#include "engine/core/Component.h"
#include "level/LevelCheckpointDirection.h"
#include "state/HeroTypes.h"

namespace engine {
class Animator;
}
class LevelContoller;
class StopLogic;

class HeroChangerLogic : public engine::Component {
public:
    bool Active = true;
    // Exits given to a hero left on this changer.
    bool CanMoveUp = false;
    bool CanMoveRight = false;
    bool CanMoveDown = false;
    bool CanMoveLeft = false;
    StopLogic* CheckpointRef1 = nullptr;
    LevelCheckpointDirection CheckpointDirClose = LevelCheckpointDirection::Up;
    // The checkpoint is active only while a hero stands on the changer.
    bool DiactivatePoint = false;

    void Init(LevelContoller* controller);
    void ActivateChanger();
    void OpenDoor();
    void CloseDoor();
    void HeroOnChanger(HeroTypes heroNum);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    void RunEntry(engine::Collider& other);

    engine::Animator* _anim = nullptr;
    LevelContoller* _controller = nullptr;
    bool _onUpdateAccess = true;
};
