// Every pair of states the level tells apart by colour is also told apart by shape or by a
// clear step in lightness, for eyes with each of the three common colour blindnesses. The
// states are drawn as the game draws them (the HUD's own pictures and tints, the gate's lamp
// models) and seen through the published simulations of Machado, Oliveira and Fernandes
// (2009, full severity) in linear RGB. A pair told by colour alone, a red and a green disc of
// the interface's palette, is the fault the measure must catch.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "art/GameArtFixture.h"
#include "art/MeshLibrary.h"
#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/LevelUiFixture.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelWinUI.h"
#include "ui/widgets/UiFactory.h"
#include "ui/widgets/UiStyle.h"

namespace {

constexpr int kSide = 96;
// A pixel belongs to the figure when its lightness stands this far from the ground's.
constexpr float kFigureContrast = 1.25f;
// Two states differ by shape when this share of their light halves' pixels differs...
constexpr float kShapeStep = 0.15f;
// ...or by lightness when their figures' mean lightness is this far apart (a contrast ratio).
constexpr float kLightnessStep = 1.5f;

// A picture as it reaches the eye: linear RGB, kSide x kSide, rows from the top.
using Picture = std::vector<glm::vec3>;

struct Vision {
    const char* name;
    glm::mat3 simulation;
};

// The matrices as published, row by row (glm keeps columns).
glm::mat3 Rows(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return glm::transpose(glm::mat3(a, b, c));
}

const Vision kVisions[] = {
    {"normal vision", glm::mat3(1.0f)},
    {"protanopia", Rows({0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f},
                        {-0.003882f, -0.048116f, 1.051998f})},
    {"deuteranopia", Rows({0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f},
                          {-0.011820f, 0.042940f, 0.968881f})},
    {"tritanopia", Rows({1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f},
                        {0.004733f, 0.691367f, 0.303900f})},
};

glm::vec3 Linear(glm::vec3 srgb) {
    const glm::vec3 low = srgb / 12.92f;
    const glm::vec3 high = glm::pow((srgb + 0.055f) / 1.055f, glm::vec3(2.4f));
    return glm::mix(high, low, glm::lessThanEqual(srgb, glm::vec3(0.04045f)));
}

float Lightness(glm::vec3 linear) {
    return glm::dot(glm::clamp(linear, 0.0f, 1.0f), glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// An interface element and the pictures under it (words left out: the states must differ
// without them), each sprite tinted and blended over `ground` as the renderer does, the
// element's rectangle filling the square.
Picture DrawUi(const engine::GameObject& root, glm::vec4 ground) {
    std::vector<glm::vec3> srgb(kSide * kSide, glm::vec3(ground));
    const glm::vec4 frame = root.GetComponent<engine::UiRect>()->WorldRect();
    for (const engine::UiImage* image : root.GetComponentsInChildren<engine::UiImage>(true)) {
        if (!image->gameObject().activeSelf() || image->sprite.empty()) {
            continue;
        }
        const engine::Image sprite = GameAssets().MakeSprite(image->sprite, nullptr).image;
        const glm::vec4 rect = image->gameObject().GetComponent<engine::UiRect>()->WorldRect();
        const glm::vec2 from = (glm::vec2(rect) - glm::vec2(frame)) / glm::vec2(frame.z, frame.w);
        const glm::vec2 size = glm::vec2(rect.z, rect.w) / glm::vec2(frame.z, frame.w);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const glm::vec2 at = (glm::vec2(x, y) + 0.5f) / float(kSide);
                const glm::vec2 uv = (at - from) / size;
                if (uv.x < 0.0f || uv.y < 0.0f || uv.x >= 1.0f || uv.y >= 1.0f) {
                    continue;
                }
                const std::uint8_t* texel =
                    sprite.At(int(uv.x * float(sprite.width)), int(uv.y * float(sprite.height)));
                const glm::vec4 color =
                    glm::vec4(texel[0], texel[1], texel[2], texel[3]) / 255.0f * image->color;
                glm::vec3& under = srgb[y * kSide + x];
                under = glm::mix(under, glm::vec3(color), color.a);
            }
        }
    }
    Picture picture;
    for (const glm::vec3& pixel : srgb) {
        picture.push_back(Linear(pixel));
    }
    return picture;
}

// A model that turns to the camera seen face on (along the normal of its largest triangle),
// each triangle in its colour, the nearest in front, over `ground`.
Picture DrawModel(const engine::MeshData& model, glm::vec4 ground) {
    const auto& v = model.vertices;
    glm::vec3 facing(0.0f);
    float largest = 0.0f;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec3 n =
            glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
        if (glm::length(n) > largest) {
            largest = glm::length(n);
            facing = glm::normalize(n);
        }
    }
    const glm::vec3 across = glm::normalize(glm::cross(facing, glm::vec3(0, 1, 0)));
    const glm::vec3 up = glm::cross(across, facing);
    glm::vec2 low(1e9f), high(-1e9f);
    for (const engine::MeshVertex& p : v) {
        const glm::vec2 flat(glm::dot(p.position, across), glm::dot(p.position, up));
        low = glm::min(low, flat);
        high = glm::max(high, flat);
    }
    const float span = std::max(high.x - low.x, high.y - low.y) * 1.1f;
    const glm::vec2 centre = (low + high) * 0.5f;
    std::vector<glm::vec3> srgb(kSide * kSide, glm::vec3(ground));
    std::vector<float> nearest(kSide * kSide, -1e9f);
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec2 p[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec3& at = v[i + k].position;
            p[k] = (glm::vec2(glm::dot(at, across), -glm::dot(at, up)) -
                    glm::vec2(centre.x, -centre.y)) /
                       span * float(kSide) +
                   float(kSide) * 0.5f;
        }
        const float area =
            (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (std::abs(area) < 1e-6f) {
            continue;
        }
        const float depth = glm::dot(v[i].position + v[i + 1].position + v[i + 2].position, facing);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const glm::vec2 q(float(x) + 0.5f, float(y) + 0.5f);
                float w[3];
                for (int k = 0; k < 3; ++k) {
                    const glm::vec2 a = p[(k + 1) % 3], b = p[(k + 2) % 3];
                    w[k] = ((b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y)) / area;
                }
                if (w[0] < 0.0f || w[1] < 0.0f || w[2] < 0.0f || depth <= nearest[y * kSide + x]) {
                    continue;
                }
                nearest[y * kSide + x] = depth;
                srgb[y * kSide + x] = glm::vec3(v[i].color);
            }
        }
    }
    Picture picture;
    for (const glm::vec3& pixel : srgb) {
        picture.push_back(Linear(pixel));
    }
    return picture;
}

