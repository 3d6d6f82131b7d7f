// A spot on the road that shows a tutorial step the first time the hero passes.
#pragma once

#include "engine/core/Component.h"

class LevelContoller;

class TutorialPointLogic : public engine::Component {
public:
    int TutorialNum = 0;

    void OnTutorial();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override { TryShow(other); }
    void OnTriggerStay(engine::Collider& other) override { TryShow(other); }

private:
    // A hint waits while the round is paused (the intro card is up), so the two never overlap.
    void TryShow(engine::Collider& other);

    LevelContoller* _controller = nullptr;
    bool _activated = false;
};
