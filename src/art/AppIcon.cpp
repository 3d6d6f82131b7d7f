#include "art/AppIcon.h"

#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Shapes.h"

using engine::Image;
using engine::Shape;
using engine::Shapes;

namespace {

const glm::vec4 kNight(0.114f, 0.165f, 0.227f, 1.0f);  // the page's background, #1d2a3a
const glm::vec4 kWall(0.204f, 0.275f, 0.361f, 1.0f);
const glm::vec4 kRoad(0.949f, 0.714f, 0.298f, 1.0f);  // the loading bar's gold, #f2b64c
const glm::vec4 kSkin(0.96f, 0.8f, 0.66f, 1.0f);
const glm::vec4 kHair(0.42f, 0.24f, 0.12f, 1.0f);
const glm::vec4 kInk(0.15f, 0.15f, 0.2f, 1.0f);

// Draws in units of the art's own box: (0, 0) its top left, (1, 1) its bottom right.
struct Canvas {
    Image& image;
    glm::vec2 origin;
    float side;

    glm::vec2 P(float x, float y) const { return origin + glm::vec2(x, y) * side; }
    float L(float length) const { return std::max(length * side, 0.5f); }
    void Fill(const Shape& shape, const glm::vec4& color) const {
        Shapes::Fill(image, shape, color);
    }
};

// Two crossing roads with a turn, the walls of the maze between them.
void DrawMaze(const Canvas& c) {
    c.Fill(Shapes::RoundBox(c.P(.5f, .5f), glm::vec2(c.L(.44f)), c.L(.08f)), kWall);
    c.Fill(Shapes::Path({c.P(.14f, .3f), c.P(.5f, .3f), c.P(.5f, .86f)}, c.L(.07f)), kRoad);
    c.Fill(Shapes::Segment(c.P(.5f, .62f), c.P(.86f, .62f), c.L(.07f)), kRoad);
}

// The hero's round face looking out of the crossing.
void DrawHero(const Canvas& c) {
    c.Fill(Shapes::Circle(c.P(.5f, .5f), c.L(.25f)), kInk);
    c.Fill(Shapes::Circle(c.P(.5f, .48f), c.L(.23f)), kHair);
    c.Fill(Shapes::RoundBox(c.P(.5f, .55f), glm::vec2(c.L(.16f), c.L(.15f)), c.L(.13f)), kSkin);
    c.Fill(Shapes::Circle(c.P(.44f, .54f), c.L(.025f)), kInk);
    c.Fill(Shapes::Circle(c.P(.56f, .54f), c.L(.025f)), kInk);
    c.Fill(Shapes::Path({c.P(.45f, .62f), c.P(.5f, .65f), c.P(.55f, .62f)}, c.L(.014f)), kInk);
}

// The face alone, as large as the tile holds, with eyes a pixel or two across: at 16-32 px the
// maze and the small features of the full icon would melt into one blob.
void DrawFace(const Canvas& c) {
    c.Fill(Shapes::Circle(c.P(.5f, .5f), c.L(.47f)), kHair);
    c.Fill(Shapes::RoundBox(c.P(.5f, .6f), glm::vec2(c.L(.33f), c.L(.3f)), c.L(.26f)), kSkin);
    c.Fill(Shapes::Circle(c.P(.37f, .56f), c.L(.07f)), kInk);
    c.Fill(Shapes::Circle(c.P(.63f, .56f), c.L(.07f)), kInk);
    c.Fill(Shapes::Path({c.P(.38f, .74f), c.P(.5f, .8f), c.P(.62f, .74f)}, c.L(.045f)), kInk);
}

}  // namespace

Image AppIcon::Draw(int size, Kind kind) {
    Image image(size, size);
    const auto s = static_cast<float>(size);
    if (kind == Kind::FullBleed) {
        Shapes::Fill(image, Shapes::RoundBox(glm::vec2(s / 2), glm::vec2(s), 0.0f), kNight);
        // The art's square fits inside the safe circle.
        const float side = s * 2.0f * kSafeRadius * 0.7071f;
        const Canvas art{image, glm::vec2((s - side) / 2), side};
        DrawMaze(art);
        DrawHero(art);
        return image;
    }
    Shapes::Fill(image, Shapes::RoundBox(glm::vec2(s / 2), glm::vec2(s / 2 - 0.5f), s * 0.18f),
                 kNight);
    if (size <= kLargestSmall) {
        DrawFace({image, glm::vec2(s * 0.08f), s * 0.84f});
        return image;
    }
    const Canvas art{image, glm::vec2(s * 0.06f), s * 0.88f};
    DrawMaze(art);
    DrawHero(art);
    return image;
}
