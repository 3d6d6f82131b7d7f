#include "art/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

#include "art/ComicPage.h"
#include "art/Palette.h"
#include "engine/assets/Panel.h"
#include "engine/assets/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Shape;
using engine::Shapes;

constexpr int kIcon = 128;

Image Icon(std::initializer_list<std::pair<Shape, glm::vec4>> shapes) {
    Image image(kIcon, kIcon);
    for (const auto& [shape, color] : shapes) {
        Shapes::Fill(image, shape, color);
    }
    return image;
}

glm::vec2 P(float x, float y) {
    return {x * kIcon, y * kIcon};
}

using namespace palette::icon;

// A face whose skin, hair and mouth vary with the name, so each portrait is its own person.
Image Portrait(const std::string& name) {
    const std::size_t h = std::hash<std::string>{}(name);
    const glm::vec4 skin = kSkins[h % 3];
    const glm::vec4 hair = kHairs[(h / 3) % 5];
    Image image = Icon({{Shapes::Circle(P(.5f, .5f), 62), kBacks[(h / 15) % 4]},
                        {Shapes::RoundBox(P(.5f, .95f), P(.34f, .2f), 30), hair * glm::vec4(0.7f)},
                        {Shapes::Circle(P(.5f, .47f), 36), hair},
                        {Shapes::RoundBox(P(.5f, .52f), P(.22f, .25f), 24), skin},
                        {Shapes::RoundBox(P(.5f, .32f), P(.24f, .07f), 8), hair},
                        {Shapes::Circle(P(.41f, .5f), 4.5f), kInk},
                        {Shapes::Circle(P(.59f, .5f), 4.5f), kInk}});
    const float smile = (h / 60) % 2 == 0 ? 0.64f : 0.66f;
    Shapes::Fill(image, Shapes::Segment(P(.43f, smile), P(.5f, smile + .03f), 2.5f), kInk);
    Shapes::Fill(image, Shapes::Segment(P(.5f, smile + .03f), P(.57f, smile), 2.5f), kInk);
    return image;
}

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
        return Icon({{Shapes::Circle(P(.32f, .5f), 22), kGold},
                     {Shapes::Circle(P(.32f, .5f), 10), kDarkGold},
                     {Shapes::RoundBox(P(.62f, .5f), P(.26f, .05f), 3), kGold},
                     {Shapes::RoundBox(P(.8f, .6f), P(.04f, .1f), 2), kGold},
                     {Shapes::RoundBox(P(.68f, .58f), P(.04f, .07f), 2), kGold}});
    }
    if (Has(n, {"star"})) {
        return Icon({{Shapes::Star(P(.5f, .53f), 58, 24), kDarkGold},
                     {Shapes::Star(P(.5f, .53f), 48, 19), kGold}});
    }
    if (Has(n, {"heart", "life"})) {
        return Icon({{Shapes::Circle(P(.34f, .4f), 26), kHeartRed},
                     {Shapes::Circle(P(.66f, .4f), 26), kHeartRed},
                     {Shapes::Polygon({P(.12f, .47f), P(.88f, .47f), P(.5f, .88f)}), kHeartRed}});
    }
    if (Has(n, {"clock", "time", "bonus"})) {
        return Icon({{Shapes::Circle(P(.5f, .5f), 56), kClockBlue},
                     {Shapes::Circle(P(.5f, .5f), 46), kWhite},
                     {Shapes::Segment(P(.5f, .5f), P(.5f, .22f), 4), kInk},
                     {Shapes::Segment(P(.5f, .5f), P(.7f, .6f), 4), kInk}});
    }
    if (Has(n, {"item", "gift", "box"})) {
        return Icon({{Shapes::RoundBox(P(.5f, .58f), P(.36f, .3f), 6), kGiftPurple},
                     {Shapes::RoundBox(P(.5f, .58f), P(.07f, .3f), 2), kGold},
                     {Shapes::RoundBox(P(.5f, .58f), P(.36f, .06f), 2), kGold},
                     {Shapes::Circle(P(.4f, .22f), 12), kGold},
                     {Shapes::Circle(P(.6f, .22f), 12), kGold}});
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
        return Icon({{Shapes::Circle(P(.36f, .72f), 16), kWhite},
                     {Shapes::RoundBox(P(.46f, .45f), P(.035f, .28f), 2), kWhite},
                     {Shapes::Segment(P(.46f, .2f), P(.7f, .32f), 6), kWhite}});
    }
    if (Has(n, {"quest", "book", "log", "journal"})) {
        return Icon({{Shapes::RoundBox(P(.5f, .5f), P(.36f, .4f), 6), kBookCover},
                     {Shapes::RoundBox(P(.54f, .5f), P(.28f, .34f), 3), kBookPage},
                     {Shapes::Segment(P(.38f, .38f), P(.7f, .38f), 2.5f), kInk},
                     {Shapes::Segment(P(.38f, .5f), P(.7f, .5f), 2.5f), kInk},
                     {Shapes::Segment(P(.38f, .62f), P(.6f, .62f), 2.5f), kInk}});
    }
    if (Has(n, {"circle", "dot", "round", "shadow", "glow"})) {
        return Icon({{Shapes::Circle(P(.5f, .5f), 60), kWhite}});
    }
    return {};
}

}  // namespace

std::optional<Sprite> SpriteLibrary::Make(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Has(n, {"portrait", "face", "avatar"})) {
        return Sprite{Portrait(name), 0};
    }
    if (Has(n, {"button", "btn"})) {
        return engine::Panel::Make(18.0f, true);
    }
    if (Image icon = NamedIcon(n); !icon.empty()) {
        return Sprite{std::move(icon), 0};
    }
    return std::nullopt;
}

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
