#include "art/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "art/ComicPage.h"
#include "art/IconCanvas.h"
#include "art/ItemPicture.h"
#include "art/Palette.h"
#include "art/Portrait.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Panel.h"
#include "engine/assets/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Shape;
using engine::Shapes;
using engine::Sprite;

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

Image Coin() {
    return Icon({{Shapes::Circle(P(.5f, .5f), 56), kDarkGold},
                 {Shapes::Circle(P(.5f, .5f), 46), kGold},
                 {Shapes::RoundBox(P(.5f, .5f), P(.05f, .2f), 5), kDarkGold}});
}

Image Star() {
    return Icon({{Shapes::Star(P(.5f, .53f), 58, 24), kDarkGold},
                 {Shapes::Star(P(.5f, .53f), 48, 19), kGold}});
}

Image Clock() {
    return Icon({{Shapes::Circle(P(.5f, .5f), 56), kBlue},
                 {Shapes::Circle(P(.5f, .5f), 46), kWhite},
                 {Shapes::Segment(P(.5f, .5f), P(.5f, .22f), 4), kInk},
                 {Shapes::Segment(P(.5f, .5f), P(.7f, .6f), 4), kInk}});
}

Image Cross() {
    return Icon({{Shapes::Segment(P(.25f, .25f), P(.75f, .75f), 10), kWhite},
                 {Shapes::Segment(P(.75f, .25f), P(.25f, .75f), 10), kWhite}});
}

Image Pause() {
    return Icon({{Shapes::RoundBox(P(.35f, .5f), P(.09f, .3f), 4), kWhite},
                 {Shapes::RoundBox(P(.65f, .5f), P(.09f, .3f), 4), kWhite}});
}

Image Tick() {
    return Icon({{Shapes::Segment(P(.22f, .52f), P(.42f, .72f), 9), kWhite},
                 {Shapes::Segment(P(.42f, .72f), P(.8f, .3f), 9), kWhite}});
}

// The quest log's button: a bound book open on a written page.
Image QuestBook() {
    return Icon({{Shapes::RoundBox(P(.5f, .5f), P(.36f, .4f), 6), kDarkWood},
                 {Shapes::RoundBox(P(.54f, .5f), P(.28f, .34f), 3), kPaper},
                 {Shapes::Segment(P(.38f, .38f), P(.7f, .38f), 2.5f), kInk},
                 {Shapes::Segment(P(.38f, .5f), P(.7f, .5f), 2.5f), kInk},
                 {Shapes::Segment(P(.38f, .62f), P(.6f, .62f), 2.5f), kInk}});
}

// A folded town map: three leaves of paper, the middle one in shade, a street grid and a
// red mark where the hero stands.
Image TownMap() {
    const auto leaf = [](float x0, float x1, float lift) {
        return Shapes::Polygon(
            {P(x0, .2f + lift), P(x1, .2f - lift), P(x1, .8f - lift), P(x0, .8f + lift)});
    };
    return Icon({{leaf(.14f, .38f, .04f), kPaper},
                 {leaf(.38f, .62f, -.04f), WithAlpha(kPaper, 0.8f)},
                 {leaf(.62f, .86f, .04f), kPaper},
                 {Shapes::Segment(P(.2f, .5f), P(.8f, .5f), 2.5f), kInk},
                 {Shapes::Segment(P(.5f, .3f), P(.5f, .7f), 2.5f), kInk},
                 {Shapes::Segment(P(.3f, .5f), P(.3f, .7f), 2.5f), kInk},
                 {Shapes::Circle(P(.7f, .38f), 9), kRed}});
}

Image Disc() {
    return Icon({{Shapes::Circle(P(.5f, .5f), 60), kWhite}});
}

// A disc for shapes drawn large (the menu's hills and sun): fine enough that its edge stays
// smooth across a whole screen.
Image LargeDisc() {
    constexpr int kSize = 512;
    engine::Image image{kSize, kSize};
    Shapes::Fill(image, Shapes::Circle(glm::vec2(kSize / 2.0f), kSize / 2.0f - 2.0f), kWhite);
    return image;
}

// The maker of a fixed picture: it needs nothing from the name.
using Draw = Sprite (*)();

template <Image (*draw)()>
Sprite Flat() {
    return {draw(), 0};
}

Sprite EmptyKeySlot() {
    return {KeySlot(false), 0};
}

Sprite GoldKeySlot() {
    return {KeySlot(true), 0};
}

Sprite PlainPanel() {
    return engine::Panel::Make(12.0f, false);
}

Sprite RaisedButton() {
    return engine::Panel::Make(18.0f, true);
}

// Every fixed picture the game names, by its exact name.
const std::pair<const char*, Draw> kPictures[] = {
    {"ui:panel", PlainPanel},
    {"ui:button", RaisedButton},
    {"ui:circle", Flat<Disc>},
    {"ui:disc-large", Flat<LargeDisc>},
    {"ui:check", Flat<Tick>},
    {"ui:bubble", Flat<Bubble>},
    {"ui-close", Flat<Cross>},
    {"hud-coin", Flat<Coin>},
    {"hud-clock", Flat<Clock>},
    {"hud-key-slot", EmptyKeySlot},
    {"hud-key-gold", GoldKeySlot},
    {"hud-controls", Flat<Directions>},
    {"hud-pause", Flat<Pause>},
    {"hud-inventory", Flat<Satchel>},
    {"hud-quest-book", Flat<QuestBook>},
    {"hud-town-map", Flat<TownMap>},
    {"hud-hero-change", Flat<HeroChange>},
    {"task-check", Flat<Tick>},
    {"quest-check", Flat<Tick>},
    {"win-star", Flat<Star>},
};

// The item number after "item:" when it is a plain number of up to three digits.
std::optional<int> ItemNumber(const std::string& name) {
    const std::string digits =
        name.substr(std::char_traits<char>::length(SpriteLibrary::kItemPrefix));
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](unsigned char d) { return std::isdigit(d); })) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

std::optional<Sprite> ItemSprite(const std::string& name) {
    const std::optional<int> number = ItemNumber(name);
    if (!number) {
        return std::nullopt;
    }
    return Sprite{ItemPicture::Draw(*number), 0};
}

}  // namespace

void SpriteLibrary::AddTo(engine::AssetRegistry& assets) {
    for (const auto& [name, draw] : kPictures) {
        assets.AddSprite(
            name, [draw = draw](const std::string&) { return std::optional<Sprite>(draw()); });
    }
    for (const std::string& name : Portrait::Names()) {
        assets.AddSprite(name, [](const std::string& face) {
            return std::optional<Sprite>(Sprite{Portrait::Draw(face), 0});
        });
    }
    for (const std::string& page : ComicPage::Pages()) {
        assets.AddSprite(kStoryPrefix + page, [page](const std::string&) {
            return std::optional<Sprite>(Sprite{ComicPage::Draw(page), 0});
        });
    }
    assets.AddSpritePrefix(kItemPrefix, ItemSprite);
}

}  // namespace art
