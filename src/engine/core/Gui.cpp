#include "engine/core/Gui.h"

namespace engine {

void Gui::DrawTexture(const glm::vec4& rect, const TextureRef& texture, ScaleMode mode,
                      const glm::vec4& color, int depth) {
    if (texture) {
        _draws.push_back({rect, texture, mode, color, depth});
    }
}

}  // namespace engine
