/*
 * Draws the story's comic pages in code, as flat shapes with ink outlines. A table gives each page
 * name a height and a list of panels, and each panel pairs a box with a scene function. Page walks
 * that list: it points one shared Canvas at a box, lets the scene paint from back to front, then
 * inks the frame. Scenes are built from small helpers for people, scenery and props, which take
 * panel pixels and rely on the Canvas to shift and clip them. Nothing is layered afterwards, so
 * the order of calls within a scene decides what hides what.
 */
#include "art/ComicPage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/mat2x2.hpp>

#include "art/Palette.h"
#include "engine/assets/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Shape;
using engine::Shapes;

using glm::vec2;
using glm::vec4;

// Pages are drawn about 512 pixels wide and magnified on screen: 676 x 616 and 676 x 1036.
constexpr int kWidth = 512;
// The lowest box of a short page ends at 455, and the 12 pixel margin below it gives 467. Changing
// either number means changing the other.
constexpr int kShort = 467;
// The third box of a tall page ends at 773, plus the same margin of 12.
constexpr int kTall = 785;
// How far the ink reaches beyond a shape in Canvas::Inked. It is in pixels and does not scale with
// the figure or prop, so small things get the same line as large ones.
constexpr float kLine = 2.0f;
constexpr float kPi = glm::pi<float>();

// The UI's warm palette, then the town and its people.
using namespace palette;
using namespace palette::comic;

// Scales the colour and leaves alpha alone. Nothing is clamped, so a factor above 1 brightens, as
// the throne's seat does with 1.1, and can push a channel past 1.
vec4 Shade(const vec4& c, float by) {
    return {glm::vec3(c) * by, c.a};
}

// A page being drawn, one panel at a time: shapes are placed in the panel's own pixels and
// kept inside it.
class Canvas {
public:
    // The clip holds x0, y0, x1, y1 in image pixels with the far edges excluded. It starts as the
    // whole page with the origin at its corner, so page coordinates work until Enter is called.
    Canvas(int w, int h) : image_(w, h), clip_(0, 0, w, h) {}

    // Sets the clip and the origin together: a scene's (0, 0) is then its panel's top left corner,
    // and whatever it draws beyond the box is cut off.
    void Enter(const glm::ivec4& panel) {
        clip_ = panel;
        origin_ = vec2(panel.x, panel.y);
    }
    // Back to page coordinates and the whole image, which the frame needs because it is placed by
    // the panel's page coordinates.
    void Leave() {
        clip_ = {0, 0, image_.width, image_.height};
        origin_ = vec2(0.0f);
    }
    // Keeps drawing inside part of the panel, until the clip it returns is given back.
    glm::ivec4 Narrow(vec2 lo, vec2 hi) {
        // The corners come in panel pixels while the clip is in image pixels, so the origin is
        // added. Taking the tighter of old and new means the clip can only shrink. For the window
        // from (95, 24) to (325, 196) in a panel at (12, 12), the clip becomes 107, 36, 337, 208.
        // The origin stays, so drawing goes on in the same coordinates.
        const glm::ivec4 old = clip_;
        clip_ = {std::max(old.x, static_cast<int>(origin_.x + lo.x)),
                 std::max(old.y, static_cast<int>(origin_.y + lo.y)),
                 std::min(old.z, static_cast<int>(origin_.x + hi.x)),
                 std::min(old.w, static_cast<int>(origin_.y + hi.y))};
        return old;
    }
    // Takes the value that Narrow returned. Without this call the rest of the scene would stay cut
    // to the narrowed part.
    void Restore(const glm::ivec4& clip) { clip_ = clip; }
    // Measures the current clip, so it is the panel's size only while no Narrow is in force.
    // Helpers that spread things across the panel depend on that.
    vec2 Size() const { return vec2(clip_.z - clip_.x, clip_.w - clip_.y); }

    // Shapes are described in panel pixels, so the distance function is asked about the point
    // moved back by the origin, while the bounds are moved forward by it. The lambda refers to the
    // caller's shape and must not outlive it.
    void Flat(const Shape& s, const vec4& color) {
        const vec2 o = origin_;
        Shapes::Fill(image_, {[&s, o](vec2 p) { return s.distance(p - o); }, s.lo + o, s.hi + o},
                     color, clip_);
    }
    // Filled with an ink line round it, as the comic's foreground is drawn.
    void Inked(const Shape& s, const vec4& color) {
        // The grown shape goes down first and the coloured one covers its middle, which leaves a
        // rim of kLine pixels outside the true outline. The other way round, the ink would hide
        // the colour.
        Flat(Shapes::Grow(s, kLine), kInk);
        Flat(s, color);
    }
    // Paints the panel's rows `from` to `to` with a top-to-bottom blend of two opaque colours.
    void Gradient(const vec4& top, const vec4& bottom, float from, float to) {
        // Rows are limited to the clip, so a scene may ask for a band that is taller than its
        // panel.
        const int y0 = std::max(clip_.y, static_cast<int>(origin_.y + from));
        const int y1 = std::min(clip_.w, static_cast<int>(origin_.y + to));
        for (int y = y0; y < y1; ++y) {
            // The blend is measured from the requested start and not from the clipped one, so
            // clipping does not shift the colours. The divisor is at least 1, which rules out a
            // division by zero for an empty band.
            const float t = (static_cast<float>(y) - origin_.y - from) / std::max(to - from, 1.0f);
            // Adding 0.5 before the cast to a byte rounds to the nearest value: 0.5 becomes 127.5,
            // then 128.
            const glm::vec3 c = glm::mix(top, bottom, std::clamp(t, 0.0f, 1.0f)) * 255.0f + 0.5f;
            const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(c.r),
                                           static_cast<std::uint8_t>(c.g),
                                           static_cast<std::uint8_t>(c.b), 255};
            for (int x = clip_.x; x < clip_.z; ++x) {
                // Bytes are copied over what was there with full alpha and no blending, so this
                // has to come before the shapes that stand in front of it.
                std::copy(pixel, pixel + 4, image_.At(x, y));
            }
        }
    }
    // Moves the picture out, so the canvas must not be used for drawing afterwards.
    Image Take() { return std::move(image_); }

private:
    Image image_;
    glm::ivec4 clip_;
    vec2 origin_{0.0f};
};

// The values are given column by column, as glm expects: the x axis goes to (cos, sin). With y
// growing downwards, a positive angle turns clockwise on the page, and a quarter turn takes (1, 0)
// to (0, 1), which is straight down.
glm::mat2 Turn(float angle) {
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
}

