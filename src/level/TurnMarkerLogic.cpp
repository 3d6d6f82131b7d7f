/*
 * Each LateUpdate works out afresh where the hero's wished turn will happen and moves the arrow
 * there or hides it. TurnCheckpoint searches from the values passed in and the checkpoints
 * gathered by Start, so it keeps nothing between frames. Place alone touches the arrow, and a null
 * checkpoint hides it.
 */
#include "level/TurnMarkerLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/StopLogic.h"
#include "level/objects/LevelObjectHelpers.h"
#include "state/RuvaLife.h"

namespace {

bool Opens(const StopLogic& stop, HeroMoveDirection dir) {
    return ExitOpen(dir, stop.CanMoveUp, stop.CanMoveRight, stop.CanMoveDown, stop.CanMoveLeft);
}

glm::vec2 Ground(const StopLogic& stop) {
    const glm::vec3 pos = stop.transform().position();
    return {pos.x, pos.z};
}

}  // namespace

const StopLogic* TurnMarkerLogic::TurnCheckpoint(glm::vec2 from, HeroMoveDirection travel,
                                                 HeroMoveDirection wanted,
                                                 const std::vector<StopLogic*>& stops) {
    const glm::vec2 ahead = GroundStep(travel);
    const glm::vec2 side = GroundStep(wanted);
    // Idle, the same way, or straight back: nothing waits for a checkpoint.
    if (ahead == glm::vec2(0.0f) || side == glm::vec2(0.0f) || side == ahead || side == -ahead) {
        return nullptr;
    }
    std::vector<std::pair<float, const StopLogic*>> onLine;
    for (const StopLogic* stop : stops) {
        const glm::vec2 to = Ground(*stop) - from;
        const float along = glm::dot(to, ahead);
        // (ahead.y, -ahead.x) is ahead turned by a quarter, so this dot product gives the distance
        // off the hero's line.
        const float across = std::abs(glm::dot(to, glm::vec2(ahead.y, -ahead.x)));
        if (stop->IsActive && along > 0.0f && across <= kLaneHalfWidth) {
            onLine.emplace_back(along, stop);
        }
    }
    std::sort(onLine.begin(), onLine.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : onLine) {
        // The wished exit is tested before the way ahead, since a checkpoint closed ahead can
        // still be the one to turn at. With stops 4 and 9 units on, the nearer open ahead alone
        // and the farther open the wished way, the answer is the one at 9; if the nearer opens
        // neither way, the search ends with null.
        if (Opens(*entry.second, wanted)) {
            return entry.second;
        }
        if (!Opens(*entry.second, travel)) {
            return nullptr;
        }
    }
    return nullptr;
}

void TurnMarkerLogic::Start() {
    _stops = scene().FindObjectsOfType<StopLogic>(true);
}

void TurnMarkerLogic::LateUpdate() {
    const HeroMan* hero = Level != nullptr ? Level->Hero() : nullptr;
    if (hero == nullptr || RuvaLife::ControlType() != RuvaLife::ControlTypes::Dynamic) {
        Place(nullptr, HeroMoveDirection::Idle);
        return;
    }
    const glm::vec3 pos = hero->transform().position();
    Place(TurnCheckpoint({pos.x, pos.z}, hero->LastMoveDir(), hero->MoveDirection, _stops),
          hero->MoveDirection);
}

void TurnMarkerLogic::Place(const StopLogic* at, HeroMoveDirection wanted) {
    if (Arrow == nullptr) {
        return;
    }
    Arrow->SetActive(at != nullptr);
    if (at == nullptr) {
        return;
    }
    const glm::vec2 ground = Ground(*at);
    engine::Transform& arrow = Arrow->transform();
    // The checkpoint gives x and z alone; the arrow keeps its own height.
    arrow.SetPosition({ground.x, arrow.position().y, ground.y});
    arrow.SetRotation(LevelObjectHelpers::Facing(wanted));
}
