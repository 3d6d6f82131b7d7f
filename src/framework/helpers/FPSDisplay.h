// Shows the frames per second, averaged over half a second, on the text label of its object.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/UiText.h"

class FPSDisplay : public engine::Component {
public:
    void Start() override;
    void Update() override;

    glm::vec4 Color{0.0f, 0.0f, 0.5f, 1.0f};
    float updateInterval = 0.5f;

private:
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    engine::UiText* _guiText = nullptr;
};
