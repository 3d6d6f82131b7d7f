// Text layout with the game's font: Latin and Cyrillic glyphs, alignment and word wrap.
#include "engine/assets/Font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using engine::Font;
using engine::TextAlign;

// Shares one loaded font among the layout tests. Right and Bottom reduce a list of quads to its
// far edges, so tests can check extents without knowing single glyph positions.
class FontTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests can use font() without loading it
    // themselves.
    static void SetUpTestSuite() { ASSERT_TRUE(font().Load(Font::DefaultPath())); }
    // The function-local static is built on first use and lives until the program ends, so
    // whatever one test makes the font hold is still there for the next.
    static Font& font() {
        static Font f;
        return f;
    }
    // A quad's rect is x, y, width, height, so x + z is its right edge. No quads give 0.
    static float Right(const std::vector<Font::Quad>& quads) {
        float right = 0.0f;
        for (const auto& q : quads) {
            right = std::max(right, q.rect.x + q.rect.z);
        }
        return right;
    }
    // Largest y + height; y grows downwards, so this is the lowest edge.
    static float Bottom(const std::vector<Font::Quad>& quads) {
        float bottom = 0.0f;
        for (const auto& q : quads) {
            bottom = std::max(bottom, q.rect.y + q.rect.w);
        }
        return bottom;
    }
};

TEST_F(FontTest, LatinAndCyrillicHaveGlyphsOfTheirOwn) {
    const auto latin = font().Arrange("Hello", 32, {500, 100}, TextAlign::UpperLeft, false);
    const auto cyrillic =
        font().Arrange("Привет, мир", 32, {500, 100}, TextAlign::UpperLeft, false);
    EXPECT_EQ(latin.size(), 5u);
    EXPECT_EQ(cyrillic.size(), 10u);  // the space draws nothing
    // Cyrillic letters are not the fallback '?': different atlas places.
    const auto question = font().Arrange("?", 32, {500, 100}, TextAlign::UpperLeft, false);
    for (const auto& q : cyrillic) {
        EXPECT_NE(q.uv, question[0].uv);
    }
}

// The signs the interface draws as pictures of text (the arrows, the dots of a talk, the note
// beside a sound's caption) are no fallback either.
TEST_F(FontTest, TheInterfaceSignsHaveGlyphsOfTheirOwn) {
    for (const char* sign : {"•", "…", "↑", "→", "←", "↓", "♪"}) {
        // Beside the fallback in one text, so both come from the same atlas.
        const auto drawn =
            font().Arrange(std::string("?") + sign, 32, {500, 100}, TextAlign::UpperLeft, false);
        ASSERT_EQ(drawn.size(), 2u) << sign;
        EXPECT_NE(drawn[1].uv, drawn[0].uv) << sign;
    }
}

TEST_F(FontTest, SizeScalesTheText) {
    EXPECT_NEAR(font().Measure("Ruva", 64), 2.0f * font().Measure("Ruva", 32), 0.01f);
    EXPECT_NEAR(font().LineHeight(40), 2.0f * font().LineHeight(20), 0.01f);
    // With the next check this keeps the line height between 1 and 1.3 times the font size, here
    // 40 to 52.
    EXPECT_GE(font().LineHeight(40), 40.0f - 0.01f);
    EXPECT_LE(font().LineHeight(40), 52.0f);
}

TEST_F(FontTest, AlignmentPlacesTheTextInTheBox) {
    const glm::vec2 box(600, 200);
    const float width = font().Measure("Play", 40);
    const auto left = font().Arrange("Play", 40, box, TextAlign::UpperLeft, false);
    const auto centre = font().Arrange("Play", 40, box, TextAlign::MiddleCenter, false);
    const auto right = font().Arrange("Play", 40, box, TextAlign::MiddleRight, false);
    const auto lower = font().Arrange("Play", 40, box, TextAlign::LowerCenter, false);
    // The few units of slack here and below allow for the gap between a glyph's drawn edge and the
    // place its advance starts or ends.
    EXPECT_LT(left.front().rect.x, 5.0f);
    EXPECT_LT(left.front().rect.y, 40.0f);
    EXPECT_NEAR(centre.front().rect.x, (box.x - width) / 2, 5.0f);
    EXPECT_NEAR(Right(right), box.x, 5.0f);
    EXPECT_GT(centre.front().rect.y, 50.0f);
    EXPECT_NEAR(Bottom(lower), box.y, font().LineHeight(40) * 0.4f);
}

