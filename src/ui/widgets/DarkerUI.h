// The full-screen darkening used while a task outcome is applied: the triggers "Dark" and
// "Light" on its animator fade a black overlay in and out.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
struct AnimatorController;
class UiImage;
}  // namespace engine

class DarkerUI : public engine::Component {
public:
    // Timed events of the animation: the overlay has become fully dark / clear again.
    static inline const std::string kDarkenedEvent = "Darkened";
    static inline const std::string kLightenedEvent = "Lightened";
    static constexpr float kFadeSeconds = 0.4f;

    // The overlay's state machine: "Clear" -> "Dark" (holds) -> "Light" -> "Clear".
    static std::shared_ptr<const engine::AnimatorController> MakeAnimation();

    // The animator of the overlay; the one on the same object when left empty.
    engine::Animator* Anim = nullptr;
    // The overlay picture whose opacity follows the animation; optional.
    engine::UiImage* Overlay = nullptr;

    void DoDark();
    void DoLight();
    // True between the "Darkened" and the "Lightened" events.
    bool IsDark() const { return _isDark; }
    float Alpha() const { return _alpha; }

    void Awake() override;
    void LateUpdate() override;
    void OnAnimationEvent(const std::string& eventName) override;

private:
    bool _isDark = false;
    float _alpha = 0.0f;
};
