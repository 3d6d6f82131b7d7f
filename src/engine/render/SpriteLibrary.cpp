/*
 * Paints pictures in memory from a name. Shapes are functions giving a pixel's distance to an
 * outline; Fill turns that distance into coverage and blends a colour, and Icon layers such fills
 * in the order listed. Captions take another path, copying glyphs out of the font's atlas. Make
 * chooses between these by prefix and then by keywords in the name, and the first match wins, so
 * the order of the tests is part of the result.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/Font.h"

namespace engine {
namespace {

// Side of an icon in pixels. Positions made with P scale with it, but circle radii, line widths
// and corner radii are given in plain pixels and would have to be changed along with it.
constexpr int kIcon = 128;
using Distance = std::function<float(glm::vec2)>;

// Signed distances (negative inside), in pixels.
Distance Circle(glm::vec2 c, float r) {
    return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}

Distance RoundBox(glm::vec2 c, glm::vec2 half, float r) {
    return [=](glm::vec2 p) {
        // The box is shrunk by r and the distance then reduced by r, which rounds the corners
        // while `half` stays the outer size. With half (10, 10) and r 4, a point 10 to the right
        // of the centre has q = (4, -6) and distance 4 + 0 - 4 = 0, on the edge; the centre has q
        // = (-6, -6) and distance -10.
        const glm::vec2 q = glm::abs(p - c) - half + r;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

Distance Segment(glm::vec2 a, glm::vec2 b, float r) {
    return [=](glm::vec2 p) {
        const glm::vec2 pa = p - a;
        const glm::vec2 ba = b - a;
        // h is how far along the line the nearest point lies; clamping it to the ends gives round
        // caps. a and b must differ, or this divides by zero.
        const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - r;
    };
}

Distance Polygon(std::vector<glm::vec2> v) {
    // Keeps the smallest squared distance to an edge, so one root at the end is enough. The sign
    // starts as outside and flips at each edge that a level ray from p crosses, so the points may
    // run either way round. The list must not be empty, and neighbouring points must differ.
    return [v = std::move(v)](glm::vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.0f;
        // j trails i by one and starts at the last point, which closes the outline.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const glm::vec2 e = v[j] - v[i];
            const glm::vec2 w = p - v[i];
            const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            // One comparison includes equality and the other does not, so a corner exactly level
            // with p is not counted for both of its edges.
            const bool c1 = p.y >= v[i].y;
            const bool c2 = p.y < v[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                s = -s;
            }
        }
        return s * std::sqrt(d);
    };
}

void Fill(Image& image, const Distance& shape, const glm::vec4& color) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Sampled at the pixel's centre. Coverage falls from 1 to 0 over one pixel across the
            // outline: d = -0.5 gives 1, d = 0 gives 0.5, d = 0.25 gives 0.25.
            const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (d < 0.5f) {
                image.Blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
        }
    }
}

// A white rounded rectangle with a soft top light and a darker rim; tinted by the colour.
Sprite Panel(float radius, bool raised) {
    // The border takes in the whole rounded corner plus 4 pixels, so stretching the picture does
    // not bend the curve. Radius 18 gives 22, which leaves 20 of the 64 pixels to stretch.
    Sprite s{Image(kIcon / 2, kIcon / 2), static_cast<int>(radius) + 4};
    const glm::vec2 c(kIcon / 4.0f);
    Fill(s.image, RoundBox(c, c - 0.5f, radius), glm::vec4(0.78f, 0.78f, 0.8f, 1.0f));
    // The white face is 2.5 pixels smaller than the rim on each side. Raised, it sits 1.5 higher,
    // which leaves a rim of 1 pixel above and 4 below.
    Fill(s.image, RoundBox(c + glm::vec2(0, raised ? -1.5f : 0), c - 3.0f, radius - 2.0f),
         glm::vec4(1.0f));
    return s;
}

Image Icon(std::initializer_list<std::pair<Distance, glm::vec4>> shapes) {
    Image image(kIcon, kIcon);
    // Later shapes cover earlier ones, and nothing cuts a hole: the key's ring is a dark disc laid
    // over a gold one.
    for (const auto& [shape, color] : shapes) {
        Fill(image, shape, color);
    }
    return image;
}

// Turns fractions of the icon into pixels, y running down: P(.5f, .25f) is (64, 32). It serves for
// the half sizes of boxes as well as for positions.
glm::vec2 P(float x, float y) {
    return {x * kIcon, y * kIcon};
}

Distance Star(glm::vec2 c, float outer, float inner) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between the two radii. Taking off a quarter
        // turn puts the first, an outer one, straight up, since y runs down.
        const float a = glm::pi<float>() * static_cast<float>(i) / 5.0f - glm::half_pi<float>();
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(v));
}

const glm::vec4 kGold(1.0f, 0.8f, 0.2f, 1.0f);
const glm::vec4 kDarkGold(0.85f, 0.6f, 0.1f, 1.0f);
const glm::vec4 kInk(0.15f, 0.15f, 0.2f, 1.0f);
const glm::vec4 kWhite(1.0f);

// A face whose skin, hair and mouth vary with the name, so each portrait is its own person.
Image Portrait(const std::string& name) {
    // One hash is split like a number with mixed digits, so the choices do not follow each other:
    // 3 skins, 5 hairs, 4 backgrounds and 2 mouths make 120 faces. A hash of 100 gives skin 1,
    // hair 3, background 2 and the lower mouth. Names may share a face, and std::hash may differ
    // between standard libraries.
    const std::size_t h = std::hash<std::string>{}(name);
    const glm::vec4 skins[] = {
        {0.98f, 0.82f, 0.68f, 1}, {0.9f, 0.7f, 0.52f, 1}, {0.75f, 0.55f, 0.4f, 1}};
    const glm::vec4 hairs[] = {{0.35f, 0.2f, 0.1f, 1},
                               {0.95f, 0.8f, 0.35f, 1},
                               {0.15f, 0.12f, 0.1f, 1},
                               {0.7f, 0.3f, 0.15f, 1},
                               {0.75f, 0.75f, 0.78f, 1}};
    const glm::vec4 backs[] = {{0.55f, 0.75f, 0.95f, 1},
                               {0.95f, 0.75f, 0.5f, 1},
                               {0.65f, 0.9f, 0.65f, 1},
                               {0.85f, 0.7f, 0.95f, 1}};
    const glm::vec4 skin = skins[h % 3];
    const glm::vec4 hair = hairs[(h / 3) % 5];
    // The order matters: the large hair disc goes under the skin, which leaves it showing as an
    // outline, while the fringe and the eyes go on top.
    Image image = Icon({{Circle(P(.5f, .5f), 62), backs[(h / 15) % 4]},
                        {RoundBox(P(.5f, .95f), P(.34f, .2f), 30), hair * glm::vec4(0.7f)},
                        {Circle(P(.5f, .47f), 36), hair},
                        {RoundBox(P(.5f, .52f), P(.22f, .25f), 24), skin},
                        {RoundBox(P(.5f, .32f), P(.24f, .07f), 8), hair},
                        {Circle(P(.41f, .5f), 4.5f), kInk},
                        {Circle(P(.59f, .5f), 4.5f), kInk}});
    const float smile = (h / 60) % 2 == 0 ? 0.64f : 0.66f;
    // The two strokes meet lower than their outer ends, which curves the mouth upwards.
    Fill(image, Segment(P(.43f, smile), P(.5f, smile + .03f), 2.5f), kInk);
    Fill(image, Segment(P(.5f, smile + .03f), P(.57f, smile), 2.5f), kInk);
    return image;
}

Image Caption(const std::string& text, const Font* font) {
    // Without a usable font the caption is a single pixel left unpainted, not an image of no size.
    if (font == nullptr || !font->loaded()) {
        return Image(1, 1);
    }
    constexpr float kSize = 48.0f;
    constexpr int kPad = 4;
    const glm::vec2 box(font->Measure(text, kSize), font->LineHeight(kSize));
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    // The padding is added on both sides here and once to each glyph's position below; the two
    // must change together.
    Image image(static_cast<int>(std::ceil(box.x)) + 2 * kPad,
                static_cast<int>(std::ceil(box.y * lines)) + 2 * kPad);
    const Image& atlas = font->atlas();
    for (const Font::Quad& q :
         font->Arrange(text, kSize, {box.x, box.y * lines}, TextAlign::UpperCenter, false)) {
        // Texture corners are fractions of the atlas, so they are scaled back to whole texels. A
        // glyph's size comes from this area and just its position from q.rect: texels are copied
        // one for one, unscaled.
        const int ax = static_cast<int>(std::lround(q.uv.x * atlas.width));
        const int ay = static_cast<int>(std::lround(q.uv.y * atlas.height));
        const int w = static_cast<int>(std::lround((q.uv.z - q.uv.x) * atlas.width));
        const int hgt = static_cast<int>(std::lround((q.uv.w - q.uv.y) * atlas.height));
        const int ox = static_cast<int>(std::lround(q.rect.x)) + kPad;
        const int oy = static_cast<int>(std::lround(q.rect.y)) + kPad;
        for (int y = 0; y < hgt; ++y) {
            for (int x = 0; x < w; ++x) {
                // The atlas's alpha byte is the glyph's coverage, so 255 paints full white and 51
                // a fifth of it.
                image.Blend(ox + x, oy + y, kWhite, atlas.At(ax + x, ay + y)[3] / 255.0f);
            }
        }
    }
    return image;
}

bool Has(const std::string& name, std::initializer_list<const char*> words) {
    // A word may stand anywhere in the name, and case counts, so callers pass names already in
    // lower case.
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return name.find(w) != std::string::npos; });
}

// Icons by keyword; an empty image when the name is none of them.
Image NamedIcon(const std::string& n) {
    // The first group that matches wins: "bonus_box" gets the clock, as "bonus" is tested before
    // "box". A new keyword that is part of longer names can therefore take them from the groups
    // below.
    if (Has(n, {"coin", "money"})) {
        return Icon({{Circle(P(.5f, .5f), 56), kDarkGold},
                     {Circle(P(.5f, .5f), 46), kGold},
                     {RoundBox(P(.5f, .5f), P(.05f, .2f), 5), kDarkGold}});
    }
    if (Has(n, {"key"})) {
        return Icon({{Circle(P(.32f, .5f), 22), kGold},
                     {Circle(P(.32f, .5f), 10), kDarkGold},
                     {RoundBox(P(.62f, .5f), P(.26f, .05f), 3), kGold},
                     {RoundBox(P(.8f, .6f), P(.04f, .1f), 2), kGold},
                     {RoundBox(P(.68f, .58f), P(.04f, .07f), 2), kGold}});
    }
    if (Has(n, {"star"})) {
        return Icon({{Star(P(.5f, .53f), 58, 24), kDarkGold}, {Star(P(.5f, .53f), 48, 19), kGold}});
    }
    if (Has(n, {"heart", "life"})) {
        const glm::vec4 red(0.92f, 0.22f, 0.3f, 1);
        return Icon({{Circle(P(.34f, .4f), 26), red},
                     {Circle(P(.66f, .4f), 26), red},
                     {Polygon({P(.12f, .47f), P(.88f, .47f), P(.5f, .88f)}), red}});
    }
    if (Has(n, {"clock", "time", "bonus"})) {
        return Icon({{Circle(P(.5f, .5f), 56), glm::vec4(0.2f, 0.55f, 0.85f, 1)},
                     {Circle(P(.5f, .5f), 46), kWhite},
                     {Segment(P(.5f, .5f), P(.5f, .22f), 4), kInk},
                     {Segment(P(.5f, .5f), P(.7f, .6f), 4), kInk}});
    }
    if (Has(n, {"item", "gift", "box"})) {
        return Icon({{RoundBox(P(.5f, .58f), P(.36f, .3f), 6), glm::vec4(0.6f, 0.3f, 0.85f, 1)},
                     {RoundBox(P(.5f, .58f), P(.07f, .3f), 2), kGold},
                     {RoundBox(P(.5f, .58f), P(.36f, .06f), 2), kGold},
                     {Circle(P(.4f, .22f), 12), kGold},
                     {Circle(P(.6f, .22f), 12), kGold}});
    }
    if (Has(n, {"close", "cross"})) {
        return Icon({{Segment(P(.25f, .25f), P(.75f, .75f), 10), kWhite},
                     {Segment(P(.75f, .25f), P(.25f, .75f), 10), kWhite}});
    }
    if (Has(n, {"pause"})) {
        return Icon({{RoundBox(P(.35f, .5f), P(.09f, .3f), 4), kWhite},
                     {RoundBox(P(.65f, .5f), P(.09f, .3f), 4), kWhite}});
    }
    if (Has(n, {"check", "tick", "done"})) {
        return Icon({{Segment(P(.22f, .52f), P(.42f, .72f), 9), kWhite},
                     {Segment(P(.42f, .72f), P(.8f, .3f), 9), kWhite}});
    }
    if (Has(n, {"arrow", "next", "prev", "play"})) {
        Image image = Icon({{Polygon({P(.3f, .2f), P(.8f, .5f), P(.3f, .8f)}), kWhite}});
        // The arrow is drawn pointing right and mirrored for names that ask for left. Columns are
        // swapped up to the middle, as going on would swap them back.
        if (Has(n, {"left", "prev"})) {
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width / 2; ++x) {
                    for (int c = 0; c < 4; ++c) {
                        std::swap(image.At(x, y)[c], image.At(image.width - 1 - x, y)[c]);
                    }
                }
            }
        }
        return image;
    }
    if (Has(n, {"sound", "music", "note"})) {
        return Icon({{Circle(P(.36f, .72f), 16), kWhite},
                     {RoundBox(P(.46f, .45f), P(.035f, .28f), 2), kWhite},
                     {Segment(P(.46f, .2f), P(.7f, .32f), 6), kWhite}});
    }
    if (Has(n, {"quest", "book", "log", "journal"})) {
        return Icon({{RoundBox(P(.5f, .5f), P(.36f, .4f), 6), glm::vec4(0.55f, 0.3f, 0.2f, 1)},
                     {RoundBox(P(.54f, .5f), P(.28f, .34f), 3), glm::vec4(0.98f, 0.95f, 0.85f, 1)},
                     {Segment(P(.38f, .38f), P(.7f, .38f), 2.5f), kInk},
                     {Segment(P(.38f, .5f), P(.7f, .5f), 2.5f), kInk},
                     {Segment(P(.38f, .62f), P(.6f, .62f), 2.5f), kInk}});
    }
    if (Has(n, {"circle", "dot", "round", "shadow", "glow"})) {
        return Icon({{Circle(P(.5f, .5f), 60), kWhite}});
    }
    return {};
}

}  // namespace

Sprite SpriteLibrary::Make(const std::string& name, const Font* font) {
    // Tested first and on the name as given, so a caption keeps its capitals and may contain words
    // such as "button" without becoming one.
    if (name.rfind(kTextPrefix, 0) == 0) {
        return {Caption(name.substr(std::char_traits<char>::length(kTextPrefix)), font), 0};
    }
    std::string n = name;
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes of UTF-8 text can be.
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Has(n, {"portrait", "face", "avatar"})) {
        // Takes the name as given, not the lowered one, so names differing in case alone are
        // hashed as different names.
        return {Portrait(name), 0};
    }
    // Comes before the icons, so "button_close" is a button panel and not a cross.
    if (Has(n, {"button", "btn"})) {
        return Panel(18.0f, true);
    }
    if (Image icon = NamedIcon(n); !icon.empty()) {
        return {std::move(icon), 0};
    }
    // An empty icon means that no keyword matched, and the flat panel takes its place with a
    // border of 16.
    return Panel(12.0f, false);
}

}  // namespace engine