TEST_F(FontTest, WrapBreaksAtSpacesToFitTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    const auto one = font().Arrange(text, 30, {2000, 400}, TextAlign::UpperLeft, true);
    const auto wrapped = font().Arrange(text, 30, {200, 400}, TextAlign::UpperLeft, true);
    // Spaces draw nothing, so both layouts hold the sentence's 35 letters, whether or not a space
    // became a line break.
    EXPECT_EQ(one.size(), wrapped.size());  // no letter lost
    EXPECT_LE(Right(wrapped), 200.0f + 1.0f);
    // Reaching below three line heights means the text took at least four lines.
    EXPECT_GT(Bottom(wrapped), 3 * font().LineHeight(30));
    const auto unwrapped = font().Arrange(text, 30, {200, 400}, TextAlign::UpperLeft, false);
    // Without wrapping the box width neither breaks nor clips the text, so it runs far past 200.
    EXPECT_GT(Right(unwrapped), 500.0f);
}

TEST_F(FontTest, AWordLongerThanTheBoxIsBrokenInside) {
    const auto quads =
        font().Arrange("Достопримечательности", 30, {120, 400}, TextAlign::UpperLeft, true);
    // One quad for each of the word's 21 letters: breaking inside it loses none and adds no
    // hyphen.
    EXPECT_EQ(quads.size(), 21u);
    EXPECT_LE(Right(quads), 121.0f);
}

TEST_F(FontTest, LineBreaksAreKeptAndOddInputIsHarmless) {
    // The newline breaks the line even with wrapping off, and draws no quad itself.
    const auto two = font().Arrange("a\nb", 30, {300, 300}, TextAlign::UpperLeft, false);
    ASSERT_EQ(two.size(), 2u);
    // The slack is needed because 'b' is taller than 'a': its top sits higher above its baseline,
    // so the tops are less than a full line apart.
    EXPECT_GT(two[1].rect.y, two[0].rect.y + font().LineHeight(30) * 0.8f);
    EXPECT_TRUE(font().Arrange("", 30, {300, 300}, TextAlign::MiddleCenter, true).empty());
    EXPECT_TRUE(font().Arrange("x", 0, {300, 300}, TextAlign::MiddleCenter, true).empty());
    // Unknown characters and broken bytes draw the fallback and nothing crashes.
    EXPECT_EQ(font().Arrange("\xE4\xB8\xAD\xFF", 30, {10, 10}, TextAlign::UpperLeft, true).size(),
              2u);
}

// Screen text comes from the set of its own pixel size: every glyph covers exactly its
// texels (no scaling) from a whole pixel, in Latin and Cyrillic, at odd sizes too.
TEST_F(FontTest, ScreenTextIsDrawnTexelForPixelAtItsOwnSize) {
    for (const float size : {13.0f, 27.0f, 48.0f, 61.0f, 130.0f}) {
        const Font::Drawn drawn =
            font().ArrangePixels("Ruva Рува", size, {800, 200}, TextAlign::MiddleCenter, false);
        ASSERT_NE(drawn.glyphs, nullptr);
        EXPECT_EQ(drawn.glyphs->pixelSize(), static_cast<int>(size));
        ASSERT_EQ(drawn.quads.size(), 8u) << size;
        // Atlas places are fractions of the atlas, so multiplying a uv span by this size gives
        // texels to compare with the quad's pixels.
        const glm::vec2 texels(drawn.glyphs->atlas().width, drawn.glyphs->atlas().height);
        for (const auto& q : drawn.quads) {
            EXPECT_EQ(q.rect.x, std::round(q.rect.x)) << size;
            EXPECT_EQ(q.rect.y, std::round(q.rect.y)) << size;
            EXPECT_NEAR(q.rect.z, (q.uv.z - q.uv.x) * texels.x, 0.01f) << size;
            EXPECT_NEAR(q.rect.w, (q.uv.w - q.uv.y) * texels.y, 0.01f) << size;
        }
        // Laid out at its pixel size, the text measures as the working-unit layout says.
        EXPECT_NEAR(
            Right(drawn.quads) - drawn.quads.front().rect.x,
            Right(font().Arrange("Ruva Рува", size, {800, 200}, TextAlign::UpperLeft, false)),
            size * 0.15f);
    }
}

