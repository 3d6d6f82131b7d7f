/*
 * Turns a requested name into a drawn sprite by trying a fixed chain of tests on its lower-cased
 * form: item prefix, portrait words, button words, then the icon keywords. The first match wins,
 * so the order of the tests is part of the behaviour. Icons are painted shape by shape onto a
 * fresh canvas, later shapes covering earlier ones, and nothing is cached or shared between calls.
 * Failure travels up as an empty image, which the two public functions turn into nullopt. Comic
 * pages have their own entry point, which Make never consults.
 */
#include "art/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "art/ComicPage.h"
#include "art/IconCanvas.h"
#include "art/ItemPicture.h"
#include "art/Palette.h"
#include "art/Portrait.h"
#include "engine/assets/Panel.h"
#include "engine/assets/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Shape;
using engine::Shapes;

// The radii and line widths in the drawings below are plain numbers that do not follow this size,
// so changing it means retuning them.
constexpr int kIcon = IconCanvas::kSize;

// Paints the shapes in list order, so backgrounds must come first: the coin lists its dark disc of
// radius 56 before the gold one of 46, which leaves a rim of 10.
Image Icon(std::initializer_list<std::pair<Shape, glm::vec4>> shapes) {
    IconCanvas c;
    for (const auto& [shape, color] : shapes) {
        c.Fill(shape, color);
    }
    // The image is a member of a local, which a plain return would copy; the explicit move avoids
    // that.
    return std::move(c.image);
}

glm::vec2 P(float x, float y) {
    return IconCanvas::P(x, y);
}

using namespace palette;

// A key slot of the HUD: a dark socket, empty (a faint key outline) or holding a gold key.
Image KeySlot(bool filled) {
    IconCanvas c;
    c.Fill(Shapes::Circle(P(.5f, .5f), 60), WithAlpha(kInk, 0.45f));
    // One union rather than four separate shapes, so that the outline or ink edge follows the
    // whole key and draws no seams where the bow, shaft and teeth overlap.
    const Shape key = Shapes::Union({Shapes::Circle(P(.3f, .5f), 20),
                                     Shapes::RoundBox(P(.6f, .5f), P(.26f, .055f), 3),
                                     Shapes::RoundBox(P(.8f, .6f), P(.045f, .1f), 2),
                                     Shapes::RoundBox(P(.67f, .58f), P(.045f, .07f), 2)});
    if (!filled) {
        c.Fill(Shapes::Outline(key, 4), WithAlpha(kWhite, 0.55f));
        return std::move(c.image);
    }
    c.Fill(Shapes::Circle(P(.5f, .5f), 60), WithAlpha(kGold, 0.35f));
    c.Inked(key, kGold);
    // The hole in the key's bow, on the same centre as the bow's circle of radius 20, so it has to
    // be painted after the gold.
    c.Fill(Shapes::Circle(P(.3f, .5f), 8), kInk);
    c.Fill(Shapes::RoundBox(P(.6f, .48f), P(.22f, .015f), 1), WithAlpha(kWhite, 0.6f));
    return std::move(c.image);
}

// The control-type button: the four directions a swipe or the arrow keys can take.
Image Directions() {
    IconCanvas c;
    c.Fill(Shapes::Circle(P(.5f, .5f), 12), kWhite);
    const glm::vec2 dirs[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (glm::vec2 d : dirs) {
        // The direction turned a quarter, which gives the arrowhead its width. For {1, 0} it is
        // {0, 1}: the tip lies 58 right of the centre and the base corners 28 right, 20 above and
        // below.
        const glm::vec2 side(-d.y, d.x);
        const glm::vec2 tip = P(.5f, .5f) + d * 58.0f;
        const glm::vec2 base = P(.5f, .5f) + d * 28.0f;
        c.Fill(Shapes::Polygon({tip, base + side * 20.0f, base - side * 20.0f}), kWhite);
    }
    return std::move(c.image);
}

// The hero-change button: the two heroes' faces with arrows going round between them.
Image HeroChange() {
    IconCanvas c;
    const Image rich = Portrait::Face(people::kRich, kSkyBlue);
    const Image jack = Portrait::Face(people::kJack, kHill);
    // Each face at 60% size, Rich up left and Jack down right.
    const auto paste = [&c](const Image& face, glm::ivec2 at) {
        for (int y = 0; y < kIcon * 3 / 5; ++y) {
            for (int x = 0; x < kIcon * 3 / 5; ++x) {
                // Nearest-pixel shrink: target column 3 reads source column 5. Multiplying before
                // the integer division matters, as 5 / 3 alone is 1 and would crop the face
                // instead of shrinking it. The face must be at least kIcon on each side.
                const std::uint8_t* px = face.At(x * 5 / 3, y * 5 / 3);
                const glm::vec4 color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1.0f);
                // The face's own alpha goes in as the blend amount, so its transparent
                // surroundings leave what is already on the canvas.
                c.image.Blend(at.x + x, at.y + y, color, px[3] / 255.0f);
            }
        }
    };
    paste(rich, {0, 0});
    // An offset of 2/5 plus a size of 3/5 ends at the canvas edge. The faces overlap in the middle
    // fifth, where Jack, pasted second, lies on top.
    paste(jack, {kIcon * 2 / 5, kIcon * 2 / 5});
    c.Fill(Shapes::Path({P(.72f, .12f), P(.88f, .2f), P(.9f, .36f)}, 5), kWhite);
    c.Fill(Shapes::Polygon({P(.8f, .36f), P(.98f, .34f), P(.9f, .48f)}), kWhite);
    // The second arrow is the first turned half round the centre: each point (x, y) becomes (1 -
    // x, 1 - y), as .72, .12 becomes .28, .88. Change both together to keep the pair symmetrical.
    c.Fill(Shapes::Path({P(.28f, .88f), P(.12f, .8f), P(.1f, .64f)}, 5), kWhite);
    c.Fill(Shapes::Polygon({P(.2f, .64f), P(.02f, .66f), P(.1f, .52f)}), kWhite);
    return std::move(c.image);
}

