// The story's comic pages: each is a full, colourful picture shaped like the rectangle it is
// shown in, the same every time, and unknown pages fall back to the plain panel sprite.
#include "art/ComicPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/GameArtFixture.h"

namespace {

using art::ComicPage;
using engine::Image;

struct PageCase {
    const char* page;
    float width;  // on screen
    float height;
};

// Pages with captions below the picture, and the two picture-only pages that fill the panel.
const PageCase kPages[] = {{"1", 676, 616}, {"2", 676, 616},  {"3", 676, 616},
                           {"4", 676, 616}, {"5", 676, 1036}, {"6", 676, 1036},
                           {"7", 676, 616}, {"8", 676, 616},  {"8b", 676, 616}};

double OpaqueShare(const Image& image) {
    long n = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        n += image.rgba[i] == 255 ? 1 : 0;
    }
    return static_cast<double>(n) / (image.width * image.height);
}

std::size_t Colours(const Image& image) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        seen.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
    }
    return seen.size();
}

double DifferentShare(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) {
        return 1.0;
    }
    long n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] ||
                     a.rgba[i + 2] != b.rgba[i + 2]
                 ? 1
                 : 0;
    }
    return static_cast<double>(n) / (a.width * a.height);
}

TEST(ComicPage, EveryPageIsAFullColourfulPictureShapedLikeItsRectangle) {
    for (const PageCase& c : kPages) {
        const Image image = ComicPage::Draw(c.page);
        ASSERT_FALSE(image.empty()) << c.page;
        EXPECT_NEAR(static_cast<double>(image.width) / image.height, c.width / c.height, 0.005)
            << c.page;
        // Sharp enough when magnified to the screen, cheap enough to draw on the fly.
        EXPECT_GE(image.width, 400) << c.page;
        EXPECT_LE(image.width, 700) << c.page;
        EXPECT_GT(OpaqueShare(image), 0.99) << c.page;
        EXPECT_GT(Colours(image), 500u) << c.page;
    }
}

TEST(ComicPage, PagesDifferFromEachOtherAndRepeatExactly) {
    std::vector<Image> drawn;
    for (const PageCase& c : kPages) {
        drawn.push_back(ComicPage::Draw(c.page));
        EXPECT_EQ(ComicPage::Draw(c.page).rgba, drawn.back().rgba) << c.page;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_GT(DifferentShare(drawn[i], drawn[j]), 0.3)
                << kPages[i].page << " looks like " << kPages[j].page;
        }
    }
}

TEST(ComicPage, StorySpritesAreThePagesAndUnknownPagesFallBack) {
    const auto page = GameAssets().MakeSprite("story:3", nullptr);
    EXPECT_EQ(page.border, 0);
    EXPECT_EQ(page.image.rgba, ComicPage::Draw("3").rgba);

    const auto fallback = GameAssets().MakeSprite("NoSuchPicture", nullptr);
    for (const char* unknown : {"9", "0", "", "8c", "b", "1 ", "story:1"}) {
        EXPECT_TRUE(ComicPage::Draw(unknown).empty()) << unknown;
        const auto sprite = GameAssets().MakeSprite(std::string("story:") + unknown, nullptr);
        EXPECT_EQ(sprite.image.rgba, fallback.image.rgba) << unknown;
        EXPECT_EQ(sprite.border, fallback.border) << unknown;
    }
}

}  // namespace
