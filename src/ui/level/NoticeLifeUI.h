// Lets a notice over the play area ("Quest completed!", "The exit is open!") leave by
// itself: each time it is shown it pops in, stays a short while, then rises and fades out,
// and `OnGone` hides it. A tap may hide it earlier through its own button.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

class NoticeLifeUI : public engine::Component {
public:
    static constexpr float kPopIn = 0.25f;
    static constexpr float kStay = 2.5f;
    static constexpr float kLeave = 0.5f;
    // How far the notice rises as it leaves, in working-size units.
    static constexpr float kRise = 60.0f;

    // Hides the notice once it has left; deactivates its object when empty.
    std::function<void()> OnGone;

    // Seconds since the notice was last shown.
    float age() const { return _age; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show(float alpha, float rise);

    engine::UiRect* _rect = nullptr;
    glm::vec2 _base{0.0f};
    std::vector<std::pair<engine::UiImage*, float>> _images;  // with their own opacity
    float _age = 0.0f;
};
