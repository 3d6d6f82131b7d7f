// The desktop window away from the player's sight: losing the focus or being minimised pauses
// the running level once, coming back resumes cleanly, and the round goes on from the pause
// panel as it does after the browser tab was hidden.
#ifdef RUVA_HAS_DESKTOP
#include "engine/platform/desktop/WindowActivity.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <GLFW/glfw3.h>

#include "app/autoplay/AutoplayTapper.h"
#include "engine/core/InputFrame.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "level/HudLevelFixture.h"
#include "ui/level/PanelPauseUI.h"

namespace {

using D = HeroMoveDirection;

class WindowActivityTest : public HudLevelFixture {
protected:
    void SetUp() override {
        HudLevelFixture::SetUp();
        engine::InputFrame right;
        right.pressed = {engine::KeyCode::RightArrow};
        world.Frame(0.02, right);
        world.Frame();
        ASSERT_EQ(hero().LastMoveDir(), D::Right);
    }
    bool PauseShown() { return world.scene().FindObjectOfType<PanelPauseUI>()->IsShowed; }
    // Whether the hero moves over a few frames.
    bool Running() {
        const glm::vec3 before = at();
        for (int i = 0; i < 5; ++i) {
            world.Frame();
        }
        return at() != before;
    }

    engine::WindowActivity window;
};

TEST_F(WindowActivityTest, LosingTheFocusPausesOnceAndTheRoundResumesFromThePanel) {
    window.SetFocused(false);
    EXPECT_EQ(window.Apply(), std::optional<bool>(true));
    EXPECT_TRUE(controller->IsGameOnPause());
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(Running());
    // Minimised as well, then focused but still minimised: still the one pause.
    window.SetMinimised(true);
    EXPECT_EQ(window.Apply(), std::nullopt);
    window.SetFocused(true);
    EXPECT_EQ(window.Apply(), std::nullopt);
    EXPECT_FALSE(Running());
    // Back in front: the game hears it, the pause panel waits for the player.
    window.SetMinimised(false);
    EXPECT_EQ(window.Apply(), std::optional<bool>(false));
    EXPECT_EQ(window.Apply(), std::nullopt);
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(Running());
    engine::UiButton* play = AutoplayTapper::Find(AutoplayTapper::Shown(world.scene()), "PlayBtn");
    ASSERT_NE(play, nullptr);
    for (const engine::InputFrame& f : AutoplayTapper::Tap(AutoplayTapper::CentrePixels(*play))) {
        world.Frame(0.02, f);
    }
    EXPECT_FALSE(controller->IsGameOnPause());
    EXPECT_TRUE(Running()) << "the hero runs on where he was paused";
    EXPECT_EQ(hero().LastMoveDir(), D::Right);
}

TEST_F(WindowActivityTest, MinimisingAloneAlsoPauses) {
    window.SetMinimised(true);
    EXPECT_EQ(window.Apply(), std::optional<bool>(true));
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(Running());
    window.SetMinimised(false);
    EXPECT_EQ(window.Apply(), std::optional<bool>(false));
    EXPECT_TRUE(PauseShown());
}

// The real window under a display: another window taking the focus makes the game window
// inactive, and it is active again once it has the focus back. Windows of tests running
// beside this one may take the focus too, so each focus is asked for until it is seen.
TEST(DesktopWindowFocus, AnotherWindowInFrontMakesTheGameWindowInactive) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display: run under xvfb-run -a";
    }
    engine::DesktopWindow window;
    ASSERT_TRUE(window.Open("focus", {200, 300}));
    GLFWwindow* game = glfwGetCurrentContext();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    GLFWwindow* other = glfwCreateWindow(100, 100, "other", nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    // Focuses `target` until the game window's activity is `active`; false after 5 s.
    const auto focus = [&](GLFWwindow* target, bool active) {
        for (int i = 0; i < 250; ++i) {
            if (i % 10 == 0) {
                glfwFocusWindow(target);
            }
            glfwWaitEventsTimeout(0.02);
            window.PollEvents();
            if (window.activity().active() == active) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(focus(game, true));
    EXPECT_TRUE(focus(other, false));
    EXPECT_TRUE(focus(game, true));
    glfwDestroyWindow(other);
}

}  // namespace
#endif