// How two states differ to an eye that sees through `vision`.
struct Difference {
    float shape = 0.0f;      // share of the light halves' pixels in one of them only
    float lightness = 1.0f;  // contrast ratio of the figures' mean lightness
    bool Clear() const { return shape >= kShapeStep || lightness >= kLightnessStep; }
};

// The light half of a picture: lighter than the middle of its own range of lightness, the
// shape an eye that tells no colours still reads.
std::vector<bool> LightHalf(const std::vector<float>& light) {
    const auto [darkest, lightest] = std::minmax_element(light.begin(), light.end());
    const float middle = (*darkest + *lightest) * 0.5f;
    std::vector<bool> half;
    for (const float l : light) {
        half.push_back(*lightest - *darkest > 0.02f && l > middle);
    }
    return half;
}

Difference Compare(const Picture& a, const Picture& b, glm::vec4 ground, const Vision& vision) {
    const float groundLight = Lightness(vision.simulation * Linear(glm::vec3(ground)));
    std::vector<float> la, lb;
    for (std::size_t i = 0; i < a.size(); ++i) {
        la.push_back(Lightness(vision.simulation * a[i]));
        lb.push_back(Lightness(vision.simulation * b[i]));
    }
    const std::vector<bool> halfA = LightHalf(la), halfB = LightHalf(lb);
    int inEither = 0, inOne = 0, figure = 0;
    double lightA = 0.0, lightB = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        inEither += halfA[i] || halfB[i] ? 1 : 0;
        inOne += halfA[i] != halfB[i] ? 1 : 0;
        // The figure: what stands out from the ground in either state.
        if (Contrast(la[i], groundLight) >= kFigureContrast ||
            Contrast(lb[i], groundLight) >= kFigureContrast) {
            ++figure;
            lightA += la[i];
            lightB += lb[i];
        }
    }
    Difference d;
    d.shape = inEither > 0 ? float(inOne) / float(inEither) : 0.0f;
    if (figure > 0) {
        d.lightness = Contrast(float(lightA / figure), float(lightB / figure));
    }
    return d;
}