// Points on an elliptic arc; angles in radians, 0 to the right, a quarter turn downwards.
std::vector<vec2> Arc(vec2 c, vec2 r, float from, float to, int steps) {
    // Returns steps + 1 points with both ends included, so steps must be at least 1. If `from` is
    // larger than `to`, the points run backwards. Because y grows downwards, kPi to 2 * kPi passes
    // over the top and 0 to kPi under the bottom.
    std::vector<vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(c + r * vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// A small repeatable scatter for confetti, stars and grass.
float Scatter(int i, int salt) {
    // Unsigned arithmetic wraps without error, so the products may overflow. Dropping the low 8
    // bits and taking the rest modulo 1000 gives 0 to 0.999. For i = 0 and salt 3 the hash is
    // 121509, then 474 after the shift, so the result is 0.474. The same pair gives the same
    // number again, which keeps a page identical each time it is drawn.
    const unsigned h =
        (static_cast<unsigned>(i) * 2654435761u) ^ (static_cast<unsigned>(salt) * 40503u);
    return static_cast<float>((h >> 8) % 1000u) / 1000.0f;
}

// ---- People ---------------------------------------------------------------------------------

enum class Hat { None, Helmet, Crown, Cap };
// The pose is turned into hand positions by Hands; arms, spear and carried things all follow from
// those.
enum class Arms { Down, Up, Point, Hold, Wave };
// Chooses the eyes and the mouth in Face. A mood without a case of its own there gets round eyes
// or a smile from the default branch.
enum class Mood { Happy, Sad, Surprised, Smug, Sleepy };

// Dressed and Townsman fill this by position, so the order of the fields matters: swapping two
// colours would still compile.
struct Look {
    vec4 skin;
    vec4 hair;
    vec4 shirt;
    vec4 legs;
    Hat hat = Hat::None;
    bool ruler = false;  // cape, belly and moustache
    // The spear stands beside the front hand, so it moves with the pose.
    bool spear = false;
};

// A person of the story in their palette look, with the comic's extras.
Look Dressed(const palette::Look& p, Hat hat = Hat::None, bool ruler = false, bool spear = false) {
    // Copies the four colours of the palette's look and adds the parts that only the comic draws.
    return {p.skin, p.hair, p.shirt, p.legs, hat, ruler, spear};
}

const Look kRich = Dressed(people::kRich);
const Look kJack = Dressed(people::kJack);
const Look kHarbos = Dressed(people::kHarbos, Hat::Crown, true);
const Look kSoldier = Dressed(people::kSoldier, Hat::Helmet, false, true);
const Look kCourier = Dressed(people::kCourier, Hat::Cap);

// Townspeople and workers, each a little different.
Look Townsman(int i) {
    // The remainders run at different lengths, 3, 4 and 5, so neighbours differ and the same mix
    // returns only after 60 people. The index must not be negative.
    return {kTownSkins[i % 3], kTownHairs[i % 4], kTownShirts[i % 5], kTownLegs};
}

// Scenes list these fields by position and leave off the later ones, so new fields belong at the
// end.
struct Figure {
    Look look;
    // The point on the ground between the feet, in panel pixels. It may lie below the panel, which
    // is how the close-ups show a figure only from the waist up.
    vec2 feet;
    // Pixels per figure unit: with 1.1, a person of about 100 units is about 110 pixels tall.
    float size = 1.0f;
    float facing = 1.0f;  // 1 looks right, -1 left, 0 at the reader
    Arms arms = Arms::Down;
    Mood mood = Mood::Happy;
    float tilt = 0.0f;  // radians, about the feet
};

// Maps the figure's own units (about 100 tall, feet at 0, up is negative) onto the panel.
class Body {
public:
    // Keeps a reference to the figure, so the figure has to live as long as the Body. The rotation
    // is worked out once here.
    explicit Body(const Figure& f) : f_(f), turn_(Turn(f.tilt)) {}
    // Turns first, then scales, then moves to the feet, so the feet stay in place whatever the
    // tilt.
    vec2 P(float x, float y) const { return f_.feet + turn_ * vec2(x, y) * f_.size; }
    // For radii and line widths, which need the scale but no turn or offset.
    float S(float v) const { return v * f_.size; }
    // The arc is built in figure units and each of its 9 points is mapped by P, so a mouth or a
    // helmet leans with the figure.
    std::vector<vec2> Curve(float x, float y, float r, float from, float to) const {
        std::vector<vec2> points;
        for (const vec2& p : Arc({x, y}, {r, r}, from, to, 8)) {
            points.push_back(P(p.x, p.y));
        }
        return points;
    }

private:
    const Figure& f_;
    glm::mat2 turn_;
};

// Where the hands are for each pose: the back hand, then the front hand.
std::pair<vec2, vec2> Hands(Arms arms, float fx) {
    // A figure that faces the reader has facing 0, which would pull a pointing or waving arm onto
    // the body, so those poses reach to the right instead. Hold uses the plain value on purpose:
    // at 0 the hands sit evenly at -8 and 8.
    const float side = fx == 0.0f ? 1.0f : fx;
    switch (arms) {
        case Arms::Up:
            return {{-26, -100}, {26, -100}};
        case Arms::Point:
            return {{-side * 19, -36}, {side * 46, -70}};
        case Arms::Hold:
            return {{fx * 14 - 8, -48}, {fx * 14 + 8, -48}};
        case Arms::Wave:
            return {{-side * 19, -36}, {side * 28, -98}};
        case Arms::Down:
            break;
    }
    // Reached for Arms::Down, whose case only breaks out of the switch.
    return {{-19, -36}, {19, -36}};
}

void Spear(Canvas& c, const Body& b, float x) {
    // The shaft runs up to -126 and the blade starts at -122, so the blade, drawn second, covers
    // the end of the shaft.
    c.Inked(Shapes::Segment(b.P(x, 0), b.P(x, -126), b.S(2.2f)), kWood);
    c.Inked(Shapes::Polygon({b.P(x - 5, -122), b.P(x + 5, -122), b.P(x, -142)}), kSteel);
}

void Face(Canvas& c, const Figure& f, const Body& b) {
    // Moves the eyes, cheeks and mouth 4 units towards the side the figure looks to, which turns
    // the head without another drawing of it.
    const float ex = f.facing * 4.0f;
    // The nose is a darker spot of skin at the side. It is left out for a figure that faces the
    // reader, where it would land in the middle between the cheeks.
    if (f.facing != 0.0f) {
        c.Flat(Shapes::Circle(b.P(f.facing * 11, -81), b.S(3.2f)), Shade(f.look.skin, 0.85f));
    }
    for (float side : {-1.0f, 1.0f}) {
        c.Flat(Shapes::Circle(b.P(ex + side * 10, -77), b.S(3.5f)), kBlush);
        const vec2 eye = b.P(ex + side * 6, -86);
        switch (f.mood) {
            case Mood::Sleepy:
                // The lower half of a small circle, shortened by 0.2 radians at both ends, reads
                // as a closed eyelid.
                c.Flat(Shapes::Path(b.Curve(ex + side * 6, -87, 3, 0.2f, kPi - 0.2f), b.S(1.2f)),
                       kInk);
                break;
            case Mood::Smug:
                c.Flat(Shapes::Segment(b.P(ex + side * 6 - 3, -86), b.P(ex + side * 6 + 3, -86),
                                       b.S(1.5f)),
                       kInk);
                break;
            case Mood::Sad:
                // The brow's inner end is at -94 and its outer end at -91; up is negative, so the
                // brows rise towards the middle and look worried.
                c.Flat(Shapes::Segment(b.P(ex + side * 3, -94), b.P(ex + side * 9, -91), b.S(1.2f)),
                       kInk);
                c.Flat(Shapes::Circle(eye, b.S(2.4f)), kInk);
                break;
            default:
                // Serves Happy and Surprised, which differ only in the size of the eye.
                c.Flat(Shapes::Circle(eye, b.S(f.mood == Mood::Surprised ? 3.4f : 2.6f)), kInk);
                break;
        }
    }
    if (f.look.ruler) {
        // Five points make the moustache dip at both ends. It goes on before the mouth, so the
        // mouth stays visible where they meet.
        c.Inked(Shapes::Path({b.P(ex - 13, -72), b.P(ex - 6, -78), b.P(ex, -76), b.P(ex + 6, -78),
                              b.P(ex + 13, -72)},
                             b.S(2.6f)),
                Shade(f.look.hair, 0.6f));
    }
    const vec4 mouth = kMouth;
    switch (f.mood) {
        case Mood::Surprised:
            c.Flat(Shapes::Circle(b.P(ex, -74), b.S(3.6f)), mouth);
            break;
        case Mood::Sad:
            // The upper half of a circle round -70: its middle is at -76 and its ends near -73, so
            // the corners hang down.
            c.Flat(Shapes::Path(b.Curve(ex, -70, 6, kPi + 0.5f, 2 * kPi - 0.5f), b.S(1.4f)), kInk);
            break;
        case Mood::Smug:
            // Cut unevenly, from 0.4 to kPi - 1, and shifted by 2, so the right corner ends near
            // -78 and the left near -74: a one-sided smirk.
            c.Flat(Shapes::Path(b.Curve(ex + 2, -81, 8, 0.4f, kPi - 1.0f), b.S(1.4f)), kInk);
            break;
        default:
            // The lower half of a circle round -80, with corners higher than the middle. Sleepy
            // figures smile too, because they have no case of their own.
            c.Flat(Shapes::Path(b.Curve(ex, -80, 6, 0.45f, kPi - 0.45f), b.S(1.4f)), kInk);
            break;
    }
}

void Headwear(Canvas& c, const Figure& f, const Body& b) {
    switch (f.look.hat) {
        case Hat::Helmet:
            // The curve holds only the points over the top; the polygon joins its two ends with a
            // straight line, which closes the dome at the brow.
            c.Inked(Shapes::Polygon(b.Curve(0, -90, 19, kPi, 2 * kPi)), kSteel);
            c.Inked(Shapes::Segment(b.P(-22, -90), b.P(22, -90), b.S(3)), Shade(kSteel, 0.8f));
            c.Inked(Shapes::Polygon({b.P(-3, -107), b.P(3, -107), b.P(0, -118)}), kSteel);
            break;
        case Hat::Crown:
            c.Inked(Shapes::Polygon({b.P(-14, -97), b.P(-17, -118), b.P(-8, -107), b.P(0, -122),
                                     b.P(8, -107), b.P(17, -118), b.P(14, -97)}),
                    kGold);
            c.Flat(Shapes::Circle(b.P(0, -103), b.S(2.8f)), kRed);
            break;
        case Hat::Cap:
            c.Inked(Shapes::Polygon(b.Curve(0, -92, 17.5f, kPi, 2 * kPi)), kRed);
            c.Inked(
                Shapes::Segment(b.P(0, -92), b.P((f.facing == 0 ? 1 : f.facing) * 25, -91), b.S(3)),
                Shade(kRed, 0.8f));
            break;
        case Hat::None:
            break;
    }
}

// Paints from back to front: cape, legs, body, spear, arms, head, face and hat. Moving a step
// changes what covers what; the hat, for instance, must follow the hair and the face it sits on.
void Draw(Canvas& c, const Figure& f) {
    const Body b(f);
    const Look& l = f.look;
    if (l.ruler) {
        c.Inked(Shapes::Polygon({b.P(-13, -66), b.P(13, -66), b.P(24, -6), b.P(-24, -6)}), kRed);
    }
    for (float side : {-1.0f, 1.0f}) {
        c.Inked(Shapes::Segment(b.P(side * 6, -34), b.P(side * 8, -6), b.S(5.5f)), l.legs);
        c.Inked(Shapes::Circle(b.P(side * 8 + f.facing * 2, -4), b.S(5.5f)), kDarkWood);
    }
    // A ruler's body is drawn thicker, 17 instead of 14, which gives the belly.
    c.Inked(Shapes::Segment(b.P(0, -44), b.P(0, -58), b.S(l.ruler ? 17.0f : 14.0f)), l.shirt);
    const auto [back, front] = Hands(f.arms, f.facing);
    // The spear comes before the arms so that the fist closes over the shaft. It stands one unit
    // further out than the hand.
    if (l.spear) {
        Spear(c, b, front.x + (front.x > 0 ? 1.0f : -1.0f));
    }
    // The back arm is drawn first and the front one over it. Each arm starts at the shoulder on
    // its hand's side, so in Hold with facing 1, where the hands are at x = 6 and 22, both start
    // from the right shoulder.
    for (const vec2& hand : {back, front}) {
        c.Inked(Shapes::Segment(b.P(hand.x > 0 ? 11 : -11, -62), b.P(hand.x, hand.y), b.S(4.5f)),
                l.shirt);
        c.Inked(Shapes::Circle(b.P(hand.x, hand.y), b.S(5)), l.skin);
    }
    // The hair is a slightly larger disc set 6 units higher than the face, which then covers all
    // but a cap of hair, 7 units deep at the top.
    c.Inked(Shapes::Circle(b.P(0, -89), b.S(18)), l.hair);
    c.Inked(Shapes::Circle(b.P(0, -83), b.S(17)), l.skin);
    Face(c, f, b);
    Headwear(c, f, b);
}

// Where a figure's front hand is, to put something in it.
vec2 FrontHand(const Figure& f) {
    // Uses the same Hands and Body mapping as Draw, so a held thing follows size, facing and tilt.
    // For a figure at (112, 282) with size 2, facing 0 and Hold, the hand at (8, -48) lands on
    // (128, 186). Draw the figure before the thing, or the hands will cover it.
    return Body(f).P(Hands(f.arms, f.facing).second.x, Hands(f.arms, f.facing).second.y);
}

// ---- Things in the pictures -----------------------------------------------------------------

void Sun(Canvas& c, vec2 at, float r) {
    // The glow goes underneath and the inked disc on top. The twelve rays, 30 degrees apart, start
    // at 1.3 radii and so leave a gap round the disc.
    c.Flat(Shapes::Circle(at, r * 1.9f), kGlow);
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 12.0f;
        const vec2 d(std::cos(a), std::sin(a));
        c.Flat(Shapes::Segment(at + d * r * 1.3f, at + d * r * 1.65f, 2.5f), kAmber);
    }
    c.Inked(Shapes::Circle(at, r), kSun);
}

// The crescent is a full disc partly covered by a second one in the sky's colour, up and to the
// right. `sky` therefore has to match the background at that height, which is what NightAt works
// out.
void Moon(Canvas& c, vec2 at, float r, const vec4& sky) {
    c.Flat(Shapes::Circle(at, r * 2.0f), kMoonGlow);
    c.Flat(Shapes::Circle(at, r), kMoon);
    c.Flat(Shapes::Circle(at + vec2(r * 0.45f, -r * 0.25f), r * 0.85f), sky);
}

void Stars(Canvas& c, int count, int salt) {
    // Positions are fractions of the panel, so the same count fits any box. Two neighbouring salts
    // keep x and y unrelated, and the factor 0.5 holds the stars in the upper half, above the
    // roofs.
    const vec2 size = c.Size();
    for (int i = 0; i < count; ++i) {
        const vec2 at(Scatter(i, salt) * size.x, Scatter(i, salt + 1) * size.y * 0.5f);
        c.Flat(Shapes::Star(at, 4.0f, 1.6f), kStarlight);
    }
}

void Cloud(Canvas& c, vec2 at, float s) {
    // The puffs are joined into one shape before inking. Inked one by one, each would show its own
    // line inside the cloud.
    c.Inked(
        Shapes::Union({Shapes::Circle(at, 16 * s), Shapes::Circle(at + vec2(-20, 6) * s, 11 * s),
                       Shapes::Circle(at + vec2(20, 5) * s, 12 * s),
                       Shapes::RoundBox(at + vec2(0, 10) * s, vec2(30, 7) * s, 7 * s)}),
        kWhite);
}

// Rolling ground from `y` down, a darker hill behind it.
void Ground(Canvas& c, float y) {
    // The sky ends at row y but the flat ground starts only at y + 10. The two dark hills fill
    // that strip: at row y they cover about -0.23 to 0.73 and 0.44 to 1.26 of the width. Narrowing
    // either could let the paper show through.
    const vec2 size = c.Size();
    c.Flat(Shapes::Ellipse({size.x * 0.25f, y + 10}, {size.x * 0.5f, 40}), kHillDark);
    c.Flat(Shapes::Ellipse({size.x * 0.85f, y + 14}, {size.x * 0.45f, 34}), kHillDark);
    c.Flat(Shapes::RoundBox({size.x / 2, y + 200}, {size.x, 190}, 0), kHill);
}

void Day(Canvas& c, float ground) {
    // The sky is written with no blending, so it must come before the hills, whose tops rise up to
    // 30 pixels above `ground`.
    c.Gradient(kSkyTop, kSkyLow, 0, ground);
    Ground(c, ground);
}

void Night(Canvas& c, float ground) {
    c.Gradient(kNightTop, kNightLow, 0, ground);
    // The box is centred 200 below the line and reaches 200 each way, so its top edge meets the
    // end of the sky exactly.
    c.Flat(Shapes::RoundBox({c.Size().x / 2, ground + 200}, {c.Size().x, 200}, 0), kNightGround);
}

void Tree(Canvas& c, vec2 base, float s) {
    // `base` is the foot of the trunk. The trunk reaches up 60 units into the crown, which is
    // drawn afterwards and hides its top.
    c.Inked(Shapes::RoundBox(base + vec2(0, -30) * s, vec2(7, 30) * s, 3 * s), kWood);
    c.Inked(Shapes::Union({Shapes::Circle(base + vec2(0, -78) * s, 30 * s),
                           Shapes::Circle(base + vec2(-24, -58) * s, 22 * s),
                           Shapes::Circle(base + vec2(24, -58) * s, 22 * s)}),
            kGreen);
    c.Flat(Shapes::Circle(base + vec2(-10, -88) * s, 9 * s), kLeafShine);
}

void Bush(Canvas& c, vec2 base, float s, const vec4& color) {
    // One union, so that the ink follows only the outer edge; the low box flattens the bottom
    // where the bush meets the ground.
    c.Inked(Shapes::Union({Shapes::Circle(base + vec2(-18, -14) * s, 18 * s),
                           Shapes::Circle(base + vec2(6, -22) * s, 22 * s),
                           Shapes::Circle(base + vec2(26, -12) * s, 15 * s),
                           Shapes::RoundBox(base + vec2(4, -6) * s, vec2(36, 6) * s, 4 * s)}),
            color);
}

void Coin(Canvas& c, vec2 at, float r) {
    // A dark disc, a gold one at 0.78 of the radius and a dark bar are all sized by r, so the coin
    // looks alike as a prop, on a bag or on the bank.
    c.Inked(Shapes::Circle(at, r), kDarkGold);
    c.Flat(Shapes::Circle(at, r * 0.78f), kGold);
    c.Flat(Shapes::RoundBox(at, vec2(r * 0.12f, r * 0.42f), r * 0.1f), kDarkGold);
}

// A stack of coins seen from the side, `count` high.
void CoinStack(Canvas& c, vec2 base, float r, int count) {
    // Built from the bottom up, so each coin covers the back of the one below. The step is 0.42 of
    // the radius: five coins of radius 11 put the top one about 18 pixels above the base. A count
    // of 0 draws nothing.
    for (int i = 0; i < count; ++i) {
        const vec2 at = base + vec2(0, -static_cast<float>(i) * r * 0.42f);
        c.Inked(Shapes::Ellipse(at, vec2(r, r * 0.38f)), kDarkGold);
        c.Flat(Shapes::Ellipse(at + vec2(0, -1), vec2(r * 0.8f, r * 0.25f)), kGold);
    }
}

void MoneyBag(Canvas& c, vec2 base, float s) {
    // The round sack touches `base` with its lowest point, and its neck is joined to it, so no
    // line shows between them. The red tie then covers the narrow part.
    c.Inked(Shapes::Union({Shapes::Circle(base + vec2(0, -20) * s, 20 * s),
                           Shapes::Polygon({base + vec2(-9, -36) * s, base + vec2(9, -36) * s,
                                            base + vec2(14, -50) * s, base + vec2(-14, -50) * s})}),
            kSack);
    c.Inked(Shapes::Segment(base + vec2(-9, -38) * s, base + vec2(9, -38) * s, 2.5f * s), kRed);
    Coin(c, base + vec2(0, -18) * s, 8 * s);
}

void Letter(Canvas& c, vec2 at, float s, float tilt) {
    const glm::mat2 turn = Turn(tilt);
    // Maps the envelope's own 28 by 18 units to the panel in the same order as Body::P: turn,
    // scale, then move.
    const auto p = [&](float x, float y) { return at + turn * vec2(x, y) * s; };
    c.Inked(Shapes::Polygon({p(-14, -9), p(14, -9), p(14, 9), p(-14, 9)}), kWhite);
    c.Flat(Shapes::Path({p(-13, -8), p(0, 2), p(13, -8)}, 1.2f * s), kInk);
    c.Flat(Shapes::Circle(p(0, 2), 3.2f * s), kRed);
}

// Shock lines around a "!" so it reads without a word.
void Exclaim(Canvas& c, vec2 at, float s) {
    // The nine-pointed star is the backdrop, so it has to be drawn before the red bar and the dot
    // of the mark.
    c.Inked(Shapes::Star(at, 30 * s, 18 * s, 9), kSun);
    c.Inked(Shapes::Polygon({at + vec2(-5, -20) * s, at + vec2(5, -20) * s, at + vec2(2, 5) * s,
                             at + vec2(-2, 5) * s}),
            kRed);
    c.Inked(Shapes::Circle(at + vec2(0, 13) * s, 4 * s), kRed);
}

void Question(Canvas& c, vec2 at, float s) {
    c.Inked(Shapes::Circle(at, 22 * s), kWhite);
    // The arc runs from the left, over the top and round to just before the lowest point of its
    // ellipse. The extra point below the centre bends the line down into the stem above the dot.
    std::vector<vec2> hook =
        Arc(at + vec2(0, -6) * s, vec2(8, 7) * s, kPi * 1.05f, kPi * 2.45f, 10);
    hook.push_back(at + vec2(0, 6) * s);
    c.Flat(Shapes::Path(hook, 3 * s), kOrange);
    c.Flat(Shapes::Circle(at + vec2(0, 13) * s, 3.2f * s), kOrange);
}

void Bulb(Canvas& c, vec2 at, float s) {
    c.Flat(Shapes::Circle(at, 40 * s), kGlow);
    for (int i = 0; i < 7; ++i) {
        // Seven rays from kPi to 2 * kPi, 30 degrees apart, fan out over the top half only; the
        // space below belongs to the socket.
        const float a = kPi * (1.0f + static_cast<float>(i) / 6.0f);
        const vec2 d(std::cos(a), std::sin(a));
        c.Inked(Shapes::Segment(at + d * 26.0f * s, at + d * 36.0f * s, 2.2f * s), kAmber);
    }
    c.Inked(Shapes::Union({Shapes::Circle(at, 18 * s),
                           Shapes::RoundBox(at + vec2(0, 16) * s, vec2(8, 8) * s, 3 * s)}),
            kSun);
    c.Inked(Shapes::RoundBox(at + vec2(0, 27) * s, vec2(8, 5) * s, 2 * s), kSteel);
    c.Flat(Shapes::Path({at + vec2(-5, 10) * s, at + vec2(-2, 2) * s, at + vec2(2, 8) * s,
                         at + vec2(5, 0) * s},
                        1.3f * s),
           kAmber);
}

void Helmet(Canvas& c, vec2 at, float r, float tilt) {
    // The rim's points are turned about `at`, so the list runs from the left end of the dome to
    // the right end, whatever the tilt.
    std::vector<vec2> dome;
    for (const vec2& p : Arc(vec2(0), vec2(r), kPi, 2 * kPi, 10)) {
        dome.push_back(at + Turn(tilt) * p);
    }
    c.Inked(Shapes::Polygon(dome), kSteel);
    // The brim passes each end of the dome by a tenth of its width. With r = 18 the dome is 36
    // wide, so the brim stands out 3.6 pixels on both sides. Taking the direction from the two end
    // points keeps it in line with the tilt.
    c.Inked(Shapes::Segment(dome.front() + (dome.front() - dome.back()) * 0.1f,
                            dome.back() + (dome.back() - dome.front()) * 0.1f, r * 0.15f),
            Shade(kSteel, 0.8f));
}

// A barn with a pitched roof and a crossed door.
void Barn(Canvas& c, vec2 base, float s) {
    // Walls first, then the roof, whose lower edge at -54 overlaps their top at -56. The door and
    // its cross come last.
    c.Inked(Shapes::RoundBox(base + vec2(0, -28) * s, vec2(38, 28) * s, 2), kRed);
    c.Inked(Shapes::Polygon(
                {base + vec2(-46, -54) * s, base + vec2(0, -84) * s, base + vec2(46, -54) * s}),
            Shade(kRed, 0.75f));
    c.Inked(Shapes::RoundBox(base + vec2(0, -16) * s, vec2(13, 16) * s, 1), kWhite);
    c.Flat(Shapes::Segment(base + vec2(-11, -30) * s, base + vec2(11, -2) * s, 2 * s), kRed);
    c.Flat(Shapes::Segment(base + vec2(11, -30) * s, base + vec2(-11, -2) * s, 2 * s), kRed);
}

// Pointed planks from x0 to x1, standing on `base`.
void Fence(Canvas& c, float x0, float x1, float base, float h) {
    // The rails go down before the planks, which then stand in front of them.
    c.Inked(Shapes::RoundBox({(x0 + x1) / 2, base - h * 0.3f}, {(x1 - x0) / 2, 4}, 2), kWood);
    c.Inked(Shapes::RoundBox({(x0 + x1) / 2, base - h * 0.75f}, {(x1 - x0) / 2, 4}, 2), kWood);
    // Planks are 16 wide and 22 apart, so 6 pixels stay open between them. From 120 to 300 they
    // stand at 128, 150 and so on up to 282. The test is on the middle of a plank, so the last one
    // may reach a little past x1.
    for (float x = x0 + 8; x < x1; x += 22) {
        c.Inked(Shapes::Polygon({{x - 8, base},
                                 {x + 8, base},
                                 {x + 8, base - h},
                                 {x, base - h - 10},
                                 {x - 8, base - h}}),
                kPicket);
    }
}

// A stone wall filling the panel, with a barred window; whoever is jailed stands behind it.
void Cell(Canvas& c, vec2 window, vec2 half, const Figure& prisoner) {
    c.Flat(Shapes::RoundBox(c.Size() / 2.0f, c.Size() / 2.0f, 0), kStone);
    // Bricks of 50 by 24 sit on a grid of 52 by 26, which leaves the joints. Odd rows move by half
    // a brick, and the column -1 fills the half brick at their left edge: its centre falls on x =
    // 0.
    for (int row = 0; row * 26 < static_cast<int>(c.Size().y); ++row) {
        for (int col = -1; col * 52 < static_cast<int>(c.Size().x); ++col) {
            const vec2 at(static_cast<float>(col * 52 + (row % 2) * 26 + 26),
                          static_cast<float>(row * 26 + 13));
            c.Flat(Shapes::Outline(Shapes::RoundBox(at, {25, 12}, 4), 1.5f), kDarkStone);
        }
    }
    c.Inked(Shapes::RoundBox(window, half, 6), kCellDark);
    // Cuts the prisoner off at the edge of the window, so he can be placed with his feet well
    // below it.
    const glm::ivec4 clip = c.Narrow(window - half, window + half);
    Draw(c, prisoner);
    // The bars and the frame reach the edge of the window and beyond, so the full clip has to be
    // back before they are drawn.
    c.Restore(clip);
    // The first bar is a quarter of the half-width in and the rest follow every half of it, which
    // makes four evenly spaced bars. With a half-width of 95 round 150 they are at about 79, 126,
    // 174 and 221.
    for (float x = window.x - half.x + half.x / 4; x < window.x + half.x; x += half.x / 2) {
        c.Inked(Shapes::Segment({x, window.y - half.y}, {x, window.y + half.y}, 4), kSteel);
    }
    // The frame comes last to cover the ends of the bars and the cut edge of the prisoner.
    c.Inked(Shapes::Outline(Shapes::RoundBox(window, half, 6), 7), kDarkStone);
}

void Bank(Canvas& c, vec2 base, float s) {
    const vec4 marble = kMarble;
    c.Inked(Shapes::RoundBox(base + vec2(0, -8) * s, vec2(80, 8) * s, 2), kStone);
    c.Inked(Shapes::RoundBox(base + vec2(0, -62) * s, vec2(70, 46) * s, 2), marble);
    // Five columns, 28 units apart from -56 to 56, stand evenly on the front. They are drawn over
    // the wall and before the gable above them.
    for (int i = 0; i < 5; ++i) {
        const float x = (-56.0f + 28.0f * static_cast<float>(i)) * s;
        c.Inked(Shapes::RoundBox(base + vec2(x / s, -60) * s, vec2(6, 42) * s, 2), kWhite);
    }
    c.Inked(Shapes::Polygon(
                {base + vec2(-86, -106) * s, base + vec2(0, -146) * s, base + vec2(86, -106) * s}),
            marble);
    Coin(c, base + vec2(0, -120) * s, 11 * s);
}

// A coin under a red "no" sign: payments are stopped.
void NoMoney(Canvas& c, vec2 at, float r) {
    Coin(c, at, r);
    // The ring has a radius 1.2 times that of the coin, so the coin stays whole inside it and only
    // the bar crosses it.
    c.Inked(Shapes::Outline(Shapes::Circle(at, r * 1.2f), r * 0.22f), kRed);
    c.Inked(Shapes::Segment(at + vec2(-0.8f, -0.8f) * r, at + vec2(0.8f, 0.8f) * r, r * 0.11f),
            kRed);
}

// A row of town houses, roofs against the sky.
void Houses(Canvas& c, float base, bool night) {
    // Houses stand 70 apart with roofs 76 wide, so neighbouring roofs overlap by 6. The extra 70
    // in the test adds a house for the right edge: a panel 488 wide gets eight, the last with its
    // middle at x = 500.
    for (int i = 0; i * 70 < static_cast<int>(c.Size().x) + 70; ++i) {
        const float x = static_cast<float>(i * 70) + 10;
        // The salt is fixed, so the town has the same skyline in the day and night scenes. Heights
        // lie between 60 and 80; the first house comes to about 69.
        const float h = 60.0f + 20.0f * Scatter(i, 3);
        const vec4 wall = night ? Shade(kHouseWalls[i % 3], 0.35f) : kHouseWalls[i % 3];
        c.Flat(Shapes::RoundBox({x, base - h / 2}, {32, h / 2}, 0), wall);
        c.Flat(Shapes::Polygon({{x - 38, base - h}, {x, base - h - 28}, {x + 38, base - h}}),
               night ? Shade(kRed, 0.3f) : Shade(kOrange, 0.85f));
        // By day all windows show the sky's colour. By night only every third house is lit,
        // beginning with the second.
        const bool lit = !night || i % 3 == 1;
        c.Flat(Shapes::RoundBox({x, base - h + 22}, {8, 10}, 2),
               lit ? (night ? kSun : kSkyTop) : kNightTop);
    }
}

void Flag(Canvas& c, vec2 base, float h, const vec4& color) {
    // `base` is the foot of the pole, and the cloth hangs from its top to the right.
    c.Inked(Shapes::Segment(base, base + vec2(0, -h), 2), kSteel);
    c.Inked(Shapes::Polygon({base + vec2(2, -h), base + vec2(38, -h + 4), base + vec2(30, -h + 14),
                             base + vec2(40, -h + 26), base + vec2(2, -h + 22)}),
            color);
}

// Little triangle flags strung across the top of a panel.
void Bunting(Canvas& c, float y) {
    const float w = c.Size().x;
    const vec4 colors[] = {kRed, kGold, kBlue, kGreen, kOrange};
    // The string is the lower part of an ellipse whose centre is 60 above y and whose depth is 80,
    // so it sags to y + 20 in the middle.
    c.Flat(Shapes::Path(Arc({w / 2, y - 60}, {w * 0.6f, 80}, 0.1f * kPi, 0.9f * kPi, 16), 1.5f),
           kInk);
    for (int i = 0; i < 12; ++i) {
        const float x = w * (static_cast<float>(i) + 0.5f) / 12.0f;
        // Finds the string's height at this flag from the same ellipse; the 0.6, 60 and 80 must
        // match the line drawn above or the flags come loose. With y = 6 and a width of 488, a
        // middle flag hangs at about 26 and the first at about -2, just cut by the panel. The max
        // keeps the root from a negative number.
        const float t = (x - w / 2) / (w * 0.6f);
        const float top = y - 60 + 80 * std::sqrt(std::max(0.0f, 1 - t * t));
        c.Inked(Shapes::Polygon({{x - 12, top}, {x + 12, top}, {x, top + 22}}), colors[i % 5]);
    }
}

void Confetti(Canvas& c, int count, int salt) {
    const vec4 colors[] = {kRed, kGold, kBlue, kGreen, kWhite};
    const vec2 size = c.Size();
    for (int i = 0; i < count; ++i) {
        // Three different salts give place and angle separate scatters. The pieces stay in the
        // upper 70 percent, clear of the ground.
        const vec2 at(Scatter(i, salt) * size.x, Scatter(i, salt + 7) * size.y * 0.7f);
        const float a = Scatter(i, salt + 3) * kPi;
        const vec2 d = vec2(std::cos(a), std::sin(a)) * 4.0f;
        c.Flat(Shapes::Segment(at - d, at + d, 2.0f), colors[i % 5]);
    }
}

// Rays from a point behind a surprised face.
void Burst(Canvas& c, vec2 at, const vec4& a, const vec4& b) {
    // The first colour fills the panel, and the rays then take every other one of 16 sectors,
    // which gives eight rays of 22.5 degrees. Their length of 600 reaches past the panel from any
    // point inside it.
    c.Flat(Shapes::RoundBox(c.Size() / 2.0f, c.Size() / 2.0f, 0), a);
    for (int i = 0; i < 16; i += 2) {
        const float a0 = 2 * kPi * static_cast<float>(i) / 16.0f;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / 16.0f;
        c.Flat(Shapes::Polygon({at, at + 600.0f * vec2(std::cos(a0), std::sin(a0)),
                                at + 600.0f * vec2(std::cos(a1), std::sin(a1))}),
               b);
    }
}

void MotionLines(Canvas& c, vec2 from, float length, int count) {
    // `from` is the right end of the top line and the lines run to the left, so they trail
    // something that moves right. Every second line is 12 shorter, so a length below 12 would turn
    // those round.
    for (int i = 0; i < count; ++i) {
        const vec2 at = from + vec2(0, static_cast<float>(i) * 12.0f);
        c.Flat(Shapes::Segment(at, at - vec2(length - static_cast<float>(i % 2) * 12, 0), 2), kInk);
    }
}

// ---- Episode 1: the idle owner and the courier ----------------------------------------------

void Hammock(Canvas& c) {
    Day(c, 175);
    Cloud(c, {130, 42}, 1.0f);
    Sun(c, {430, 48}, 22);
    Barn(c, {410, 182}, 0.5f);
    Tree(c, {70, 212}, 1.1f);
    Tree(c, {330, 212}, 1.1f);
    // A tilt of minus a quarter turn lays him on his back with the feet at (262, 158) and the head
    // to the left. He is drawn before the cloth, which then covers his lower side.
    Draw(c, {kRich, {262, 158}, 1.1f, 1.0f, Arms::Up, Mood::Sleepy, -kPi / 2});
    // The upper edge runs from left to right with a sag of 14, and the loop adds the lower edge
    // from right to left with a sag of 42. Opposite directions keep the outline from crossing
    // itself.
    std::vector<vec2> cloth = Arc({200, 150}, {110, 14}, kPi, 0, 12);
    for (const vec2& p : Arc({200, 150}, {110, 42}, 0, kPi, 12)) {
        cloth.push_back(p);
    }
    // Short ropes bridge the gaps between the trunks, which end near x = 78 and 322, and the ends
    // of the cloth at 90 and 310.
    c.Flat(Shapes::Path({{77, 150}, {90, 150}}, 1.5f), kInk);
    c.Flat(Shapes::Path({{310, 150}, {323, 150}}, 1.5f), kInk);
    c.Inked(Shapes::Polygon(cloth), kRed);
    c.Flat(Shapes::Path(Arc({200, 150}, {104, 28}, 0.1f, kPi - 0.1f, 12), 3), kGold);
    CoinStack(c, {150, 212}, 11, 5);
    CoinStack(c, {176, 216}, 11, 3);
    Coin(c, {205, 214}, 8);
}

void CourierRuns(Canvas& c) {
    Day(c, 150);
    Fence(c, -10, 90, 170, 40);
    // Kept in a variable because the letter needs the same figure to find the hand. The tilt of
    // 0.2 leans him forward, to the right.
    const Figure courier{kCourier, {130, 198}, 1.15f, 1.0f, Arms::Hold, Mood::Surprised, 0.2f};
    MotionLines(c, {55, 95}, 42, 5);
    c.Flat(Shapes::Circle({62, 190}, 9), kPuffStrong);
    c.Flat(Shapes::Circle({44, 194}, 6), kPuffSoft);
    Draw(c, courier);
    Letter(c, FrontHand(courier) + vec2(6, -4), 1.1f, -0.3f);
}

void BadNews(Canvas& c) {
    Burst(c, {120, 100}, kSkyLow, kAmber);
    // At size 2 the feet are at y = 282 in a panel only 209 high, so the clip leaves a close-up
    // from about the waist up.
    const Figure rich{kRich, {112, 282}, 2.0f, 0.0f, Arms::Hold, Mood::Surprised};
    Draw(c, rich);
    Letter(c, FrontHand(rich) + vec2(-8, 4), 1.6f, 0.15f);
    Exclaim(c, {196, 52}, 1.2f);
    // Sweat drop: a circle and a triangle joined, so that one ink line runs round both.
    c.Inked(Shapes::Union(
                {Shapes::Circle({46, 92}, 8), Shapes::Polygon({{39, 88}, {53, 88}, {46, 70}})}),
            kSweat);
}

// ---- Episode 2: Jack is caught at the farm --------------------------------------------------

void CaughtAtFence(Canvas& c) {
    Day(c, 165);
    Cloud(c, {330, 40}, 0.9f);
    Barn(c, {70, 175}, 0.9f);
    Draw(c, {kJack, {205, 205}, 1.05f, 1.0f, Arms::Up, Mood::Surprised});
    // Drawn after Jack and before his captors: the planks hide his legs, while the soldier and
    // Harbos stand in front of the fence.
    Fence(c, 120, 300, 212, 55);
    Exclaim(c, {250, 50}, 0.65f);
    Draw(c, {kSoldier, {335, 214}, 1.0f, -1.0f, Arms::Down, Mood::Smug});
    Draw(c, {kHarbos, {415, 214}, 1.1f, -1.0f, Arms::Point, Mood::Smug});
}

void JackJailed(Canvas& c) {
    // His feet lie at y = 245, past the window's lower edge at 183, so he is seen only from the
    // thighs up.
    Cell(c, {150, 105}, {95, 78}, {kJack, {150, 245}, 1.3f, 0.0f, Arms::Down, Mood::Sad});
    // Comes after the whole cell, so he stands outside it, in front of the bricks.
    Draw(c, {kHarbos, {370, 214}, 1.15f, -1.0f, Arms::Wave, Mood::Smug});
}

// ---- Episode 3: the bank is closed, the patrols are out -------------------------------------

void ClosedBank(Canvas& c) {
    Day(c, 185);
    Bank(c, {105, 208}, 0.95f);
    c.Inked(Shapes::Segment({205, 210}, {205, 150}, 3), kWood);
    // The sign goes on last and hides the top end of its post.
    NoMoney(c, {205, 128}, 20);
}

void Patrol(Canvas& c) {
    Day(c, 175);
    Houses(c, 180, false);
    for (int i = 0; i < 3; ++i) {
        const float x = 55.0f + 65.0f * static_cast<float>(i);
        // Alternate small tilts to the left and right make the row look as if it were marching.
        Draw(c, {kSoldier,
                 {x, 214},
                 0.85f,
                 -1.0f,
                 Arms::Down,
                 Mood::Smug,
                 i % 2 == 0 ? -0.06f : 0.06f});
    }
}

void PuzzledWorkers(Canvas& c) {
    Day(c, 120);
    for (int i = 0; i < 5; ++i) {
        // The furrows start and end outside the panel, so the clip and not their round ends
        // finishes them at the frame.
        const float y = 135.0f + 16.0f * static_cast<float>(i);
        c.Flat(Shapes::Segment({-10, y}, {500, y + 6}, 3), kHillDark);
    }
    // These three lists are read with the index of the loop over the workers, so they need an
    // entry for each of the four.
    const float facing[] = {1, 0, -1, 0};
    const Mood moods[] = {Mood::Surprised, Mood::Sad, Mood::Surprised, Mood::Sad};
    const Arms arms[] = {Arms::Down, Arms::Hold, Arms::Down, Arms::Down};
    c.Inked(Shapes::Segment({445, 200}, {470, 95}, 2.5f), kWood);
    c.Inked(Shapes::RoundBox({443, 200}, {10, 12}, 4), kSteel);
    for (int i = 0; i < 4; ++i) {
        const float x = 70.0f + 112.0f * static_cast<float>(i);
        Draw(c, {Townsman(i), {x, 202}, 1.0f, facing[i], arms[i], moods[i]});
        Question(c, {x, 55}, 0.95f);
    }
}

// ---- Episode 4: thrown out of the city ------------------------------------------------------

// The town wall from x0 to x1, battlements on top.
void Wall(Canvas& c, float x0, float x1, float top, float base) {
    c.Inked(
        Shapes::RoundBox({(x0 + x1) / 2, (top + base) / 2}, {(x1 - x0) / 2, (base - top) / 2}, 0),
        kStone);
    // Battlements are 18 wide and 36 apart. The loop tests where one starts, so the last may stand
    // out beyond x1; the walls that end at 500 leave that to the clip.
    for (float x = x0 + 10; x < x1; x += 36) {
        c.Inked(Shapes::RoundBox({x + 8, top - 8}, {9, 9}, 1), kStone);
    }
    for (float y = top + 20; y < base; y += 26) {
        c.Flat(Shapes::Segment({x0 + 4, y}, {x1 - 4, y}, 0.8f), kDarkStone);
    }
}

void ThrownOut(Canvas& c) {
    Day(c, 196);
    Wall(c, -10, 260, 50, 200);
    Flag(c, {40, 42}, 32, kPurple);
    // The arch is a box with a circle of the same half-width centred on its top edge at y = 118,
    // so the sides run smoothly into the curve.
    c.Inked(
        Shapes::Union({Shapes::RoundBox({150, 160}, {45, 42}, 0), Shapes::Circle({150, 118}, 45)}),
        kDoorway);
    c.Flat(Shapes::Polygon({{110, 202}, {190, 202}, {250, 230}, {60, 230}}), kRoad);
    Draw(c, {kSoldier, {150, 204}, 0.95f, 1.0f, Arms::Point, Mood::Smug});
    MotionLines(c, {290, 95}, 55, 5);
    // Tilted by 1.15 radians, about 66 degrees, he flies head first to the right and slightly
    // upwards. The motion lines end at x = 290, just behind his feet at 305.
    Draw(c, {kRich, {305, 150}, 0.95f, 1.0f, Arms::Up, Mood::Surprised, 1.15f});
    c.Inked(Shapes::Star({420, 190}, 16, 7, 6), kSun);
}

void RoadAway(Canvas& c) {
    Day(c, 100);
    Cloud(c, {250, 35}, 0.8f);
    Wall(c, -10, 70, 45, 140);
    // From 240 wide at the bottom to 12 at the horizon: the taper alone gives the road its depth.
    c.Flat(Shapes::Polygon({{120, 212}, {360, 212}, {410, 102}, {398, 102}}), kRoad);
    c.Inked(Shapes::Segment({440, 170}, {440, 110}, 3), kWood);
    c.Inked(Shapes::Polygon({{420, 112}, {470, 112}, {482, 122}, {470, 132}, {420, 132}}), kWood);
    // Leaving with a suitcase.
    const Figure rich{kRich, {285, 190}, 0.95f, 1.0f, Arms::Down, Mood::Sad};
    Draw(c, rich);
    const vec2 hand = FrontHand(rich);
    // The handle is centred just below the hand, and the case, drawn next, covers its lower part,
    // so case and handle look joined.
    c.Inked(Shapes::Outline(Shapes::RoundBox(hand + vec2(0, 4), {7, 6}, 3), 3), kDarkWood);
    c.Inked(Shapes::RoundBox(hand + vec2(0, 22), {20, 14}, 4), kWood);
    c.Flat(Shapes::Segment(hand + vec2(-20, 20), hand + vec2(20, 20), 1.5f), kDarkWood);
}

// ---- Episode 5: a plan by night -------------------------------------------------------------

vec4 NightAt(float y, float ground) {
    // The same blend that Canvas::Gradient paints for a sky starting at row 0, so a patch in this
    // colour disappears into it. `ground` has to be the value given to Night: at row 62 of 205 the
    // mix is about 0.3.
    return glm::mix(kNightTop, kNightLow, std::clamp(y / ground, 0.0f, 1.0f));
}

void NightTown(Canvas& c) {
    Night(c, 205);
    Stars(c, 30, 11);
    Moon(c, {410, 62}, 30, NightAt(62, 205));
    // The dark tower goes in before the houses, whose roofs then stand in front of its foot.
    c.Flat(Shapes::RoundBox({240, 150}, {40, 70}, 0), kSilhouette);
    c.Flat(Shapes::Polygon({{195, 82}, {240, 44}, {285, 82}}), kSilhouette);
    Flag(c, {240, 46}, 30, Shade(kPurple, 0.6f));
    Houses(c, 215, true);
}

void Planning(Canvas& c) {
    c.Gradient(kRoomTop, kRoomLow, 0, 250);
    // The window has one flat colour, and the moon gets the same one for its cover disc so that
    // the crescent's cut does not show. The bars follow, in front of the moon.
    c.Inked(Shapes::RoundBox({80, 75}, {45, 50}, 4), NightAt(40, 205));
    Moon(c, {90, 60}, 14, NightAt(40, 205));
    c.Flat(Shapes::Segment({80, 25}, {80, 125}, 2), kDarkWood);
    c.Flat(Shapes::Segment({35, 75}, {125, 75}, 2), kDarkWood);
    c.Flat(Shapes::Circle({250, 70}, 140), kLampGlowWide);
    c.Flat(Shapes::Circle({250, 70}, 80), kLampGlow);
    c.Flat(Shapes::Segment({250, 0}, {250, 55}, 1.5f), kInk);
    c.Inked(Shapes::Polygon({{232, 70}, {268, 70}, {258, 52}, {242, 52}}), kGold);
    c.Flat(Shapes::Circle({250, 75}, 7), kSun);
    // Both plotters are drawn before the table, which hides their legs; the sheet and its red
    // cross are then laid on top.
    Draw(c, {kRich, {120, 262}, 1.2f, 1.0f, Arms::Point, Mood::Smug});
    Draw(c, {kJack, {385, 262}, 1.2f, -1.0f, Arms::Hold, Mood::Happy});
    c.Inked(Shapes::RoundBox({250, 210}, {170, 12}, 3), kWood);
    c.Inked(Shapes::RoundBox({140, 240}, {6, 20}, 2), kDarkWood);
    c.Inked(Shapes::RoundBox({360, 240}, {6, 20}, 2), kDarkWood);
    c.Inked(Shapes::Polygon({{175, 192}, {330, 192}, {345, 204}, {160, 204}}), kParchment);
    c.Flat(Shapes::Segment({300, 194}, {308, 201}, 1.5f), kRed);
    c.Flat(Shapes::Segment({308, 194}, {300, 201}, 1.5f), kRed);
}

void Castle(Canvas& c, vec2 base, float s) {
    c.Inked(Shapes::RoundBox(base + vec2(0, -20) * s, vec2(40, 20) * s, 1), kStone);
    // Towers cover the ends of the wall, and the gate comes after both.
    for (float x : {-34.0f, 34.0f}) {
        c.Inked(Shapes::RoundBox(base + vec2(x, -34) * s, vec2(10, 34) * s, 1), kStone);
        c.Inked(Shapes::Polygon({base + vec2(x - 13, -68) * s, base + vec2(x, -88) * s,
                                 base + vec2(x + 13, -68) * s}),
                kRed);
    }
    c.Inked(Shapes::Union({Shapes::RoundBox(base + vec2(0, -10) * s, vec2(10, 10) * s, 0),
                           Shapes::Circle(base + vec2(0, -20) * s, 10 * s)}),
            kDarkWood);
}

void Map(Canvas& c) {
    // 241 is the height of the kThird box. If that box grows, the blend just ends early and bare
    // paper shows below it.
    c.Gradient(kDarkWood, Shade(kDarkWood, 0.8f), 0, 241);
    const vec4 parchment = kParchment;
    c.Inked(Shapes::RoundBox({244, 120}, {205, 96}, 6), parchment);
    // The rolled ends are drawn over the sheet's sides and stand 8 pixels taller than it at the
    // top and bottom.
    c.Inked(Shapes::RoundBox({40, 120}, {10, 104}, 8), Shade(parchment, 0.85f));
    c.Inked(Shapes::RoundBox({448, 120}, {10, 104}, 8), Shade(parchment, 0.85f));
    c.Flat(Shapes::Path({{70, 60}, {150, 80}, {220, 60}, {300, 120}, {430, 140}}, 5), kRiver);
    for (const vec2& at : {vec2(110, 60), vec2(250, 180), vec2(420, 185)}) {
        Bush(c, at, 0.7f, kGreen);
    }
    Barn(c, {110, 200}, 0.45f);
    Castle(c, {350, 100}, 0.9f);
    // Fifteen dots go from about (106, 193) beside the barn, over the top of the ellipse, to about
    // (318, 132) below the castle. They have to be moved together with those two.
    const std::vector<vec2> route = Arc({230, 210}, {125, 110}, kPi * 1.05f, kPi * 1.75f, 14);
    for (const vec2& p : route) {
        c.Flat(Shapes::Circle(p, 3.2f), kInk);
    }
    c.Flat(Shapes::Segment({335, 75}, {365, 105}, 4.5f), kRed);
    c.Flat(Shapes::Segment({365, 75}, {335, 105}, 4.5f), kRed);
    c.Inked(Shapes::Star({410, 60}, 18, 5, 4), kWhite);
}

// ---- Episode 6: past the patrol by moonlight ------------------------------------------------

void Lantern(Canvas& c, vec2 at) {
    // Two soft discs, the wide one first, make the light brighter towards the flame. They tint
    // what is already painted, so the lantern follows the figure that holds it.
    c.Flat(Shapes::Circle(at, 60), kLanternGlowWide);
    c.Flat(Shapes::Circle(at, 32), kLanternGlow);
    c.Inked(Shapes::RoundBox(at + vec2(0, 6), {8, 10}, 3), kSun);
    c.Inked(Shapes::Polygon({at + vec2(-10, -4), at + vec2(10, -4), at + vec2(0, -12)}), kSteel);
}

void Watchman(Canvas& c) {
    Night(c, 195);
    Stars(c, 25, 21);
    Moon(c, {90, 60}, 28, NightAt(60, 195));
    Houses(c, 205, true);
    const Figure guard{kSoldier, {280, 238}, 1.1f, 1.0f, Arms::Hold, Mood::Sleepy};
    Draw(c, guard);
    // The offset is measured from the hand, on the side that the guard faces; for guards who look
    // left the other scenes use a negative x.
    Lantern(c, FrontHand(guard) + vec2(8, 6));
}

void Barrel(Canvas& c, vec2 base) {
    // `base` is the middle of the underside. The barrel has one size, 60 by 72, and both hoops are
    // placed for it.
    c.Inked(Shapes::RoundBox(base + vec2(0, -36), {30, 36}, 12), kWood);
    for (float y : {-58.0f, -14.0f}) {
        c.Flat(Shapes::Segment(base + vec2(-28, y), base + vec2(28, y), 3), kSteel);
    }
}

void Hiding(Canvas& c) {
    Night(c, 170);
    Wall(c, -10, 500, 60, 175);
    // The dark band goes over the wall before anyone is drawn, so it shades the stones but not the
    // guard.
    c.Flat(Shapes::RoundBox({244, 100}, {260, 60}, 0), kShadowBand);
    const Figure guard{kSoldier, {420, 178}, 0.7f, -1.0f, Arms::Hold, Mood::Sleepy};
    Draw(c, guard);
    Lantern(c, FrontHand(guard) + vec2(-5, 4));
    Draw(c, {kRich, {140, 258}, 1.1f, 1.0f, Arms::Down, Mood::Surprised});
    Draw(c, {kJack, {215, 262}, 1.1f, 1.0f, Arms::Down, Mood::Surprised});
    // The barrels and the bush are drawn after the two men and reach up to y = 178, so little more
    // than the heads shows above them.
    Barrel(c, {120, 250});
    Barrel(c, {185, 250});
    Bush(c, {245, 250}, 1.2f, Shade(kGreen, 0.6f));
}

void Tiptoe(Canvas& c) {
    Night(c, 180);
    Stars(c, 20, 31);
    Moon(c, {380, 70}, 40, NightAt(70, 180));
    // He faces left while the other two walk off to the right, so nobody has to be hidden in this
    // scene.
    const Figure guard{kSoldier, {90, 230}, 1.0f, -1.0f, Arms::Hold, Mood::Sleepy};
    Draw(c, guard);
    Lantern(c, FrontHand(guard) + vec2(-6, 6));
    Draw(c, {kJack, {270, 228}, 1.0f, 1.0f, Arms::Hold, Mood::Smug, 0.12f});
    Draw(c, {kRich, {360, 228}, 1.0f, 1.0f, Arms::Hold, Mood::Smug, 0.12f});
    for (int i = 0; i < 5; ++i) {
        const float x = 150.0f + 22.0f * static_cast<float>(i);
        // Glints on the ground alternate between two heights, like left and right footprints, and
        // lead from the guard to the pair.
        c.Flat(Shapes::Ellipse({x, i % 2 == 0 ? 232.0f : 238.0f}, {6, 3}), kGlint);
    }
}

// ---- Episode 7: Harbos is jailed, the town cheers -------------------------------------------

void HarbosJailed(Canvas& c) {
    // The window ends at y = 196 and his feet are at 238, so the clip leaves the upper body and
    // the crown behind the bars.
    Cell(c, {210, 110}, {115, 86},
         {kHarbos, {210, 238}, 1.15f, 0.0f, Arms::Down, Mood::Sad, -0.06f});
    Draw(c, {Townsman(2), {420, 222}, 1.05f, -1.0f, Arms::Wave, Mood::Happy});
}

void Cheering(Canvas& c) {
    Day(c, 130);
    Houses(c, 145, false);
    Bunting(c, 6);
    // Placed before the people, so the confetti falls behind them and leaves the faces clear.
    Confetti(c, 70, 5);
    Draw(c, {Townsman(1), {55, 208}, 0.95f, 1.0f, Arms::Up, Mood::Happy});
    Draw(c, {kRich, {165, 205}, 1.05f, 0.0f, Arms::Up, Mood::Happy});
    Draw(c, {kJack, {275, 205}, 1.05f, 0.0f, Arms::Up, Mood::Happy});
    Draw(c, {Townsman(4), {385, 208}, 0.95f, -1.0f, Arms::Wave, Mood::Happy});
    Draw(c, {Townsman(0), {450, 212}, 0.85f, -1.0f, Arms::Up, Mood::Happy});
    Helmet(c, {110, 198}, 18, 0.4f);
    Helmet(c, {222, 202}, 18, -0.5f);
    // 2.8 radians is about 160 degrees, so this helmet is nearly upside down in the air.
    Helmet(c, {332, 194}, 18, 2.8f);
}

// ---- Episode 8: profit again, and an empty throne -------------------------------------------

void Sparkles(Canvas& c, std::initializer_list<vec2> at) {
    for (const vec2& p : at) {
        c.Inked(Shapes::Star(p, 9, 3, 4), kWhite);
    }
}

void Profit(Canvas& c) {
    Day(c, 160);
    Sun(c, {410, 52}, 26);
    Barn(c, {85, 178}, 1.0f);
    for (int i = 0; i < 4; ++i) {
        const float y = 172.0f + 12.0f * static_cast<float>(i);
        c.Flat(Shapes::Segment({300, y}, {500, y + 4}, 3), kHillDark);
    }
    MoneyBag(c, {185, 216}, 0.9f);
    const Figure rich{kRich, {250, 212}, 1.15f, 0.0f, Arms::Hold, Mood::Happy};
    Draw(c, rich);
    // The front hand is at about (259, 157), and the offset moves the bag's foot to (251, 181),
    // close to the middle of his body at x = 250. Drawn after him, it covers both hands.
    MoneyBag(c, FrontHand(rich) + vec2(-8, 24), 1.0f);
    MoneyBag(c, {320, 216}, 1.0f);
    MoneyBag(c, {355, 218}, 0.8f);
    CoinStack(c, {395, 214}, 10, 4);
    Sparkles(c, {{200, 110}, {300, 95}, {340, 150}, {160, 160}});
}

void Cart(Canvas& c) {
    Day(c, 110);
    c.Flat(Shapes::Polygon({{-10, 180}, {500, 170}, {500, 209}, {-10, 209}}), kRoad);
    Draw(c, {kJack, {120, 200}, 1.0f, 1.0f, Arms::Hold, Mood::Happy, 0.25f});
    c.Inked(Shapes::Segment({150, 150}, {190, 150}, 3), kWood);
    // The bags come before the cart's box, whose top edge at y = 140 hides the foot of the lower
    // ones. The last in the list is the highest and lies on the others.
    for (const vec2& at : {vec2(220, 150), vec2(250, 140), vec2(285, 150), vec2(260, 120)}) {
        MoneyBag(c, at + vec2(0, 8), 0.9f);
    }
    c.Inked(Shapes::RoundBox({250, 160}, {62, 20}, 4), kWood);
    c.Inked(Shapes::Circle({215, 186}, 16), kDarkWood);
    c.Inked(Shapes::Circle({290, 186}, 16), kDarkWood);
    c.Flat(Shapes::Circle({215, 186}, 4), kSteel);
    c.Flat(Shapes::Circle({290, 186}, 4), kSteel);
    Draw(c, {kRich, {400, 200}, 1.0f, -1.0f, Arms::Wave, Mood::Happy});
    Sparkles(c, {{240, 80}, {330, 100}, {180, 95}});
}

void CityHall(Canvas& c) {
    Day(c, 190);
    const vec4 wall = kHallWall;
    c.Flat(Shapes::Polygon({{190, 200}, {300, 200}, {380, 224}, {110, 224}}), kRoad);
    c.Inked(Shapes::RoundBox({244, 140}, {150, 60}, 2), wall);
    c.Inked(Shapes::RoundBox({244, 75}, {40, 45}, 2), wall);
    // The dome overlaps the top of the tower, and the ledge drawn next hides the seam between
    // them.
    c.Inked(Shapes::Circle({244, 30}, 26), kAmber);
    c.Inked(Shapes::RoundBox({244, 50}, {42, 8}, 2), kStone);
    Flag(c, {110, 80}, 50, kRed);
    Flag(c, {378, 80}, 50, kBlue);
    for (float x : {130.0f, 175.0f, 313.0f, 358.0f}) {
        // Round-headed windows: the circle's centre lies on the box's top edge at y = 122 and both
        // have a half-width of 12.
        c.Inked(
            Shapes::Union({Shapes::RoundBox({x, 138}, {12, 16}, 0), Shapes::Circle({x, 122}, 12)}),
            kSkyTop);
    }
    c.Inked(
        Shapes::Union({Shapes::RoundBox({244, 176}, {26, 24}, 0), Shapes::Circle({244, 152}, 26)}),
        kDoorway);
    c.Inked(Shapes::RoundBox({244, 204}, {170, 5}, 1), kStone);
}

void Crown(Canvas& c, vec2 at, float s) {
    // The loose crown, placed by its middle; the one that is worn is drawn in Headwear and tilts
    // with the head.
    c.Inked(Shapes::Polygon({at + vec2(-14, 12) * s, at + vec2(-17, -9) * s, at + vec2(-8, 2) * s,
                             at + vec2(0, -13) * s, at + vec2(8, 2) * s, at + vec2(17, -9) * s,
                             at + vec2(14, 12) * s}),
            kGold);
    c.Flat(Shapes::Circle(at + vec2(0, 6) * s, 2.8f * s), kRed);
}

void EmptyThrone(Canvas& c) {
    c.Gradient(Shade(kRed, 0.55f), Shade(kRed, 0.35f), 0, 209);
    // The beam of light is laid over the wall first, so it falls behind the throne and does not
    // tint it.
    c.Flat(Shapes::Polygon({{90, 0}, {150, 0}, {220, 209}, {20, 209}}), kLightBeam);
    c.Flat(Shapes::RoundBox({120, 200}, {140, 16}, 0), kDarkWood);
    c.Inked(Shapes::RoundBox({120, 95}, {50, 75}, 20), kGold);
    c.Inked(Shapes::RoundBox({120, 100}, {36, 60}, 14), kRed);
    c.Inked(Shapes::RoundBox({120, 160}, {58, 14}, 5), kGold);
    c.Inked(Shapes::RoundBox({120, 148}, {48, 8}, 4), Shade(kRed, 1.1f));
    for (float x : {74.0f, 166.0f}) {
        c.Inked(Shapes::RoundBox({x, 184}, {6, 14}, 2), kDarkGold);
    }
    // At this scale the crown's lower edge is at about 144, just inside the cushion that starts at
    // 140, so it seems to lie on the seat.
    Crown(c, {120, 128}, 1.3f);
}

void Idea(Canvas& c) {
    Burst(c, {110, 60}, kSkyLow, kSun);
    // With the feet at 268 in a panel of 209, only the upper part is visible, the head close to
    // the bulb.
    Draw(c, {kRich, {118, 268}, 1.85f, 0.0f, Arms::Down, Mood::Smug});
    Bulb(c, {190, 52}, 0.95f);
}

// ---- Pages ----------------------------------------------------------------------------------

using Scene = void (*)(Canvas&);

struct Panel {
    glm::ivec4 box;  // x0, y0, x1, y1
    // Called with the canvas already set to the box. It has to give back any Narrow it makes and
    // may count on no other state.
    Scene scene;
};

// Panel boxes: whole rows and left/right halves of the short page, thirds of the tall one.
constexpr glm::ivec4 kTop{12, 12, 500, 236};
// Boxes are 10 pixels apart and 12 from the edge of the page. A scene's numbers are made for the
// size of its box, here 488 by 209, so a scene does not fit another box unchanged.
constexpr glm::ivec4 kBottom{12, 246, 500, 455};
constexpr glm::ivec4 kTopLeft{12, 12, 251, 236};
constexpr glm::ivec4 kTopRight{261, 12, 500, 236};
constexpr glm::ivec4 kBottomLeft{12, 246, 251, 455};
constexpr glm::ivec4 kBottomRight{261, 246, 500, 455};
constexpr glm::ivec4 kFirst{12, 12, 500, 262};
constexpr glm::ivec4 kSecond{12, 272, 500, 522};
// Nine rows shorter than the other two thirds: 241 against 250.
constexpr glm::ivec4 kThird{12, 532, 500, 773};

// Draws the panels one after the other on a fresh canvas. The boxes must lie within the page and
// should not overlap, since a later panel would paint over an earlier one.
Image Page(int height, const std::vector<Panel>& panels) {
    Canvas c(kWidth, height);
    // Two equal colours make the gradient a plain fill, which gives the whole page an opaque paper
    // ground, gaps and margins included.
    c.Gradient(kPaper, kPaper, 0, static_cast<float>(height));
    for (const Panel& panel : panels) {
        c.Enter(panel.box);
        panel.scene(c);
        c.Leave();
        const vec2 lo(panel.box.x, panel.box.y);
        const vec2 hi(panel.box.z, panel.box.w);
        // Needs Leave first: the corners are page coordinates, and with the panel's clip still
        // set, ink outside the box would be cut off. Coming after the scene, the frame also covers
        // the edge where the scene was clipped.
        c.Flat(Shapes::Outline(Shapes::RoundBox((lo + hi) / 2.0f, (hi - lo) / 2.0f, 0), 5), kInk);
    }
    return c.Take();
}

// Each page's height and panels.
const std::map<std::string, std::pair<int, std::vector<Panel>>>& PageLayouts() {
    // Built on the first call and kept, so references to it stay valid while the program runs. The
    // map sorts its keys as text, which puts "8b" right after "8"; a page "10" would come before
    // "2".
    static const std::map<std::string, std::pair<int, std::vector<Panel>>> kPages = {
        {"1", {kShort, {{kTop, Hammock}, {kBottomLeft, CourierRuns}, {kBottomRight, BadNews}}}},
        {"2", {kShort, {{kTop, CaughtAtFence}, {kBottom, JackJailed}}}},
        {"3", {kShort, {{kTopLeft, ClosedBank}, {kTopRight, Patrol}, {kBottom, PuzzledWorkers}}}},
        {"4", {kShort, {{kTop, ThrownOut}, {kBottom, RoadAway}}}},
        {"5", {kTall, {{kFirst, NightTown}, {kSecond, Planning}, {kThird, Map}}}},
        {"6", {kTall, {{kFirst, Watchman}, {kSecond, Hiding}, {kThird, Tiptoe}}}},
        {"7", {kShort, {{kTop, HarbosJailed}, {kBottom, Cheering}}}},
        {"8", {kShort, {{kTop, Profit}, {kBottom, Cart}}}},
        {"8b", {kShort, {{kTop, CityHall}, {kBottomLeft, EmptyThrone}, {kBottomRight, Idea}}}},
    };
    return kPages;
}

}  // namespace

Image ComicPage::Draw(const std::string& page) {
    // A name that is not in the table gives a default Image and no error, so callers have to
    // expect it. A known page is drawn anew on each call and nothing is kept.
    const auto found = PageLayouts().find(page);
    if (found == PageLayouts().end()) {
        return {};
    }
    return Page(found->second.first, found->second.second);
}

std::vector<std::string> ComicPage::Pages() {
    // Lists exactly the names that Draw knows, in the table's text order, because both read the
    // same layouts. A page added there needs no change here.
    std::vector<std::string> pages;
    for (const auto& [page, layout] : PageLayouts()) {
        pages.push_back(page);
    }
    return pages;
}

}  // namespace art
