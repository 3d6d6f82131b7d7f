// A spot on the road that shows a tutorial step the first time the hero passes.
#pragma once

#include "engine/core/Component.h"

class LevelContoller;

class TutorialPointLogic : public engine::Component {
public:
    int TutorialNum = 0;

    void OnTutorial();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    LevelContoller* _controller = nullptr;
    bool _activated = false;
};
