// The wizard Varlok: stands, conjures idly, and casts the spell that clears a road; a move
// asked with animation waits for the spell, whose effect appears shortly before he jumps.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class Animator;
}
class LevelContoller;

class PercWizardOdbolLogic : public engine::Component, public IRequiredRefs {
public:
    // The spell's effect shows this long before the spell ends.
    static constexpr float kEffectBeforeEnd = 0.2f;
    // Length of the spell that a move with animation waits for.
    static constexpr float kMoveSpellTime = 0.6f;

    // Set in the scene; required (ListRequiredRefs).
    LevelContoller* LevelContoller2 = nullptr;
    engine::AudioClipRef AudioMagicDo;
    // Booleans "Standing", "TryWizard", "DoMagic"; made on the object when not set.
    engine::Animator* Anim = nullptr;
    glm::vec4 Color{0.45f, 0.2f, 0.65f, 1.0f};

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void AnimStanding();
    void AnimTryWizard();
    // Starts the spell with the time left on its clock, and plays its sound.
    void AnimDoMagic();
    void PlaceWizardEffect();
    // Without animation the wizard is placed at once; with it, when the spell ends.
    void TryPlaceOnPosition(glm::vec2 pos, float rotation, bool withAnimationAndSound);
    // At (pos.x, current height, pos.y), turned `rotation` degrees about the vertical.
    void PlaceOnPosition(glm::vec2 pos, float rotation);

    bool SpellRunning() const { return _animGoingMagic; }
    bool MoveWaiting() const { return _tryChangePos; }

    void Awake() override;
    void Update() override;

private:
    engine::Animator& Figure();
    void SetPose(bool standing, bool tryWizard, bool doMagic);
    void RunSpell(float dt);

    bool _dressed = false;
    bool _animGoingMagic = false;
    bool _animTryMagicDo = false;
    float _tryTime = 2.0f;
    bool _tryChangePos = false;
    glm::vec2 _pos{0.0f};
    float _rotation = 0.0f;
    bool _withAnimationAndSound = false;
};
