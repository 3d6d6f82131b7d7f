/*
 * Makes the common parts of level objects: a placed object with an optional mesh, a collider and
 * an animator. The builders call `Make` first and then add the rest to the object it returns.
 */
#include "app/level/LevelParts.h"

#include <map>
#include <utility>

#include "art/GroundLayers.h"
#include "engine/core/Animator.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Scene.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"

using engine::GameObject;

float LevelParts::GroundLift(const std::string& mesh) {
    return GroundLayers::Lift(mesh);
}

GameObject& LevelParts::Make(engine::Scene& scene, const std::string& name, GameObject* parent,
                             glm::vec2 at, const std::string& mesh, float y) {
    GameObject& obj = scene.CreateObject(name, parent != nullptr ? &parent->transform() : nullptr);
    // The position is local to the parent, and the second number of `at` becomes z: (3, 5) at
    // height 1 is placed at (3, 1, 5).
    obj.transform().SetLocalPosition({at.x, y, at.y});
    if (!mesh.empty()) {
        obj.AddComponent<engine::MeshRenderer>().mesh = mesh;
    }
    return obj;
}

engine::BoxCollider& LevelParts::Volume(GameObject& obj, glm::vec2 size, bool trigger) {
    auto& box = obj.AddComponent<engine::BoxCollider>();
    box.size = {size.x, kVolumeHeight, size.y};
    box.isTrigger = trigger;
    return box;
}

engine::Animator* LevelParts::Anim(GameObject& obj,
                                   std::shared_ptr<const engine::AnimatorController> states) {
    auto& anim = obj.AddComponent<engine::Animator>();
    // Without states the animator is still added, so callers get a usable pointer.
    if (states != nullptr) {
        anim.SetController(std::move(states));
    }
    return &anim;
}

// An empty list matches no episode and gives false.
bool LevelParts::InEpisode(const LevelEntry& group) {
    for (const auto& episode : group.fields["episodes"]) {
        if (episode.get<int>() == RuvaLife::UserState().EpisodeNum) {
            return true;
        }
    }
    return false;
}
