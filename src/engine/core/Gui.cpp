/*
 * Queues textured rectangles in the current engine state, in call order; depth is stored for the
 * reader and not sorted here.
 */
#include "engine/core/Gui.h"

#include "engine/core/EngineState.h"

namespace engine {

void Gui::DrawTexture(const glm::vec4& rect, const TextureRef& texture, ScaleMode mode,
                      const glm::vec4& color, int depth) {
    // An empty texture reference queues nothing.
    if (texture) {
        EngineState::Current().gui.draws.push_back({rect, texture, mode, color, depth});
    }
}

const std::vector<Gui::Draw>& Gui::draws() {
    return EngineState::Current().gui.draws;
}

void Gui::Clear() {
    EngineState::Current().gui.draws.clear();
}

}  // namespace engine
