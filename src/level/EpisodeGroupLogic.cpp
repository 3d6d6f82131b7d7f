/*
 * Passes one active state on to every member not yet destroyed.
 */
#include "level/EpisodeGroupLogic.h"

#include "engine/core/GameObject.h"

void EpisodeGroupLogic::Show(bool shown) {
    for (engine::GameObject* member : Members) {
        if (!member->destroyed()) {
            member->SetActive(shown);
        }
    }
}
