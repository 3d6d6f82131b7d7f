/*
 * Draws a grey rounded box and a smaller white one over it, so the grey left showing forms the
 * rim.
 */
#include "engine/assets/Panel.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Shapes.h"

namespace engine {

Sprite Panel::Make(float radius, bool raised) {
    constexpr int kSize = 64;
    Sprite s{Image(kSize, kSize), static_cast<int>(radius) + 4};
    const glm::vec2 c(kSize / 2.0f);
    Shapes::Fill(s.image, Shapes::RoundBox(c, c - 0.5f, radius),
                 glm::vec4(0.78f, 0.78f, 0.8f, 1.0f));
    // Raised, the rim is 1 pixel at the top and 4 at the bottom; otherwise it is 2.5 all round.
    Shapes::Fill(s.image,
                 Shapes::RoundBox(c + glm::vec2(0, raised ? -1.5f : 0), c - 3.0f, radius - 2.0f),
                 glm::vec4(1.0f));
    return s;
}

}  // namespace engine
