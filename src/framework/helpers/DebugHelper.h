// Small aids for looking at layout while developing: rectangles written to the debug log.
#pragma once

#include <glm/vec4.hpp>

class DebugHelper {
public:
    // `rect` is x, y, width, height.
    static void LogRect(const glm::vec4& rect);
};
