/*
 * Draws round face pictures from flat shapes, looked up by exact name. Looks builds one table of
 * names and looks on first use, and both Names and Draw read it, so a listed name can be drawn.
 * Draw adds a background chosen from the name's hash and hands the look to Face, which needs no
 * name and can be called directly.
 */
#include "art/Portrait.h"

#include <iterator>
#include <map>

#include <glm/vec3.hpp>

#include "art/IconCanvas.h"
#include "art/PictureHash.h"

namespace art {
namespace {

using engine::Shapes;
using namespace palette;
using C = IconCanvas;

constexpr glm::vec4 kBacks[] = {
    kSkyBlue, {0.95f, 0.75f, 0.5f, 1}, {0.65f, 0.9f, 0.65f, 1}, {0.85f, 0.7f, 0.95f, 1}};
constexpr glm::vec4 kSkins[] = {people::kRich.skin, people::kJack.skin, people::kCourier.skin};
constexpr glm::vec4 kHairs[] = {people::kRich.hair,
                                people::kJack.hair,
                                people::kHarbos.hair,
                                people::kSoldier.hair,
                                {0.95f, 0.8f, 0.35f, 1}};

constexpr const char* kPrefix = "portrait:";
constexpr int kTownsfolkCount = static_cast<int>(std::size(people::kTownsfolk));

// Townsperson `number`, in the person model's shirt as the renderer tints it.
Look Townsperson(int number) {
    const glm::vec4 tint = people::kTownsfolk[number];
    Look look = people::kTownsperson;
    // The tint multiplies only the colour; alpha is set to 1 so the shirt stays opaque.
    look.shirt = glm::vec4(glm::vec3(look.shirt) * glm::vec3(tint), 1.0f);
    return look;
}

// A face of no one in the town: a look picked by our own hash of the name.
Look Hashed(const std::string& name) {
    const std::uint32_t h = PictureHash::Of(name);
    Look look = people::kTownsperson;
    // The hash is read as mixed digits, so the three picks don't move in step: 3 skins, then 5
    // hairs, then shirts from h / 15. For h = 100 that is skin 1, hair 3 and shirt digit 6. The
    // divisors 3 and 15 must follow the table sizes, and resizing a table changes existing faces.
    look.skin = kSkins[h % std::size(kSkins)];
    look.hair = kHairs[(h / 3) % std::size(kHairs)];
    look.shirt = people::kTownsfolk[2 + (h / 15) % (std::size(people::kTownsfolk) - 2)];
    return look;
}

// Every face by its name, with its look.
const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = [] {
        std::map<std::string, Look> all = {{std::string(kPrefix) + "rich", people::kRich},
                                           {std::string(kPrefix) + "jack", people::kJack},
                                           {std::string(kPrefix) + "none", Townsperson(0)}};
        for (int n = 1; n < kTownsfolkCount; ++n) {
            all.emplace(kPrefix + ("perc" + std::to_string(n)), Townsperson(n));
        }
        for (int n = 1; n <= Portrait::kFriends; ++n) {
            const std::string name = kPrefix + ("friend" + std::to_string(n));
            all.emplace(name, Hashed(name));
        }
        return all;
    }();
    return looks;
}

}  // namespace

std::vector<std::string> Portrait::Names() {
    std::vector<std::string> names;
    // Map order is alphabetical, so perc10 comes before perc2.
    for (const auto& [name, look] : Looks()) {
        names.push_back(name);
    }
    return names;
}

engine::Image Portrait::Draw(const std::string& name) {
    const auto found = Looks().find(name);
    if (found == Looks().end()) {
        return {};
    }
    return Face(found->second, kBacks[PictureHash::Of(name) % std::size(kBacks)]);
}

engine::Image Portrait::Face(const Look& look, const glm::vec4& back) {
    C c;
    const glm::vec4 shade(0.75f, 0.75f, 0.75f, 1.0f);
    // Painted back to front: the shaded hair circle must precede the face, and the fringe must
    // follow it.
    c.Fill(Shapes::Circle(C::P(.5f, .5f), C::L(.485f)), back);
    c.Fill(Shapes::RoundBox(C::P(.5f, .97f), C::P(.36f, .22f), C::L(.22f)), look.shirt);
    c.Fill(Shapes::RoundBox(C::P(.5f, .77f), C::P(.07f, .05f), 3), look.skin * shade);
    c.Fill(Shapes::Circle(C::P(.5f, .45f), C::L(.29f)), look.hair * shade);
    c.Fill(Shapes::RoundBox(C::P(.5f, .5f), C::P(.22f, .25f), C::L(.19f)), look.skin);
    c.Fill(Shapes::RoundBox(C::P(.5f, .29f), C::P(.25f, .08f), 8), look.hair);
    c.Fill(Shapes::Circle(C::P(.41f, .5f), 5), kInk);
    c.Fill(Shapes::Circle(C::P(.59f, .5f), 5), kInk);
    c.Fill(Shapes::Path({C::P(.42f, .63f), C::P(.5f, .67f), C::P(.58f, .63f)}, 2.5f), kInk);
    // A member is not moved implicitly on return, so without the move the pixels would be copied.
    return std::move(c.image);
}

}  // namespace art
