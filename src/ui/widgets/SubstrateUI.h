// The dark backdrop behind every modal panel: shown at opacity 0, it fades in to the alpha of
// its colour; hiding is immediate.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

class SubstrateUI : public engine::Component {
public:
    // The full-screen image that is tinted; the image on the same object when left empty.
    engine::UiImage* Img = nullptr;
    glm::vec4 Color{0.0f, 0.0f, 0.0f, 0.7f};
    // Opacity gained per second while fading in.
    float SpeedAlpha = 2.0f;

    void Show();
    void Hide();
    float CurrentAlpha() const { return _currAlpha; }
    bool IsFading() const { return _showAnimGoing; }

    void Awake() override;
    void Update() override;

private:
    void ApplyAlpha();

    static constexpr float _alphaMin = 0.0f;
    float _alphaMax = 0.7f;
    float _currAlpha = _alphaMin;
    bool _showAnimGoing = false;
};
