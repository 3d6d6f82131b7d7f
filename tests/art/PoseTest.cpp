// Procedural animation: animator states and flags pick a motion, and every motion keeps the
// model on its feet (never below the ground) and returns to rest when nothing plays.
#include "art/Pose.h"

#include <gtest/gtest.h>

#include "engine/core/Animator.h"

namespace {

using art::Pose;
using Motion = Pose::Motion;

TEST(Pose, NamesPickTheirMotion) {
    const std::pair<const char*, Motion> cases[] = {
        {"Run", Motion::Run},       {"HeroRunning", Motion::Run}, {"Jump", Motion::Jump},
        {"Talking", Motion::Talk},  {"Wave", Motion::Cheer},      {"Win", Motion::Cheer},
        {"Lose", Motion::Sad},      {"Bow", Motion::Bow},         {"Sitting", Motion::Sit},
        {"DoMagic", Motion::Magic}, {"Idle", Motion::None},       {"", Motion::None},
    };
    for (const auto& [name, motion] : cases) {
        EXPECT_EQ(Pose::MotionOfName(name), motion) << name;
    }
}

TEST(Pose, AnAnimatorFlagShowsWhenTheStateSaysNothing) {
    engine::Animator animator;
    EXPECT_EQ(Pose::MotionOf(animator), Motion::None);
    animator.SetBool("Talking", true);
    EXPECT_EQ(Pose::MotionOf(animator), Motion::Talk);
    animator.SetBool("Talking", false);
    animator.SetBool("DoMagic", true);
    EXPECT_EQ(Pose::MotionOf(animator), Motion::Magic);
}

TEST(Pose, MotionsKeepTheFeetOnOrAboveTheGround) {
    EXPECT_EQ(Pose::Offset(Motion::None, 1.3f), glm::mat4(1.0f));
    for (int m = 0; m <= static_cast<int>(Motion::Magic); ++m) {
        bool moved = false;
        for (float t = 0.0f; t < 2.0f; t += 0.05f) {
            const glm::mat4 offset = Pose::Offset(static_cast<Motion>(m), t);
            const glm::vec4 feet = offset * glm::vec4(0, 0, 0, 1);
            ASSERT_GE(feet.y, -1e-4f) << m;
            const glm::vec4 head = offset * glm::vec4(0.2f, 1, 0.1f, 1);  // off the axis
            ASSERT_TRUE(std::isfinite(head.x) && std::isfinite(head.y)) << m;
            moved = moved || glm::distance(glm::vec3(head), glm::vec3(0.2f, 1, 0.1f)) > 0.02f;
        }
        EXPECT_EQ(moved, m != static_cast<int>(Motion::None)) << m;
    }
}

}  // namespace
