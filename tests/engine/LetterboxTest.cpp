// The game area inside any window: aspect kept, centred, and pointer positions mapped.
#include "engine/core/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;
using engine::Viewport;

struct FitCase {
    int w, h;
    Viewport expected;
};

TEST(Letterbox, FitsTheGameAreaCentredWithBars) {
    const FitCase cases[] = {
        {768, 1280, {0, 0, 768, 1280}},     // exact
        {1000, 1280, {116, 0, 768, 1280}},  // wide: bars left and right
        {768, 1500, {0, 110, 768, 1280}},   // tall: bars top and bottom
        {450, 750, {0, 0, 450, 750}},
        {1920, 1080, {636, 0, 648, 1080}},  // full-screen landscape monitor
    };
    for (const auto& c : cases) {
        const Viewport v = Letterbox::Fit(c.w, c.h);
        EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(v.height, c.expected.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, DegenerateFramebufferStillGivesAnArea) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{-5, 100}, std::pair{1, 1}}) {
        const Viewport v = Letterbox::Fit(w, h);
        EXPECT_GE(v.width, 1);
        EXPECT_GE(v.height, 1);
    }
}

TEST(Letterbox, DefaultWindowIsPortraitAndFitsTheMonitor) {
    EXPECT_EQ(Letterbox::DefaultWindowSize(0, 0), glm::ivec2(450, 750));
    const glm::ivec2 hd = Letterbox::DefaultWindowSize(1920, 1080);
    EXPECT_EQ(hd.y, 864);  // 80% of the height
    EXPECT_NEAR(static_cast<float>(hd.x) / hd.y, 0.6f, 0.01f);
    // A narrow monitor limits the width instead.
    const glm::ivec2 narrow = Letterbox::DefaultWindowSize(600, 2000);
    EXPECT_LE(narrow.x, 540);
    EXPECT_NEAR(static_cast<float>(narrow.x) / narrow.y, 0.6f, 0.01f);
}

TEST(Letterbox, MapsFramebufferPointsToGameAreaPixelsFromTheBottom) {
    const Viewport area = Letterbox::Fit(1000, 1280);  // x offset 116
    EXPECT_EQ(Letterbox::ToGameArea(area, {116, 1280}, 1280), glm::vec2(0, 0));
    EXPECT_EQ(Letterbox::ToGameArea(area, {116 + 768, 0}, 1280), glm::vec2(768, 1280));
    EXPECT_EQ(Letterbox::ToGameArea(area, {500, 280}, 1280), glm::vec2(384, 1000));
}

}  // namespace
