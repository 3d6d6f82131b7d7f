// Procedural animation: animator states and flags pick a motion; figures move their limbs in
// readable poses above the ground, a running hero strides, gates look different open and
// shut from every side, rubble and collected pick-ups leave the picture.
#include "art/Pose.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameArtFixture.h"
#include "engine/core/Animator.h"

namespace {

using art::Pose;
using Motion = Pose::Motion;

TEST(Pose, NamesPickTheirMotion) {
    const std::pair<const char*, Motion> cases[] = {
        {"Run", Motion::Run},           {"HeroRunning", Motion::Run},
        {"Move", Motion::Run},          {"Jump", Motion::Jump},
        {"Talking", Motion::Talk},      {"Waving", Motion::Wave},
        {"Win", Motion::Cheer},         {"Losing", Motion::Sad},
        {"NotWork", Motion::BadAction}, {"BadAction", Motion::BadAction},
        {"Hop", Motion::Hop},           {"Bow", Motion::Bow},
        {"Sitting", Motion::Sit},       {"DoMagic", Motion::Magic},
        {"Die2", Motion::Fall},         {"Idle", Motion::Idle},
        {"Standing", Motion::Idle},     {"Stopping", Motion::Idle},
        {"Open", Motion::None},         {"", Motion::None},
    };
    for (const auto& [name, motion] : cases) {
        EXPECT_EQ(Pose::MotionOfName(name), motion) << name;
    }
}

TEST(Pose, AnAnimatorFlagShowsWhenTheStateSaysNothingAndEndingsOutrankRunning) {
    engine::Animator animator;
    EXPECT_EQ(Pose::MotionOf(animator), Motion::None);
    animator.SetBool("Talking", true);
    EXPECT_EQ(Pose::MotionOf(animator), Motion::Talk);
    animator.SetBool("Talking", false);
    animator.SetBool("DoMagic", true);
    EXPECT_EQ(Pose::MotionOf(animator), Motion::Magic);
    animator.SetBool("DoMagic", false);
    animator.SetBool("Running", true);
    animator.SetBool("Losing", true);
    EXPECT_EQ(Pose::MotionOf(animator), Motion::Sad);
}

// Every vertex of a model as its parts are posed, in the model's own space.
std::vector<glm::vec3> Posed(const engine::AssetRegistry::PosedParts& parts) {
    std::vector<glm::vec3> points;
    for (const auto& part : parts) {
        for (const auto& v : GameAssets().Mesh(part.mesh).vertices) {
            points.emplace_back(part.offset * glm::vec4(v.position, 1.0f));
        }
    }
    return points;
}

float FarthestMove(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    float farthest = 0.0f;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        farthest = std::max(farthest, glm::distance(a[i], b[i]));
    }
    return farthest;
}

std::shared_ptr<const engine::AnimatorController> States(std::vector<std::string> names) {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const auto& name : names) {
        c->states.push_back({name, 1.0f, true, {}, ""});
    }
    return c;
}

// An animator showing `state` of a controller that has it, `seconds` into it.
struct Shown {
    engine::Animator animator;
    explicit Shown(const std::string& state, float seconds = 0.0f) {
        animator.SetController(States({state}));
        animator.Tick(seconds);
    }
};

float Lowest(const std::vector<glm::vec3>& points) {
    float lowest = 1e9f;
    for (const glm::vec3& p : points) {
        lowest = std::min(lowest, p.y);
    }
    return lowest;
}

TEST(Pose, EveryFigurePoseMovesItClearlyAndKeepsItAboveTheGround) {
    const engine::Animator still;
    const auto rest = Posed(Pose::PartsOf("hero", still, 0.0f));
    // At rest the parts make exactly the whole model.
    EXPECT_EQ(FarthestMove(rest, Posed({{"hero", glm::mat4(1.0f)}})), 0.0f);
    ASSERT_EQ(rest.size(), GameAssets().Mesh("hero").vertices.size());
    const char* const states[] = {"Idle", "Run",     "Jump", "Talk", "Win",       "Lose", "Bow",
                                  "Sit",  "DoMagic", "Wave", "Hop",  "BadAction", "Die1"};
    for (const char* state : states) {
        Shown shown(state);
        float moved = 0.0f;
        float lowest = 1e9f;
        for (int step = 0; step < 40; ++step) {
            const auto points = Posed(Pose::PartsOf("hero", shown.animator, 0.0f));
            moved = std::max(moved, FarthestMove(rest, points));
            lowest = std::min(lowest, Lowest(points));
            shown.animator.Tick(0.05f);
        }
        // Readable at play size: some part travels a good share of the figure's height.
        EXPECT_GT(moved, 0.25f) << state;
        EXPECT_GE(lowest, -0.05f) << state;
    }
}