// The inventory button: a satchel with its flap and buckle.
Image Satchel() {
    IconCanvas c;
    // The strap is a full ring; the body painted next hides its lower part and leaves a handle.
    c.Fill(Shapes::Outline(Shapes::Circle(P(.5f, .34f), 26), 7), kDarkWood);
    c.Inked(Shapes::RoundBox(P(.5f, .6f), P(.36f, .28f), 14), kWood);
    c.Inked(Shapes::RoundBox(P(.5f, .44f), P(.36f, .12f), 10), kDarkWood, 2.5f);
    c.Inked(Shapes::RoundBox(P(.5f, .56f), P(.07f, .07f), 3), kGold, 2.5f);
    return std::move(c.image);
}

// A speech bubble: a round body with its tail down and to the left, towards the speaker
// (mirrored for a speaker on the right), and "..." inside.
Image Bubble() {
    // Half as wide again as the other icons, so it is drawn on its own image with positions worked
    // out from kWide and kIcon instead of P.
    constexpr int kWide = kIcon * 3 / 2;
    Image image(kWide, kIcon);
    const auto fill = [&image](const Shape& shape, const glm::vec4& color) {
        Shapes::Fill(image, shape, color);
    };
    const Shape body =
        Shapes::Union({Shapes::Ellipse({kWide * .52f, kIcon * .42f}, {kWide * .44f, kIcon * .36f}),
                       Shapes::Polygon({{kWide * .22f, kIcon * .6f},
                                        {kWide * .08f, kIcon * .96f},
                                        {kWide * .42f, kIcon * .7f}})});
    // The ink is the whole silhouette grown by 5 and painted first; the white body on top leaves
    // an even rim around both ellipse and tail.
    fill(Shapes::Grow(body, 5), kInk);
    fill(body, kWhite);
    for (float x : {.36f, .52f, .68f}) {
        fill(Shapes::Circle({kWide * x, kIcon * .43f}, 9), kInk);
    }
    return image;
}

// True when any word occurs anywhere in the name, even inside a longer word. The comparison is
// case-sensitive and the words are lower case, so the name must be lowered beforehand.
bool Has(const std::string& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return name.find(w) != std::string::npos; });
}

