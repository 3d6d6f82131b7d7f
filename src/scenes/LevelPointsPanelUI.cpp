#include "scenes/LevelPointsPanelUI.h"

#include "engine/core/UiRect.h"

void LevelPointsPanelUI::Init() {
    const engine::UiRect* point = PointLevel[0];
    if (CurrentPoint == nullptr || point == nullptr) {
        return;
    }
    CurrentPoint->position = point->position + (point->size - CurrentPoint->size) * 0.5f;
}
