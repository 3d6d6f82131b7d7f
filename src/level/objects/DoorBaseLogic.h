// What every door shares: up to two checkpoint links whose exits follow the door, opening
// when it opens and closing when it closes, and the animations that show it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "level/LevelCheckpointDirection.h"

namespace engine {
class Animator;
}
class LevelContoller;
class StopLogic;

class DoorBaseLogic : public engine::Component {
public:
    // Link 1: the checkpoint, its exit that the door governs, that exit's value while the
    // door is open (the opposite while closed), and whether the checkpoint is switched off
    // while the door is open.
    StopLogic* CheckpointRef1 = nullptr;
    LevelCheckpointDirection Checkpoint1DirOpen = LevelCheckpointDirection::Up;
    bool Checkpoint1StateOpen = true;
    bool DiactivatePoint1 = false;
    // Link 2, the same.
    StopLogic* CheckpointRef2 = nullptr;
    LevelCheckpointDirection Checkpoint2DirOpen = LevelCheckpointDirection::Up;
    bool Checkpoint2StateOpen = true;
    bool DiactivatePoint2 = false;

    engine::Animator* Anim = nullptr;

    bool IsOpen() const { return _isOpen; }

    void Start() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

protected:
    // Sets the door's state, plays `animTrigger` and brings both links in line.
    void SetOpen(bool open, const std::string& animTrigger);

    LevelContoller* _controller = nullptr;

private:
    static void ApplyLink(StopLogic* checkpoint, LevelCheckpointDirection dir, bool stateOpen,
                          bool deactivate, bool open);

    bool _isOpen = false;
};
