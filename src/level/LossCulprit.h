// What caught the hero when a round is lost: the nearest hazard beside him (a patrol, the
// swamp golem, a trap, a rolling stone, a fire), named by a text, so the lose panel
// can say it and the camera can show it.
#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

struct LossCulprit {
    // Hazards farther from the hero than this (ground units) did not catch him.
    static constexpr float kReach = 8.0f;

    // The key of its name among the texts.
    std::string text;
    glm::vec3 at{0.0f};

    // The nearest active hazard within kReach of `hero`, or nothing.
    static std::optional<LossCulprit> Find(const engine::Scene& scene, glm::vec3 hero);
};
