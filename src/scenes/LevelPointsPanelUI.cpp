/*
 * Places the marker at the centre of the first level point by adding half the size difference: a
 * 60-wide point and a 40-wide marker give an offset of 10.
 */
#include "scenes/LevelPointsPanelUI.h"

#include "engine/core/UiRect.h"
#include "framework/scene/RequiredRefs.h"

void LevelPointsPanelUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(CurrentPoint, "CurrentPoint");
}

void LevelPointsPanelUI::Init() {
    const engine::UiRect* point = PointLevel[0];
    if (point == nullptr) {
        return;
    }
    CurrentPoint->position = point->position + (point->size - CurrentPoint->size) * 0.5f;
}
