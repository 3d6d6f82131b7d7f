/*
 * Converts engine points in two steps: y is flipped against the current screen height, then the
 * result is divided by a scale read anew from ScreenLayout on each conversion and stored in the
 * framework state. At height 1920 and scale 1.5, (300, 1620) becomes (300, 300), then (200, 200).
 */
#include "framework/helpers/DisplayHelper.h"

#include "engine/core/Screen.h"
#include "engine/core/ScreenLayout.h"
#include "framework/FrameworkState.h"

float& DisplayHelper::ScreenScale() {
    return FrameworkState::Current().display.screenScale;
}

void DisplayHelper::UpdateScreenSacle() {
    ScreenScale() = engine::ScreenLayout::scale();
}

float DisplayHelper::Scale() {
    // Taken afresh: the window may have been resized since a scene computed it.
    UpdateScreenSacle();
    return ScreenScale();
}

glm::vec2 DisplayHelper::EngineToNormalCoord(glm::vec2 position) {
    return {position.x, static_cast<float>(engine::Screen::height()) - position.y};
}

glm::vec3 DisplayHelper::EngineToNormalCoord(glm::vec3 position) {
    return {EngineToNormalCoord(glm::vec2(position)), position.z};
}

glm::vec2 DisplayHelper::EngineToScreenCoord(glm::vec2 position) {
    return EngineToNormalCoord(position) / Scale();
}

glm::vec3 DisplayHelper::EngineToScreenCoord(glm::vec3 position) {
    return EngineToNormalCoord(position) / Scale();
}
