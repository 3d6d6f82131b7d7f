#include <gtest/gtest.h>

#include <cmath>

#include "art/AppIcon.h"

namespace {

int Alpha(const engine::Image& image, int x, int y) {
    return image.At(x, y)[3];
}

}  // namespace

// Every size the desktop and the web app ask for is a full picture of that size.
TEST(AppIcon, EverySizeIsOpaqueInsideWithArtAtTheCentre) {
    for (int size : {16, 22, 32, 48, 192, 512}) {
        for (auto kind : {AppIcon::Kind::Rounded, AppIcon::Kind::FullBleed}) {
            const engine::Image icon = AppIcon::Draw(size, kind);
            ASSERT_EQ(icon.width, size);
            ASSERT_EQ(icon.height, size);
            EXPECT_EQ(Alpha(icon, size / 2, size / 2), 255) << size;
            EXPECT_EQ(Alpha(icon, size / 2, size / 8), 255) << size;
            // The centre shows the hero, not the plain tile behind it.
            const auto* centre = icon.At(size / 2, size / 2);
            const auto* edge = icon.At(size / 2, 1);
            EXPECT_NE(centre[0], edge[0]) << size;
        }
    }
}

// A desktop tile leaves its corners clear; a launcher mask needs the whole square painted.
TEST(AppIcon, RoundedLeavesCornersClearFullBleedPaintsThem) {
    const engine::Image rounded = AppIcon::Draw(128, AppIcon::Kind::Rounded);
    const engine::Image full = AppIcon::Draw(128, AppIcon::Kind::FullBleed);
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}}) {
        EXPECT_EQ(Alpha(rounded, x, y), 0);
        EXPECT_EQ(Alpha(full, x, y), 255);
    }
}

// Outside the safe circle a full-bleed icon is plain background, so no mask cuts the art.
TEST(AppIcon, FullBleedArtStaysInsideTheSafeCircle) {
    const int size = 192;
    const engine::Image icon = AppIcon::Draw(size, AppIcon::Kind::FullBleed);
    const auto* background = icon.At(0, 0);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (std::hypot(x + 0.5f - c, y + 0.5f - c) <= AppIcon::kSafeRadius * size) {
                continue;
            }
            const auto* p = icon.At(x, y);
            ASSERT_TRUE(p[0] == background[0] && p[1] == background[1] && p[2] == background[2])
                << "art at " << x << "," << y;
        }
    }
}