// A size holds only the characters asked for (a digit brings all ten); a new one re-bakes
// the set with the old ones kept, and sizes past the largest baked are that set scaled up.
TEST_F(FontTest, SetsGrowWithTheirTextAndHugeSizesScale) {
    // A font of its own, because the shared one may already hold characters that other tests asked
    // for, which would upset the checks on missing ones.
    Font own;
    ASSERT_TRUE(own.Load(Font::DefaultPath()));
    for (const int size : {30, 130}) {
        const engine::GlyphSet* first = own.Sized(size, "Ab 7");
        ASSERT_NE(first, nullptr);
        // Copied as a number, so the later comparisons don't depend on the set that first points
        // to after it grows.
        const long serial = first->serial();
        EXPECT_TRUE(first->Has(U'A') && first->Has(U'b') && first->Has(U'0')) << size;
        EXPECT_FALSE(first->Has(U'Ж') || first->Has(U'c')) << size;
        // Nothing new is asked for: the 7 already brought in 4 and 2, so the serial must stay the
        // same.
        EXPECT_EQ(own.Sized(size, "bA 42")->serial(), serial) << size;
        const engine::GlyphSet* grown = own.Sized(size, "Ж");
        EXPECT_NE(grown->serial(), serial) << size;
        EXPECT_TRUE(grown->Has(U'A') && grown->Has(U'Ж') && grown->Has(U'9')) << size;
    }

    const float huge = Font::kLargestBaked * 2.0f;
    const Font::Drawn drawn =
        own.ArrangePixels("I", huge, {4000, 4000}, TextAlign::UpperLeft, false);
    ASSERT_EQ(drawn.quads.size(), 1u);
    EXPECT_EQ(drawn.glyphs->pixelSize(), Font::kLargestBaked);
    const float texelsHigh = (drawn.quads[0].uv.w - drawn.quads[0].uv.y) *
                             static_cast<float>(drawn.glyphs->atlas().height);
    // The text is asked for at twice the largest baked size, so each texel must cover two pixels
    // of height.
    EXPECT_NEAR(drawn.quads[0].rect.w, 2.0f * texelsHigh, 0.5f);
}