TEST(Pose, ARunningHeroSwingsOppositeLegsAndArmsOverAStride) {
    engine::Animator animator;
    animator.SetBool("Running", true);
    auto part = [&](const char* suffix, float t) {
        for (const auto& p : Pose::PartsOf("hero", animator, t)) {
            if (p.mesh == std::string("hero") + suffix) {
                return Posed({p});
            }
        }
        return std::vector<glm::vec3>{};
    };
    // The foot's lowest point, ahead (+z) or behind.
    auto footAhead = [&](const char* leg, float t) {
        const auto points = part(leg, t);
        return std::min_element(points.begin(), points.end(),
                                [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; })
            ->z;
    };
    const float quarter = 0.12f;  // about a quarter of a stride
    EXPECT_GT(footAhead("#legL", quarter), 0.2f);
    EXPECT_LT(footAhead("#legR", quarter), -0.2f);
    EXPECT_LT(footAhead("#legL", 3 * quarter), -0.2f);  // and the other way half a stride on
    EXPECT_GT(footAhead("#legR", 3 * quarter), 0.2f);
    EXPECT_GT(FarthestMove(part("#armL", quarter), part("#armL", 3 * quarter)), 0.3f);
}

// The extent of the points seen from the side (along z) and from the front (along x).
glm::vec2 Extent(const std::vector<glm::vec3>& points) {
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : points) {
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
    }
    return high - low;
}

TEST(Pose, AnOpenGateLooksDifferentFromAShutOneFromEverySide) {
    Shown shut("Closed");
    Shown open("Open");
    const auto shutParts = Pose::PartsOf("door", shut.animator, 0.0f);
    const auto openParts = Pose::PartsOf("door", open.animator, 0.0f);
    ASSERT_EQ(shutParts.size(), openParts.size());
    // The lamp on top, seen from anywhere, is another one.
    EXPECT_EQ(shutParts.back().mesh, "door#lampShut");
    EXPECT_EQ(openParts.back().mesh, "door#lampOpen");
    // The leaf swings round: across the road it shrinks, along it it grows.
    const glm::vec2 shutLeaf = Extent(Posed({shutParts[1]}));
    const glm::vec2 openLeaf = Extent(Posed({openParts[1]}));
    EXPECT_GT(shutLeaf.y - openLeaf.y, 1.5f);
    EXPECT_GT(openLeaf.x - shutLeaf.x, 1.5f);
    // Half way it is between the two.
    Shown opening("Opening", 0.5f);
    const glm::vec2 half = Extent(Posed({Pose::PartsOf("door", opening.animator, 0.0f)[1]}));
    EXPECT_LT(half.y, shutLeaf.y - 0.3f);
    EXPECT_GT(half.y, openLeaf.y + 0.3f);
}

TEST(Pose, ClearedRubbleAndTakenPickupsLeaveThePicture) {
    EXPECT_EQ(Pose::PartsOf("rubble", Shown("Closed").animator, 0.0f).size(), 1u);
    EXPECT_TRUE(Pose::PartsOf("rubble", Shown("Open").animator, 0.0f).empty());
    const auto sinking = Posed(Pose::PartsOf("rubble", Shown("Opening", 0.7f).animator, 0.0f));
    EXPECT_LT(Extent(sinking).y, 0.5f * Extent(Posed({{"rubble", glm::mat4(1.0f)}})).y);
    for (const char* thing : {"key", "coin", "bonus", "item"}) {
        const Shown waiting("Idle");
        // Waiting, it turns; floating away, it shrinks; then it is gone.
        EXPECT_GT(FarthestMove(Posed(Pose::PartsOf(thing, waiting.animator, 0.0f)),
                               Posed(Pose::PartsOf(thing, waiting.animator, 0.7f))),
                  0.05f)
            << thing;
        const auto late = Posed(Pose::PartsOf(thing, Shown("Float", 0.9f).animator, 0.0f));
        EXPECT_LT(Extent(late).x, 0.5f * Extent(Posed({{thing, glm::mat4(1.0f)}})).x) << thing;
        EXPECT_TRUE(Pose::PartsOf(thing, Shown("Gone").animator, 0.0f).empty()) << thing;
    }
}

}  // namespace
