/*
 * Converts between screen pixels and working units. The functions that take a size and insets do
 * the maths, and the lower-case ones feed them the current Screen. Sizes are raised to at least
 * one pixel first, which keeps the scale above zero and the divisions by it valid.
 */
#include "engine/core/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

glm::vec2 Usable(glm::vec2 size) {
    return glm::max(size, glm::vec2(1.0f));
}

// The safe area's size in pixels; insets larger than the screen leave one pixel.
glm::vec2 SafeSize(glm::vec2 size, const Screen::Insets& safe) {
    const glm::vec2 s = Usable(size);
    return glm::max(s - glm::vec2(safe.left + safe.right, safe.top + safe.bottom), glm::vec2(1.0f));
}

glm::vec2 CurrentSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

// The tighter direction decides. For 1080 x 2400 without insets, 1080 / 768 = 1.406 and 2400 /
// 1280 = 1.875, so the scale is 1.406 and Extent gives 768 x 1706.7.
float ScreenLayout::Scale(glm::vec2 size, const Screen::Insets& safe) {
    const glm::vec2 room = SafeSize(size, safe);
    return std::min(room.x / kWorkingWidth, room.y / kWorkingHeight);
}

glm::vec2 ScreenLayout::Extent(glm::vec2 size, const Screen::Insets& safe) {
    return Usable(size) / Scale(size, safe);
}

glm::vec4 ScreenLayout::SafeBox(glm::vec2 size, const Screen::Insets& safe) {
    const float scale = Scale(size, safe);
    return {glm::vec2(safe.left, safe.top) / scale, SafeSize(size, safe) / scale};
}

float ScreenLayout::scale() {
    return Scale(CurrentSize(), Screen::safeArea());
}

glm::vec2 ScreenLayout::extent() {
    return Extent(CurrentSize(), Screen::safeArea());
}

glm::vec4 ScreenLayout::safeBox() {
    return SafeBox(CurrentSize(), Screen::safeArea());
}

// The y flip happens in pixels, before scaling here and after scaling in ToPixels, which makes the
// two inverses.
glm::vec2 ScreenLayout::ToCanvas(glm::vec2 pixels) {
    return glm::vec2(pixels.x, CurrentSize().y - pixels.y) / scale();
}

glm::vec2 ScreenLayout::ToPixels(glm::vec2 canvas) {
    const glm::vec2 p = canvas * scale();
    return {p.x, CurrentSize().y - p.y};
}

float ScreenLayout::VerticalFieldOfView(float designedDegrees, float aspect) {
    const float designed = kWorkingWidth / kWorkingHeight;
    if (aspect <= 0.0f || aspect >= designed) {
        return designedDegrees;
    }
    // The horizontal half-angle's tangent is the vertical one times the aspect, so dividing by the
    // aspect holds the sides fixed. Designed 60 degrees at aspect 0.45: tan 30 = 0.577, times 0.6
    // / 0.45 = 0.770, giving about 75.2 degrees.
    const float half = std::tan(glm::radians(designedDegrees) * 0.5f);
    return glm::degrees(2.0f * std::atan(half * designed / aspect));
}

glm::ivec2 ScreenLayout::DefaultWindowSize(int monitorWidth, int monitorHeight) {
    if (monitorWidth <= 0 || monitorHeight <= 0) {
        return {450, 750};
    }
    const float aspect = kWorkingWidth / kWorkingHeight;
    // A 1920 x 1080 monitor gives height 864 and width 518.4, within the limit of 1728, so the
    // window is 518 x 864.
    float height = 0.8f * static_cast<float>(monitorHeight);
    float width = height * aspect;
    const float maxWidth = 0.9f * static_cast<float>(monitorWidth);
    if (width > maxWidth) {
        width = maxWidth;
        height = width / aspect;
    }
    return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

}  // namespace engine
