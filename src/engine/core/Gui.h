// Immediate-mode drawing over the screen: components queue textured rectangles from OnGUI
// each frame into the engine state; the renderer draws the queue (lower depth on top) and
// the loop clears it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Texture.h"

namespace engine {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

class Gui {
public:
    struct Draw {
        glm::vec4 rect;  // x, y, width, height in pixels, origin top-left
        TextureRef texture;
        ScaleMode mode;
        glm::vec4 color;
        int depth;
    };

    static void DrawTexture(const glm::vec4& rect, const TextureRef& texture,
                            ScaleMode mode = ScaleMode::StretchToFill,
                            const glm::vec4& color = glm::vec4(1.0f), int depth = 0);
    static const std::vector<Draw>& draws();
    static void Clear();
};

}  // namespace engine
