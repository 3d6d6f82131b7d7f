/*
 * Searches the scene once per hazard type, and the five searches share one best match and one best
 * distance, so the result is the nearest hazard of all the types and not the first type that
 * matches. The caller gets a copy of the texts and the position, with no link to the hazard
 * object.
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

// Leaves height out: a hazard at (3, 10, 4) is 5 units from a hero at the origin.
float GroundDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Keeps `best` the nearest of the hazards of type T within reach.
template <class T>
void Consider(const engine::Scene& scene, glm::vec3 hero, const char* en, const char* ru,
              std::optional<LossCulprit>& best, float& bestDistance) {
    for (const T* hazard : scene.FindObjectsOfType<T>()) {
        const glm::vec3 at = hazard->transform().position();
        const float distance = GroundDistance(at, hero);
        // The strict comparison keeps the earlier find on a tie, so a patrol and a trap both 5
        // units away give the patrol.
        if (distance <= LossCulprit::kReach && distance < bestDistance) {
            bestDistance = distance;
            best = LossCulprit{en, ru, at};
        }
    }
}

}  // namespace

std::optional<LossCulprit> LossCulprit::Find(const engine::Scene& scene, glm::vec3 hero) {
    std::optional<LossCulprit> best;
    // Starts beyond the reach, at 9, so that a hazard at exactly 8 still passes the strict
    // comparison in Consider.
    float bestDistance = kReach + 1.0f;
    Consider<EnemyRunLogic>(scene, hero, "caught by a patrol", "пойман патрулём", best,
                            bestDistance);
    Consider<SwampGolemObjectLogic>(scene, hero, "caught by the swamp golem",
                                    "пойман болотным големом", best, bestDistance);
    Consider<TrapHlopLogic>(scene, hero, "caught in a trap", "попался в капкан", best,
                            bestDistance);
    Consider<RollstoneLogic>(scene, hero, "hit by a rolling stone", "сбит катящимся камнем", best,
                             bestDistance);
    Consider<StaticFireLogic>(scene, hero, "burnt by the campfire", "обжёгся о костёр", best,
                              bestDistance);
    return best;
}
