// The kinds of pixels a frame shades, from the cheapest shader of each: what the benchmark's
// pixel floor draws and what a coverage measurement sorts every pixel of a frame into.
#pragma once

#include <array>
#include <string_view>

namespace engine {

enum class DrawKind {
    Clear,         // left at the clear colour
    ColourDepth,   // interpolated colour, depth tested: the models and the ground
    Flat,          // one colour, unblended: the sky beside the ground, flat panels
    FlatBlend,     // one colour blended: shadows, see-through models, flat panels
    Texture,       // a picture, unblended
    TextureBlend,  // a picture blended: the interface, captions, pictures in the world
};

constexpr std::size_t kDrawKinds = 6;
constexpr std::array<std::string_view, kDrawKinds> kDrawKindNames = {
    "clear", "colour-depth", "flat", "flat-blend", "texture", "texture-blend"};

// Tags the pixels the draws that follow write with `kind` (in the stencil buffer, where a
// coverage measurement has one and tests it; otherwise it changes nothing).
void MarkDrawKind(DrawKind kind);

}  // namespace engine