struct StatePair {
    std::string what;
    Picture first, second;
    glm::vec4 ground;
};

class ColourSafeStatesTest : public leveluitest::LevelUiTest {
protected:
    std::vector<StatePair> States() {
        std::vector<StatePair> pairs;
        const engine::AssetRegistry& art = GameAssets();
        const glm::vec4 stone = art::palette::model::kExitStone;
        pairs.push_back(
            {"the gate's lamp, shut and open",
             DrawModel(art.Mesh(std::string("door") + art::MeshLibrary::kLampShut), stone),
             DrawModel(art.Mesh(std::string("door") + art::MeshLibrary::kLampOpen), stone), stone});

        // An open task point shows its speech bubble over the street; the others show none.
        const glm::vec4 street = art::palette::model::kRoad;
        pairs.push_back({"a task point, open and idle", DrawModel(art.Mesh("bubble"), street),
                         Picture(kSide * kSide, Linear(glm::vec3(street))), street});

        // The key slots sit over the sky at the top of the view.
        const glm::vec4 sky = art::palette::kSkyBlue;
        engine::GameObject& slot = ui.PanelAction->Key1Img->gameObject();
        Picture empty = DrawUi(slot, sky);
        level->OnGoldKeyCollected();
        pairs.push_back({"a key slot, empty and found", std::move(empty), DrawUi(slot, sky), sky});

        const ActionBigQuestPlaceUI& log = *ui.PanelAction->BigQuestPlace;
        pairs.push_back({"a quest in the log, open and done",
                         DrawUi(log.RowActive1->gameObject(), UiStyle::Panel),
                         DrawUi(log.RowCompleted1->gameObject(), UiStyle::Panel), UiStyle::Panel});

        pairs.push_back({"the round's end, won and lost",
                         DrawUi(*ui.PanelWin->gameObject().FindChild("Star"), UiStyle::Panel),
                         DrawUi(*ui.PanelLose->gameObject().FindChild("Badge"), UiStyle::Panel),
                         UiStyle::Panel});
        return pairs;
    }
};

TEST_F(ColourSafeStatesTest, EachPairOfStatesDiffersByShapeOrLightnessInEveryVision) {
    for (const StatePair& pair : States()) {
        for (const Vision& vision : kVisions) {
            const Difference d = Compare(pair.first, pair.second, pair.ground, vision);
            EXPECT_TRUE(d.Clear()) << pair.what << " under " << vision.name << ": shape " << d.shape
                                   << ", lightness step " << d.lightness;
        }
    }
}

// The same disc in the interface's red and green: to deuteranopia they are one state.
TEST_F(ColourSafeStatesTest, ADiscToldByColourAloneIsCaught) {
    UiFactory f(world.scene());
    engine::GameObject& hud = ui.PanelAction->gameObject();
    const auto disc = [&](const char* name, glm::vec4 color) {
        return DrawUi(
            f.Image(hud, name, {0.0f, 0.0f}, {100.0f, 100.0f}, UiStyle::Circle, color).gameObject(),
            UiStyle::Panel);
    };
    const Picture red = disc("Red", UiStyle::Danger);
    const Picture green = disc("Green", UiStyle::Accent);
    EXPECT_FALSE(Compare(red, green, UiStyle::Panel, kVisions[2]).Clear());
    EXPECT_LT(Compare(red, green, UiStyle::Panel, kVisions[0]).shape, 0.02f)
        << "the same shape, whatever the colour";
}

}  // namespace
