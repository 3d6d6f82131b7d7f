// The maze as the walkthrough bot reads it from the level scene: the active checkpoints with
// their open exits, and the way with the fewest checkpoints from a hero to a goal.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "level/HeroMoveDirection.h"
#include "level/data/LevelKind.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

class AutoplayMaze {
public:
    // Exits in the order up, right, down, left.
    using Exits = std::array<bool, 4>;

    // Where a scene object stands on the ground plane (x and z).
    static glm::vec2 GroundOf(const engine::Component& component);

    struct Node {
        std::string name;
        glm::vec2 at{0.0f};  // x and z on the ground plane
        Exits exits{};
        // A jump pad: it throws every hero on in its one exit, and nobody stands on it.
        bool pad = false;
    };

    // Where the bot wants a hero: standing at `at`, or, with `runOver`, only running across it
    // (street items, hero changers, task points that stop a running hero).
    struct Goal {
        glm::vec2 at{0.0f};
        bool runOver = false;
    };

    struct Route {
        bool found = false;
        // The first way to run; Idle when the hero is already at the goal.
        HeroMoveDirection first = HeroMoveDirection::Idle;
        // The checkpoints passed, the last one where the route ends.
        std::vector<int> nodes;
    };

    // Every active checkpoint of the scene that a hero would touch, and the active jump pads:
    // each way a level kind declares, read once, in the order of the kinds.
    static AutoplayMaze Read(engine::Scene& scene);
    static AutoplayMaze FromNodes(std::vector<Node> nodes);

    const std::vector<Node>& nodes() const { return _nodes; }
    // The checkpoint whose volume holds a hero standing at `at`, or -1.
    int NodeAt(glm::vec2 at) const;
    // The checkpoint a hero running from `from` in `dir` meets first (never `skip`), or -1.
    int Next(glm::vec2 from, HeroMoveDirection dir, int skip) const;
    // The way from a hero standing at `from` (inside checkpoint `fromNode`, or -1) who may
    // start off along `exits`; a way that runs past none of the `avoid` places when there is
    // one (where heroes were lost before).
    Route Find(glm::vec2 from, int fromNode, const Exits& exits, const Goal& goal,
               const std::vector<glm::vec2>& avoid = {}) const;
    // "checkpoint c12 at (4, -20)" or "(4, -20)" when no checkpoint is there.
    std::string Describe(glm::vec2 at) const;

    static HeroMoveDirection DirectionOf(std::size_t exitIndex);

private:
    // Adds the scene's active objects of `way` to `nodes`: checkpoints or jump pads.
    static void ReadWay(engine::Scene& scene, LevelKind::Way way, std::vector<Node>& nodes);
    static void ReadCheckpoints(engine::Scene& scene, std::vector<Node>& nodes);
    static void ReadPads(engine::Scene& scene, std::vector<Node>& nodes);
    Route Search(glm::vec2 from, int fromNode, const Exits& exits, const Goal& goal,
                 const std::vector<glm::vec2>& avoid) const;
    bool AtGoal(glm::vec2 at, const Goal& goal) const;
    // Whether a run from `from` to `to` passes over `at`.
    static bool Crosses(glm::vec2 from, glm::vec2 to, glm::vec2 at);

    std::vector<Node> _nodes;
};
