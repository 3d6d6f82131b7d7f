/*
 * Draws a rimmed shape as two fills, the larger ink one underneath.
 */
#include "art/IconCanvas.h"

#include "art/Palette.h"

namespace art {

void IconCanvas::Inked(const engine::Shape& shape, const glm::vec4& color, float rim) {
    Fill(engine::Shapes::Grow(shape, rim), palette::kInk);
    Fill(shape, color);
}

}  // namespace art
