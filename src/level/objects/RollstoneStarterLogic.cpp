/*
 * Plays one of two roles, fixed in Start by RollDir. With a real direction, Update waits out
 * PreStartTime and then calls Release each time TimeStart has passed; with Idle, Update does
 * nothing and the trigger tells arriving stones to stop.
 */
#include "level/objects/RollstoneStarterLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "level/LevelPrefabs.h"
#include "level/objects/LevelObjectHelpers.h"
#include "level/objects/RollstoneLogic.h"

namespace {

// Where a new stone appears, relative to the starter, for each direction (x, z).
glm::vec2 AheadOffset(HeroMoveDirection dir) {
    return GroundStep(dir) * RollstoneStarterLogic::StoneAhead;
}

}  // namespace

void RollstoneStarterLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
    _rolled = RollDir != HeroMoveDirection::Idle;
    if (!_rolled) {
        return;
    }
    if (engine::PrefabRegistry::Has(LevelPrefabs::kRollStone)) {
        _rollStone = LevelPrefabs::kRollStone;
    }
    _parentCubePlacer = scene().Find("Enemies");
}

void RollstoneStarterLogic::Update() {
    if (!_rolled || LevelObjectHelpers::IsNotUpdating(_controller)) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (_preStartDoing) {
        _preStartTime += dt;
        // The frame that ends the wait also returns, so the first count begins on the next one.
        // With the defaults of 0 and 6, the first stone comes after about 6 s, not at once.
        _preStartDoing = _preStartTime < PreStartTime;
        return;
    }
    _rollTime += dt;
    if (_rollTime >= TimeStart) {
        _rollTime = 0.0f;
        Release();
    }
}

void RollstoneStarterLogic::Release() {
    if (_rollStone.empty()) {
        return;
    }
    // The holder was looked up once in Start and may have been destroyed since; the stone is then
    // created without a parent.
    engine::Transform* parent = _parentCubePlacer != nullptr && !_parentCubePlacer->destroyed()
                                    ? &_parentCubePlacer->transform()
                                    : nullptr;
    engine::GameObject* stone =
        scene().Instantiate(_rollStone, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
    if (stone == nullptr) {
        return;
    }
    const glm::vec3 at = transform().position();
    const glm::vec2 ahead = AheadOffset(RollDir);
    stone->transform().SetLocalPosition({at.x + ahead.x, 0.0f, at.z + ahead.y});
    if (auto* logic = stone->GetComponent<RollstoneLogic>()) {
        // Without this call the stone's direction stays zero, and it would spin on the spot once
        // its wait ends.
        logic->SetDirection(RollDir);
    }
}

void RollstoneStarterLogic::OnTriggerEnter(engine::Collider& other) {
    // A releasing starter ignores stones, so its trigger cannot stop the one it has just placed
    // 0.3 ahead of itself.
    if (_rolled) {
        return;
    }
    if (auto* stone = other.gameObject().GetComponent<RollstoneLogic>()) {
        stone->Stopped();
    }
}
