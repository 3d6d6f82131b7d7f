/*
 * Takes an item out of play, by a hero's touch or directly through JustHide.
 */
#include "level/objects/ItemLogic.h"

#include <initializer_list>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void ItemLogic::JustHide() {
    // Makes the base class ignore any later contact with the hidden item.
    _isCollected = true;
    for (engine::GameObject* part : {CubeObject, QuadObject}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    if (Anim != nullptr) {
        Anim->gameObject().SetActive(false);
    }
}

void ItemLogic::Collected() {
    // Needs no null test, since OnTriggerEnter gets here only after CanCollect has found a
    // controller.
    _controller->OnItemCollected(ItemIndex, transform().position());
    LevelObjectHelpers::Trigger(Anim, "Float");
}
