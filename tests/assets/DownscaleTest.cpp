// Smaller copies of pictures keep each area's average colour and coverage, and see-through
// pixels never darken the opaque ones beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/assets/Downscale.h"

namespace {

engine::Image Pixels(int w, int h, std::initializer_list<std::array<std::uint8_t, 4>> rgba) {
    engine::Image image(w, h);
    std::size_t i = 0;
    for (const auto& p : rgba) {
        std::copy(p.begin(), p.end(), image.rgba.begin() + static_cast<long>(i));
        i += 4;
    }
    return image;
}

std::array<int, 4> At(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(Downscale, AveragesEachCoveredAreaByItsAlpha) {
    // Opaque red beside clear black: half covered, still pure red, not a darker red.
    const engine::Image half =
        engine::Downscale(Pixels(2, 1, {{255, 0, 0, 255}, {0, 0, 0, 0}}), 1, 1);
    EXPECT_EQ(At(half, 0, 0), (std::array<int, 4>{255, 0, 0, 128}));

    // White and black opaque squares in a 2x2 checker: an even grey.
    const engine::Image grey = engine::Downscale(
        Pixels(2, 2, {{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}),
        1, 1);
    EXPECT_EQ(At(grey, 0, 0), (std::array<int, 4>{128, 128, 128, 255}));

    // Fully see-through stays so.
    const engine::Image clear = engine::Downscale(Pixels(2, 1, {{9, 9, 9, 0}, {7, 7, 7, 0}}), 1, 1);
    EXPECT_EQ(At(clear, 0, 0)[3], 0);
}

TEST(Downscale, SplitsPixelsAtUnevenRatios) {
    // Three columns into two: the middle one is shared half and half.
    const engine::Image out = engine::Downscale(
        Pixels(3, 1, {{0, 0, 0, 255}, {240, 240, 240, 255}, {120, 120, 120, 255}}), 2, 1);
    ASSERT_EQ(out.width, 2);
    EXPECT_EQ(At(out, 0, 0), (std::array<int, 4>{80, 80, 80, 255}));     // (0 + 240/2) / 1.5
    EXPECT_EQ(At(out, 1, 0), (std::array<int, 4>{160, 160, 160, 255}));  // (240/2 + 120) / 1.5
}

TEST(Downscale, NeverGrowsNorVanishes) {
    const engine::Image source(4, 2);
    const struct {
        int w, h, wantW, wantH;
    } cases[] = {{8, 8, 4, 2}, {0, -3, 1, 1}, {2, 1, 2, 1}, {4, 2, 4, 2}};
    for (const auto& c : cases) {
        const engine::Image out = engine::Downscale(source, c.w, c.h);
        EXPECT_EQ(out.width, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(out.height, c.wantH) << c.w << "x" << c.h;
    }
}

}  // namespace
