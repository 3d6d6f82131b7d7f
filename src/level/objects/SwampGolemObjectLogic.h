// The swamp golem's moving body: catches the hero it runs into.
#pragma once

#include "engine/core/Component.h"

class LevelContoller;

class SwampGolemObjectLogic : public engine::Component {
public:
    void Start() override;
    void OnCollisionEnter(engine::Collider& other) override;

private:
    LevelContoller* _controller = nullptr;
};
