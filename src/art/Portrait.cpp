/*
 * Turns a sprite name into a painted round face. Draw hashes the lowercased name to choose the
 * backdrop, asks LookOf for the colours and hands both to Face, which paints them on a fresh
 * canvas. LookOf tries the heroes first, then the townspeople, and falls back to the hash. Nothing
 * is kept between calls, so equal names give equal pictures.
 */
#include "art/Portrait.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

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

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

// The townsperson number in "...perc<N>", or -1.
int PercNumber(const std::string& name) {
    const std::size_t at = name.rfind("perc");
    if (at == std::string::npos || at + 4 >= name.size()) {
        return -1;
    }
    const std::string digits = name.substr(at + 4);
    // At most three digits keeps atoi well within int: "perc12" gives 12, while "perc1234" or
    // "perc5b" gives -1 and LookOf moves on to the hash.
    if (!std::all_of(digits.begin(), digits.end(),
                     [](unsigned char d) { return std::isdigit(d); }) ||
        digits.size() > 3) {
        return -1;
    }
    return std::atoi(digits.c_str());
}

// The person model's shirt as the renderer tints it.
Look Townsperson(int number) {
    const auto count = static_cast<int>(std::size(people::kTownsfolk));
    // A number outside the table takes the first tint.
    const glm::vec4 tint = people::kTownsfolk[number >= 0 && number < count ? number : 0];
    Look look = people::kTownsperson;
    look.shirt = glm::vec4(glm::vec3(look.shirt) * glm::vec3(tint), 1.0f);
    return look;
}

}  // namespace

Look Portrait::LookOf(const std::string& name) {
    const std::string n = Lower(name);
    if (n.find("rich") != std::string::npos) {
        return people::kRich;
    }
    if (n.find("jack") != std::string::npos) {
        return people::kJack;
    }
    if (n.find("none") != std::string::npos) {
        return Townsperson(0);
    }
    if (const int perc = PercNumber(n); perc >= 0) {
        return Townsperson(perc);
    }
    // The hash is read as mixed-radix digits, so skin, hair and shirt vary independently: 47 gives
    // skin 47 % 3 = 2, hair 15 % 5 = 0 and shirt step 47 / 15 = 3. The divisors 3 and 15 follow
    // the sizes of kSkins and kHairs and must change with them.
    const std::uint32_t h = PictureHash::Of(n);
    Look look = people::kTownsperson;
    look.skin = kSkins[h % std::size(kSkins)];
    look.hair = kHairs[(h / 3) % std::size(kHairs)];
    // Skips the first two tints, so the table needs more than two entries.
    look.shirt = people::kTownsfolk[2 + (h / 15) % (std::size(people::kTownsfolk) - 2)];
    return look;
}

engine::Image Portrait::Draw(const std::string& name) {
    const std::uint32_t h = PictureHash::Of(Lower(name));
    return Face(LookOf(name), kBacks[h % std::size(kBacks)]);
}

engine::Image Portrait::Face(const Look& look, const glm::vec4& back) {
    C c;
    const glm::vec4 shade(0.75f, 0.75f, 0.75f, 1.0f);
    // Painted back to front: the hair disc goes under the face, the fringe over it.
    c.Fill(Shapes::Circle(C::P(.5f, .5f), C::L(.485f)), back);
    c.Fill(Shapes::RoundBox(C::P(.5f, .97f), C::P(.36f, .22f), C::L(.22f)), look.shirt);
    c.Fill(Shapes::RoundBox(C::P(.5f, .77f), C::P(.07f, .05f), 3), look.skin * shade);
    c.Fill(Shapes::Circle(C::P(.5f, .45f), C::L(.29f)), look.hair * shade);
    c.Fill(Shapes::RoundBox(C::P(.5f, .5f), C::P(.22f, .25f), C::L(.19f)), look.skin);
    c.Fill(Shapes::RoundBox(C::P(.5f, .29f), C::P(.25f, .08f), 8), look.hair);
    c.Fill(Shapes::Circle(C::P(.41f, .5f), 5), kInk);
    c.Fill(Shapes::Circle(C::P(.59f, .5f), 5), kInk);
    c.Fill(Shapes::Path({C::P(.42f, .63f), C::P(.5f, .67f), C::P(.58f, .63f)}, 2.5f), kInk);
    // A member of a local is not moved implicitly; without std::move the image would be copied.
    return std::move(c.image);
}

}  // namespace art