// A set's atlas is cut to its glyphs: its last row and column are blank (so a set drawn
// scaled samples nothing past a glyph's edge) and the ones before them are not, for a few
// characters, for one, and for a set whose glyphs fill more than one row.
TEST_F(FontTest, AnAtlasTakesOnlyTheRoomItsGlyphsNeed) {
    Font own;
    ASSERT_TRUE(own.Load(Font::DefaultPath()));
    const std::string alphabet = "The quick brown fox jumps over the lazy dog Съешь же ещё";
    for (const auto& [size, text] :
         {std::pair{30, std::string("Ab 7")}, {19, std::string("W")}, {96, alphabet}}) {
        const engine::GlyphSet* set = own.Sized(size, text);
        ASSERT_NE(set, nullptr);
        const glm::ivec2 texels = set->size();
        const auto& coverage = set->coverage();
        ASSERT_EQ(coverage.size(), static_cast<std::size_t>(texels.x) * texels.y);
        auto inked = [&](bool column, int at) {
            for (int i = 0; i < (column ? texels.y : texels.x); ++i) {
                const int x = column ? at : i;
                const int y = column ? i : at;
                if (coverage[static_cast<std::size_t>(y) * texels.x + x] != 0) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_FALSE(inked(true, texels.x - 1)) << size;
        EXPECT_FALSE(inked(false, texels.y - 1)) << size;
        EXPECT_TRUE(inked(true, texels.x - 2) || inked(true, texels.x - 3)) << size;
        EXPECT_TRUE(inked(false, texels.y - 2) || inked(false, texels.y - 3)) << size;
    }
}

// A label at a larger text size: as large as asked where its box has room, else the largest
// size at which every line fits and no word is broken, and never below its designed size.
// Line heights and widths grow in step with the size, so each limit is a share of the box.
TEST_F(FontTest, ShownSizeGrowsAsFarAsTheBoxHoldsTheWords) {
    const std::string word = "Достопримечательности";
    const std::string phrase = "the quick brown fox";
    const std::string sentence = "the quick brown fox jumps over the lazy dog";
    const float line = font().LineHeight(28);
    struct Case {
        const char* what;
        std::string text;
        glm::vec2 box;
        bool wrap;
        float scale;
        float expected;  // 0: larger than designed and fitting, wrapped over several lines
    };
    const Case cases[] = {
        {"room to spare", "Next turn", {600, 200}, true, 1.5f, 42.0f},
        {"as designed", "Next turn", {600, 200}, true, 1.0f, 28.0f},
        {"one line's height", "Next turn", {600, line * 1.2f}, true, 1.5f, 28.0f * 1.2f},
        {"a word that must not break",
         word,
         {font().Measure(word, 28) * 1.2f, 200},
         true,
         1.5f,
         28.0f * 1.2f},
        {"a line that must not wrap",
         phrase,
         {font().Measure(phrase, 28) * 1.1f, 200},
         false,
         1.5f,
         28.0f * 1.1f},
        {"already as tight as designed", sentence, {100, 20}, true, 1.5f, 28.0f},
        {"wrapped into more lines", sentence, {300, 300}, true, 1.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::UiText label;
        label.text = c.text;
        label.fontSize = 28.0f;
        label.wrap = c.wrap;
        const float size = font().ShownSize(label, c.box, c.scale);
        if (c.expected > 0.0f) {
            EXPECT_NEAR(size, c.expected, 0.5f);
            continue;
        }
        EXPECT_GT(size, 28.0f);
        const auto quads = font().Arrange(c.text, size, c.box, TextAlign::UpperLeft, c.wrap);
        EXPECT_LE(Right(quads), c.box.x + 0.5f);
        EXPECT_LE(Bottom(quads), c.box.y + 0.5f);
    }
}

TEST(FontLoad, AMissingFileGivesAnEmptyFontThatDrawsNothing) {
    Font font;
    EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
    EXPECT_TRUE(font.Arrange("abc", 30, {300, 300}, TextAlign::UpperLeft, true).empty());
    EXPECT_EQ(font.Measure("abc", 30), 0.0f);
}

// A junk or cut-short font file is refused before the parser reads past its end.
TEST(FontLoad, JunkAndTruncatedFilesAreRefused) {
    std::ifstream in(Font::DefaultPath(), std::ios::binary);
    const std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(real.size(), 4096u);
    const std::string cases[] = {
        "junk\n",
        real.substr(0, 4),
        real.substr(0, 11),
        real.substr(0, 64),
        real.substr(0, real.size() / 2),
        std::string("\0\1\0\0\xff\xff", 6) + std::string(16, '\0'),  // too many tables
    };
    const auto file = std::filesystem::temp_directory_path() /
                      ("ruva-broken-font-" + std::to_string(getpid()) + ".ttf");
    for (const std::string& bytes : cases) {
        std::ofstream(file, std::ios::binary) << bytes;
        Font font;
        EXPECT_FALSE(font.Load(file)) << bytes.size() << " bytes";
        EXPECT_TRUE(font.Arrange("abc", 30, {300, 300}, TextAlign::UpperLeft, true).empty());
    }
    std::filesystem::remove(file);
}

}  // namespace
