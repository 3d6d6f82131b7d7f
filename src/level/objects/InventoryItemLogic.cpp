/*
 * Sets the sprite if there is a picture; the object's removal is scheduled in either case.
 */
#include "level/objects/InventoryItemLogic.h"

#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"

void InventoryItemLogic::Init(glm::vec3 /*pos*/, const std::string& picSprite) {
    if (Pic != nullptr) {
        Pic->sprite = picSprite;
    }
    scene().Destroy(gameObject(), ShowSeconds);
}
