// A button in the road: whoever runs over it (hero, ground-tapping enemy, rolling stone)
// opens its doors for their times, or closes the ones it is set to close.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class DoorLogic;
class LevelContoller;

class GroundButtonLogic : public engine::Component {
public:
    DoorLogic* Door1Ref = nullptr;
    DoorLogic* Door2Ref = nullptr;
    DoorLogic* Door3Ref = nullptr;
    // Seconds each door stays open.
    float Door1Times = 0.0f;
    float Door2Times = 0.0f;
    float Door3Times = 0.0f;
    // The button closes that door instead.
    bool Door1OnClose = false;
    bool Door2OnClose = false;
    bool Door3OnClose = false;
    engine::Animator* Anim = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static void Work(DoorLogic* door, float times, bool onClose);

    LevelContoller* _controller = nullptr;
};
