// A stone release point that sends a rolling stone down its corridor at a fixed interval,
// or, with the direction Idle, a catcher where stones sink into the ground.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "level/HeroMoveDirection.h"

namespace engine {
class GameObject;
}
class LevelContoller;

class RollstoneStarterLogic : public engine::Component {
public:
    // Distance ahead of the starter where a new stone appears.
    static constexpr float StoneAhead = 0.3f;

    // Seconds before the first count starts.
    float PreStartTime = 0.0f;
    // Seconds between stones.
    float TimeStart = 6.0f;
    // Idle makes this a catcher.
    HeroMoveDirection RollDir = HeroMoveDirection::Idle;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Release();

    bool _preStartDoing = true;
    float _preStartTime = 0.0f;
    bool _rolled = false;
    engine::GameObject* _parentCubePlacer = nullptr;
    // The template's path, empty when no stone template is registered.
    std::string _rollStone;
    LevelContoller* _controller = nullptr;
    float _rollTime = 0.0f;
};
