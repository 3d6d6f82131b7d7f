// The small pieces every part of the level scene is made of: an object standing on the
// ground, its contact volume, its animator, and the heights flat ground lies at. The level
// builder and the build steps of the kinds share them, so that all stand on one ground.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "level/HeroMan.h"

namespace engine {
class Animator;
struct AnimatorController;
class BoxCollider;
class GameObject;
class Scene;
}  // namespace engine
struct LevelEntry;

class LevelParts {
public:
    // Height of the ground under the heroes; contact volumes reach 2 units above and below it.
    static constexpr float kGround = HeroMan::HeroVertPos;
    static constexpr float kVolumeHeight = 4.0f;

    // How far a kind of flat ground (by mesh) sits below the roads, so pieces that overlap
    // never share a depth and flicker: the lawn lowest, then pavements, water and the kerbs.
    static float GroundLift(const std::string& mesh);
    // An object called `name` under `parent` (none: the scene's root) at `at` on the ground
    // plane, `y` high, showing `mesh` when one is given.
    static engine::GameObject& Make(engine::Scene& scene, const std::string& name,
                                    engine::GameObject* parent, glm::vec2 at,
                                    const std::string& mesh = {}, float y = kGround);
    // A box `size` wide (x and z) and kVolumeHeight high on `obj`, a trigger unless told.
    static engine::BoxCollider& Volume(engine::GameObject& obj, glm::vec2 size,
                                       bool trigger = true);
    // An animator on `obj`, running `states` when given.
    static engine::Animator* Anim(engine::GameObject& obj,
                                  std::shared_ptr<const engine::AnimatorController> states = {});
    // Whether a group entry's episodes hold the episode in play.
    static bool InEpisode(const LevelEntry& group);
};
