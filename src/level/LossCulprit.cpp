/*
 * Runs over the scene once per hazard type and carries one running best result through all the
 * passes. Find holds the best match and its distance, and Consider replaces both when it meets a
 * nearer hazard. Heights are left out, so distance is measured on the ground plane.
 */
#include "level/LossCulprit.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "level/objects/EnemyRunLogic.h"
#include "level/objects/RollstoneLogic.h"
#include "level/objects/StaticFireLogic.h"
#include "level/objects/SwampGolemObjectLogic.h"
#include "level/objects/TrapHlopLogic.h"

namespace {

float GroundDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Keeps `best` the nearest of the hazards of type T within reach.
template <class T>
void Consider(const engine::Scene& scene, glm::vec3 hero, const char* text,
              std::optional<LossCulprit>& best, float& bestDistance) {
    for (const T* hazard : scene.FindObjectsOfType<T>()) {
        const glm::vec3 at = hazard->transform().position();
        const float distance = GroundDistance(at, hero);
        // The strict comparison means that of two equally near hazards the one met first stays.
        if (distance <= LossCulprit::kReach && distance < bestDistance) {
            bestDistance = distance;
            best = LossCulprit{text, at};
        }
    }
}

}  // namespace

std::optional<LossCulprit> LossCulprit::Find(const engine::Scene& scene, glm::vec3 hero) {
    std::optional<LossCulprit> best;
    // Starting beyond kReach (9 against 8) lets a hazard at exactly 8 units still win the first
    // comparison.
    float bestDistance = kReach + 1.0f;
    Consider<EnemyRunLogic>(scene, hero, "lose.culprit_patrol", best, bestDistance);
    Consider<SwampGolemObjectLogic>(scene, hero, "lose.culprit_golem", best, bestDistance);
    Consider<TrapHlopLogic>(scene, hero, "lose.culprit_trap", best, bestDistance);
    Consider<RollstoneLogic>(scene, hero, "lose.culprit_rollstone", best, bestDistance);
    Consider<StaticFireLogic>(scene, hero, "lose.culprit_fire", best, bestDistance);
    return best;
}