// Icons by keyword; an empty image when the name is none of them.
Image NamedIcon(const std::string& n) {
    if (Has(n, {"coin", "money"})) {
        return Icon({{Shapes::Circle(P(.5f, .5f), 56), kDarkGold},
                     {Shapes::Circle(P(.5f, .5f), 46), kGold},
                     {Shapes::RoundBox(P(.5f, .5f), P(.05f, .2f), 5), kDarkGold}});
    }
    if (Has(n, {"key"})) {
        // A plain "key" is drawn filled, while "key-slot" or "key-empty" gives the empty socket.
        return KeySlot(!Has(n, {"slot", "empty"}));
    }
    if (Has(n, {"star"})) {
        return Icon({{Shapes::Star(P(.5f, .53f), 58, 24), kDarkGold},
                     {Shapes::Star(P(.5f, .53f), 48, 19), kGold}});
    }
    if (Has(n, {"heart", "life"})) {
        return Icon({{Shapes::Circle(P(.34f, .4f), 26), kRed},
                     {Shapes::Circle(P(.66f, .4f), 26), kRed},
                     {Shapes::Polygon({P(.12f, .47f), P(.88f, .47f), P(.5f, .88f)}), kRed}});
    }
    if (Has(n, {"clock", "time", "bonus"})) {
        return Icon({{Shapes::Circle(P(.5f, .5f), 56), kBlue},
                     {Shapes::Circle(P(.5f, .5f), 46), kWhite},
                     {Shapes::Segment(P(.5f, .5f), P(.5f, .22f), 4), kInk},
                     {Shapes::Segment(P(.5f, .5f), P(.7f, .6f), 4), kInk}});
    }
    if (Has(n, {"inventory", "bag"})) {
        return Satchel();
    }
    if (Has(n, {"item", "gift", "box"})) {
        return ItemPicture::Generic();
    }
    if (Has(n, {"bubble"})) {
        return Bubble();
    }
    if (Has(n, {"control"})) {
        return Directions();
    }
    if (Has(n, {"hero-change", "change"})) {
        return HeroChange();
    }
    if (Has(n, {"close", "cross"})) {
        return Icon({{Shapes::Segment(P(.25f, .25f), P(.75f, .75f), 10), kWhite},
                     {Shapes::Segment(P(.75f, .25f), P(.25f, .75f), 10), kWhite}});
    }
    if (Has(n, {"pause"})) {
        return Icon({{Shapes::RoundBox(P(.35f, .5f), P(.09f, .3f), 4), kWhite},
                     {Shapes::RoundBox(P(.65f, .5f), P(.09f, .3f), 4), kWhite}});
    }
    if (Has(n, {"check", "tick", "done"})) {
        return Icon({{Shapes::Segment(P(.22f, .52f), P(.42f, .72f), 9), kWhite},
                     {Shapes::Segment(P(.42f, .72f), P(.8f, .3f), 9), kWhite}});
    }
    if (Has(n, {"arrow", "next", "prev", "play"})) {
        Image image = Icon({{Shapes::Polygon({P(.3f, .2f), P(.8f, .5f), P(.3f, .8f)}), kWhite}});
        // The arrow is drawn pointing right and mirrored for these words. They count only once the
        // outer test has matched, so "left" alone does not make an arrow.
        if (Has(n, {"left", "prev"})) {
            for (int y = 0; y < image.height; ++y) {
                // Stops at half the width, since going on would swap the columns back. With a
                // width of 4, columns 0 and 3 trade places, then 1 and 2.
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
        return Icon({{Shapes::Circle(P(.36f, .72f), 16), kWhite},
                     {Shapes::RoundBox(P(.46f, .45f), P(.035f, .28f), 2), kWhite},
                     {Shapes::Segment(P(.46f, .2f), P(.7f, .32f), 6), kWhite}});
    }
    if (Has(n, {"quest", "book", "log", "journal"})) {
        return Icon({{Shapes::RoundBox(P(.5f, .5f), P(.36f, .4f), 6), kDarkWood},
                     {Shapes::RoundBox(P(.54f, .5f), P(.28f, .34f), 3), kPaper},
                     {Shapes::Segment(P(.38f, .38f), P(.7f, .38f), 2.5f), kInk},
                     {Shapes::Segment(P(.38f, .5f), P(.7f, .5f), 2.5f), kInk},
                     {Shapes::Segment(P(.38f, .62f), P(.6f, .62f), 2.5f), kInk}});
    }
    if (Has(n, {"circle", "dot", "round", "shadow", "glow"})) {
        return Icon({{Shapes::Circle(P(.5f, .5f), 60), kWhite}});
    }
    return {};
}

// The item number after "item:", or -1 when it is not a plain number.
int ItemNumber(const std::string& n) {
    const std::string digits = n.substr(std::char_traits<char>::length(SpriteLibrary::kItemPrefix));
    // At most three digits keeps the value within 999, so stoi cannot overflow. "item:12" gives
    // 12, while "item:", "item:1a" and "item:1234" give -1.
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](unsigned char d) { return std::isdigit(d); })) {
        return -1;
    }
    return std::stoi(digits);
}

}  // namespace

std::optional<Sprite> SpriteLibrary::Make(const std::string& name) {
    std::string n = name;
    // Going through unsigned char keeps tolower defined for bytes above 127, which may be negative
    // as plain char.
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matches at position 0 only. It has to come before the icons, where the word "item" would
    // give every numbered item the same generic picture.
    if (n.rfind(kItemPrefix, 0) == 0) {
        return Sprite{ItemPicture::Draw(ItemNumber(n)), 0};
    }
    if (Has(n, {"portrait", "face", "avatar"})) {
        // Passes the name as it was given, not the lowered copy.
        return Sprite{Portrait::Draw(name), 0};
    }
    // Tested before the icons, so "play-button" becomes a panel and not an arrow.
    if (Has(n, {"button", "btn"})) {
        return engine::Panel::Make(18.0f, true);
    }
    if (Image icon = NamedIcon(n); !icon.empty()) {
        return Sprite{std::move(icon), 0};
    }
    return std::nullopt;
}

// Unlike Make, this compares the prefix as written: "Story:x" is turned down.
std::optional<Sprite> SpriteLibrary::MakeStoryPage(const std::string& name) {
    if (name.rfind(kStoryPrefix, 0) != 0) {
        return std::nullopt;
    }
    Image page = ComicPage::Draw(name.substr(std::char_traits<char>::length(kStoryPrefix)));
    if (page.empty()) {
        return std::nullopt;
    }
    return Sprite{std::move(page), 0};
}

}  // namespace art
