/*
 * Paints the item icons by layering flat shapes on a square canvas, where a later fill covers an
 * earlier one, so the order of calls is part of each picture. A number picks the case, which
 * either hands the whole icon to one painter or builds it up: a key, then its paper tag, then a
 * small sign on the tag. The painters share nothing but the canvas passed to them. Positions are
 * fractions of the picture, while corner radii and line widths are given directly in pixels.
 */
#include "art/ItemPicture.h"

#include "art/IconCanvas.h"
#include "art/Palette.h"

namespace art {
namespace {

using engine::Shape;
using engine::Shapes;
using namespace palette;
using C = IconCanvas;

enum class Bow { Ring, Square, Clover };

// A key lying across the picture, bow on the left: the metal and the bow tell keys apart.
void Key(C& c, const glm::vec4& metal, Bow bow, float y = .42f) {
    // Both teeth start inside the shaft, at y + .01 and y + .02 against its lower edge at y +
    // .045, so the union has no gaps.
    std::vector<Shape> parts{Shapes::RoundBox(C::P(.56f, y), C::P(.26f, .045f), 3),
                             Shapes::RoundBox(C::P(.74f, y + .08f), C::P(.035f, .07f), 2),
                             Shapes::RoundBox(C::P(.62f, y + .07f), C::P(.035f, .05f), 2)};
    if (bow == Bow::Square) {
        parts.push_back(Shapes::RoundBox(C::P(.22f, y), C::P(.13f, .13f), 6));
    } else if (bow == Bow::Clover) {
        // The left leaf ends at .12 - .09 = .03, or 3.84 of 128 pixels, which just leaves room for
        // the 3.5 pixel rim.
        parts.push_back(Shapes::Circle(C::P(.2f, y - .08f), C::L(.09f)));
        parts.push_back(Shapes::Circle(C::P(.2f, y + .08f), C::L(.09f)));
        parts.push_back(Shapes::Circle(C::P(.12f, y), C::L(.09f)));
        parts.push_back(Shapes::Circle(C::P(.26f, y), C::L(.08f)));
    } else {
        parts.push_back(Shapes::Circle(C::P(.22f, y), C::L(.14f)));
    }
    // A single union gets a single rim; inking the parts one by one would draw dark lines across
    // the joints.
    c.Inked(Shapes::Union(parts), metal);
    // The hole is painted rather than cut, so the background does not show through it.
    c.Fill(Shapes::Circle(C::P(.22f, y), C::L(.05f)), kInk);
}

// A paper tag hanging under the key's bow, with a small sign of what the key opens.
void Tag(C& c) {
    // The string starts at .5, just below the hole of a key at the default height (.42 + .05 =
    // .47), so a tagged key must keep that default y.
    c.Fill(Shapes::Segment(C::P(.22f, .5f), C::P(.3f, .62f), 2), kInk);
    c.Inked(Shapes::RoundBox(C::P(.4f, .76f), C::P(.2f, .15f), 6), kParchment, 3);
}

// A sign has to stay on the tag, which spans .2 to .6 across and .61 to .91 down; this one keeps
// to .28 to .52 and .64 to .875.
void Barn(C& c, const glm::vec4& wall) {
    c.Fill(Shapes::Polygon({C::P(.28f, .74f), C::P(.4f, .64f), C::P(.52f, .74f)}), kDarkWood);
    c.Fill(Shapes::RoundBox(C::P(.4f, .8f), C::P(.1f, .07f), 1), wall);
    c.Fill(Shapes::RoundBox(C::P(.4f, .83f), C::P(.035f, .045f), 1), kWhite);
}

void Fish(C& c) {
    c.Inked(Shapes::Union({Shapes::Ellipse(C::P(.44f, .52f), C::P(.3f, .17f)),
                           Shapes::Polygon({C::P(.68f, .52f), C::P(.92f, .3f), C::P(.92f, .74f)})}),
            kFish);
    // The factor scales only alpha, so the body colour shows through the pale belly.
    c.Fill(Shapes::Ellipse(C::P(.42f, .58f), C::P(.2f, .06f)), kWhite * glm::vec4(1, 1, 1, .6f));
    c.Fill(Shapes::Polygon({C::P(.38f, .37f), C::P(.52f, .25f), C::P(.56f, .38f)}), kBlue);
    c.Fill(Shapes::Circle(C::P(.25f, .47f), C::L(.04f)), kInk);
}

void Rod(C& c) {
    // The line goes first so that the rod's tip and the float cover its two ends.
    c.Fill(Shapes::Path({C::P(.85f, .12f), C::P(.9f, .5f), C::P(.86f, .62f)}, 1.5f), kInk);
    c.Inked(Shapes::Segment(C::P(.12f, .9f), C::P(.85f, .12f), 4), kWood, 3);
    c.Inked(Shapes::Circle(C::P(.3f, .7f), C::L(.08f)), kSteel, 3);
    c.Inked(Shapes::Circle(C::P(.86f, .66f), C::L(.06f)), kRed, 2.5f);
    c.Fill(Shapes::Path({C::P(.86f, .72f), C::P(.86f, .86f), C::P(.8f, .88f)}, 2), kSteel);
}

void Documents(C& c) {
    c.Inked(Shapes::RoundBox(C::P(.44f, .5f), C::P(.26f, .36f), 4), kPaper);
    c.Inked(Shapes::RoundBox(C::P(.56f, .52f), C::P(.26f, .36f), 4), kParchment);
    for (float y : {.3f, .4f, .5f, .6f}) {
        c.Fill(Shapes::Segment(C::P(.4f, y), C::P(.72f, y), 2), kDarkWood);
    }
    c.Inked(Shapes::Circle(C::P(.68f, .76f), C::L(.1f)), kRed, 2.5f);
}

void Sheep(C& c) {
    for (glm::vec2 p : {glm::vec2(.34f, .78f), glm::vec2(.44f, .74f), glm::vec2(.38f, .84f)}) {
        c.Fill(Shapes::Circle(C::P(p.x, p.y), C::L(.07f)), kWool);
    }
    c.Fill(Shapes::Circle(C::P(.52f, .76f), C::L(.045f)), kInk);
}

// The card colour fills the whole cover of a booklet, but only the top band of a flat card, whose
// body stays paper.
void Pass(C& c, const glm::vec4& card, bool booklet) {
    if (booklet) {
        c.Inked(Shapes::RoundBox(C::P(.5f, .5f), C::P(.28f, .38f), 6), card);
        c.Fill(Shapes::Segment(C::P(.3f, .14f), C::P(.3f, .86f), 2), kInk);
        c.Fill(Shapes::Star(C::P(.54f, .4f), C::L(.16f), C::L(.07f)), kGold);
        c.Fill(Shapes::RoundBox(C::P(.54f, .7f), C::P(.14f, .03f), 2), kGold);
        return;
    }
    c.Inked(Shapes::RoundBox(C::P(.5f, .5f), C::P(.4f, .27f), 8), kPaper);
    c.Fill(Shapes::RoundBox(C::P(.5f, .32f), C::P(.38f, .07f), 2), card);
    c.Fill(Shapes::RoundBox(C::P(.28f, .6f), C::P(.1f, .12f), 3), kSkyBlue);
    for (float y : {.52f, .62f, .72f}) {
        c.Fill(Shapes::Segment(C::P(.46f, y), C::P(.8f, y), 2), kInk);
    }
}

void Milk(C& c) {
    c.Inked(Shapes::Union({Shapes::RoundBox(C::P(.5f, .62f), C::P(.2f, .28f), 10),
                           Shapes::RoundBox(C::P(.5f, .26f), C::P(.09f, .12f), 4)}),
            kMilk);
    c.Inked(Shapes::RoundBox(C::P(.5f, .14f), C::P(.1f, .04f), 2), kBlue, 2.5f);
    // The label is as wide as the bottle (.2 either side), so it meets the rim without painting
    // over it, as the rim lies outside the shape.
    c.Fill(Shapes::RoundBox(C::P(.5f, .64f), C::P(.2f, .1f), 2), kSkyBlue);
    c.Fill(Shapes::Circle(C::P(.5f, .64f), C::L(.05f)), kWhite);
}

void Helm(C& c) {
    // The plume is drawn before the helm, whose rim then overlaps its root.
    c.Inked(Shapes::Path({C::P(.5f, .22f), C::P(.62f, .08f), C::P(.78f, .1f)}, 6), kPurple);
    c.Inked(Shapes::Union({Shapes::Circle(C::P(.5f, .56f), C::L(.32f)),
                           Shapes::RoundBox(C::P(.5f, .8f), C::P(.36f, .06f), 4)}),
            kSilver);
    c.Fill(Shapes::RoundBox(C::P(.5f, .6f), C::P(.22f, .05f), 3), kInk);
    c.Fill(Shapes::RoundBox(C::P(.5f, .44f), C::P(.04f, .2f), 2), kGold);
}

void Awning(C& c) {
    for (int i = 0; i < 4; ++i) {
        // Stripe centres are .077 apart and each stripe is .076 wide, so the four nearly touch and
        // run from .27 to .577, inside the tag's right edge at .6.
        const float x = .27f + .077f * static_cast<float>(i) + .038f;
        c.Fill(Shapes::RoundBox(C::P(x, .72f), C::P(.038f, .06f), 1), i % 2 == 0 ? kRed : kWhite);
    }
    c.Fill(Shapes::RoundBox(C::P(.4f, .83f), C::P(.12f, .03f), 1), kWood);
}

void Castle(C& c) {
    c.Fill(Shapes::RoundBox(C::P(.4f, .8f), C::P(.1f, .08f), 1), kSteel);
    for (float x : {.32f, .4f, .48f}) {
        c.Fill(Shapes::RoundBox(C::P(x, .69f), C::P(.025f, .035f), 0), kSteel);
    }
    c.Fill(Shapes::RoundBox(C::P(.4f, .84f), C::P(.03f, .045f), 2), kInk);
}

void Wool(C& c) {
    const glm::vec2 puffs[] = {{.3f, .6f},  {.5f, .55f},  {.7f, .6f},  {.4f, .42f},
                               {.6f, .42f}, {.38f, .72f}, {.62f, .72f}};
    std::vector<Shape> fleece;
    for (glm::vec2 p : puffs) {
        fleece.push_back(Shapes::Circle(C::P(p.x, p.y), C::L(.15f)));
    }
    c.Inked(Shapes::Union(fleece), kWool);
    // The union leaves only the outer edge inked, so these rings, raised by .02, bring back the
    // separate curls inside it.
    for (glm::vec2 p : puffs) {
        c.Fill(Shapes::Outline(Shapes::Circle(C::P(p.x, p.y - .02f), C::L(.07f)), 2), kParchment);
    }
}

void Nothing(C& c) {
    const Shape ring = Shapes::Circle(C::P(.5f, .5f), C::L(.3f));
    // Each stroke is laid twice, wide in ink and then narrow in silver, which leaves a dark edge
    // on both sides. The slash follows the whole ring so that it crosses over it.
    c.Fill(Shapes::Outline(ring, 10), kInk);
    c.Fill(Shapes::Outline(ring, 4), kSilver);
    c.Fill(Shapes::Segment(C::P(.28f, .72f), C::P(.72f, .28f), 5), kInk);
    c.Fill(Shapes::Segment(C::P(.28f, .72f), C::P(.72f, .28f), 2), kSilver);
}

}  // namespace

engine::Image ItemPicture::Generic() {
    C c;
    c.Inked(Shapes::RoundBox(C::P(.5f, .58f), C::P(.36f, .3f), 6), kViolet);
    c.Fill(Shapes::RoundBox(C::P(.5f, .58f), C::P(.07f, .3f), 2), kGold);
    c.Fill(Shapes::RoundBox(C::P(.5f, .58f), C::P(.36f, .06f), 2), kGold);
    c.Inked(Shapes::Circle(C::P(.4f, .22f), C::L(.09f)), kGold, 2.5f);
    c.Inked(Shapes::Circle(C::P(.6f, .22f), C::L(.09f)), kGold, 2.5f);
    // A member of a local is not moved implicitly on return, so without the move the image would
    // be copied.
    return std::move(c.image);
}

// The case numbers are the contract with callers: renumbering one changes which picture an item
// gets. Keys without a tag pass y = .5 to sit in the middle.
engine::Image ItemPicture::Draw(int index) {
    C c;
    switch (index) {
        case 0:
            Nothing(c);
            break;
        case 1:
            Fish(c);
            break;
        case 2:
            Rod(c);
            break;
        case 3:
            Key(c, kBronze, Bow::Ring);
            Tag(c);
            c.Fill(Shapes::RoundBox(C::P(.4f, .77f), C::P(.07f, .1f), 2), kDarkWood);
            c.Fill(Shapes::Circle(C::P(.43f, .78f), C::L(.015f)), kGold);
            break;
        case 4:
            Documents(c);
            break;
        case 5:
            Key(c, kSilver, Bow::Ring);
            Tag(c);
            Sheep(c);
            break;
        case 6:
            Key(c, kGold, Bow::Ring);
            Tag(c);
            Barn(c, kRed);
            break;
        case 7:
            Pass(c, kHillDark, false);
            break;
        case 8:
            Key(c, kSteel, Bow::Square, .5f);
            break;
        case 9:
            Pass(c, kRed, true);
            break;
        case 10:
            Milk(c);
            break;
        case 11:
            Key(c, kSilver, Bow::Clover, .5f);
            break;
        case 12:
            Helm(c);
            break;
        case 13:
            Key(c, kGold, Bow::Clover, .5f);
            break;
        case 14:
            Key(c, kBronze, Bow::Square);
            Tag(c);
            Awning(c);
            break;
        case 15:
            Key(c, kSteel, Bow::Ring);
            Tag(c);
            Castle(c);
            break;
        case 16:
            Wool(c);
            break;
        default:
            // Any number outside 0 to 16, negatives included, gets the generic parcel, and the
            // blank canvas made above is dropped.
            return Generic();
    }
    return std::move(c.image);
}

}  // namespace art
