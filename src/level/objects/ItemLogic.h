// An inventory item lying in the street; it can be picked up once per game. The task engine
// gives it the level controller and hides the ones already owned or used up.
#pragma once

#include "level/objects/PickupBaseLogic.h"

namespace engine {
class GameObject;
}

class ItemLogic : public PickupBaseLogic {
public:
    // The item's number in the world's inventory list.
    int ItemIndex = 0;
    // The item's visible parts.
    engine::GameObject* CubeObject = nullptr;
    engine::GameObject* QuadObject = nullptr;

    void Init(LevelContoller* controller) { _controller = controller; }
    // Marks the item taken and hides it.
    void JustHide();

    // The controller comes from the task engine; the item does not search for it.
    void Start() override {}

protected:
    void Collected() override;
    // Without a controller the item could not reach the inventory, so it stays.
    bool CanCollect() const override { return _controller != nullptr; }
};
