// The HUD laid out for a left thumb, on a phone whose safe area sits off the screen's middle:
// turned on in the pause's settings, every control pinned to a side moves to the mirror place
// across the safe area, answers taps there, stays there in every level built after, and the
// walkthrough plays the whole story through it.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayTapper.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiRect.h"
#include "framework/file_system/FileManager.h"
#include "level/data/LevelData.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A notched phone with a rounded edge on its left only: the safe area's middle is not the
// screen's, so a mirror across the screen would be caught.
constexpr glm::ivec2 kScreen{780, 1688};
const engine::Screen::Insets kInsets{94.0f, 0.0f, 68.0f, 60.0f};

// The HUD's controls and read-outs that keep to a side of the screen.
const char* const kSidePieces[] = {"PauseBtn",     "ControlsBtn", "NextTurn",      "InventoryBtn",
                                   "BigQuestsBtn", "TownMapBtn",  "HeroChangeBtn", "Money",
                                   "Keys",         "Coins"};

using Rects = std::map<std::string, glm::vec4>;

class LeftHandTest : public testing::Test {
protected:
    void SetUp() override {
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(town) << town.error;
        GameScenes::Register(*town.data);
        engine::Screen::Set(kScreen.x, kScreen.y, 320.0f);
        engine::Screen::SetSafeArea(kInsets);
    }
    void TearDown() override { FileManager::SetFolder(nullptr); }

    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            engine::Engine::Current()->loop().Frame(kFrame, {});
        }
    }
    void Play(const std::vector<engine::InputFrame>& frames) {
        for (const engine::InputFrame& f : frames) {
            engine::Engine::Current()->loop().Frame(kFrame, f);
        }
    }
    bool Tap(const std::string& name, const std::string& under = {}) {
        engine::UiButton* button =
            AutoplayTapper::Find(AutoplayTapper::Shown(scene()), name, under);
        if (button == nullptr) {
            return false;
        }
        Play(AutoplayTapper::Tap(AutoplayTapper::CentrePixels(*button)));
        return true;
    }
    // A level past its intro and first hint.
    void OpenLevel() {
        engine::SceneManager::LoadScene(RuvaLife::kLevelScene);
        engine::SceneManager::ApplyPending();
        Run(2.0);
        ASSERT_TRUE(Tap("NextBtn", "Tutorial"));
        Run(0.5);
    }

    // Where each side piece of the HUD lies now, in working units.
    static Rects SidePieces(engine::Scene& scene) {
        Rects rects;
        const auto* hud = scene.FindObjectOfType<PanelActionUI>();
        if (hud == nullptr) {
            return rects;
        }
        for (const engine::Transform* child : hud->transform().children()) {
            for (const char* name : kSidePieces) {
                if (child->gameObject().name() == name) {
                    rects[name] = child->gameObject().GetComponent<engine::UiRect>()->WorldRect();
                }
            }
        }
        return rects;
    }

    // Each piece of `now` lies where the mirror of `right` across the safe area's middle
    // puts it, and inside the safe area; while the round runs, pieces bump up and down as
    // they react, so only their sides are compared then.
    static void ExpectMirrored(const Rects& right, const Rects& now, const std::string& where,
                               bool atRest = true) {
        SCOPED_TRACE(where);
        ASSERT_EQ(now.size(), std::size(kSidePieces));
        const glm::vec4 safe = engine::ScreenLayout::safeBox();
        for (const auto& [name, r] : right) {
            const glm::vec4 l = now.at(name);
            EXPECT_NEAR(l.x, 2.0f * safe.x + safe.z - r.x - r.z, 0.5f) << name;
            if (atRest) {
                EXPECT_NEAR(l.y, r.y, 0.5f) << name;
            }
            EXPECT_TRUE(l.x >= safe.x - 0.5f && l.y >= safe.y - 0.5f &&
                        l.x + l.z <= safe.x + safe.z + 0.5f && l.y + l.w <= safe.y + safe.w + 0.5f)
                << name << " leaves the safe area";
        }
    }

    enginetest::World world;
};

TEST_F(LeftHandTest, TheSettingMirrorsEverySidePieceAcrossTheSafeAreaAndItAnswersThere) {
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    const Rects right = SidePieces(scene());
    ASSERT_EQ(right.size(), std::size(kSidePieces));
    // Right-handed, the pause sits at the right edge of the safe area.
    const glm::vec4 safe = engine::ScreenLayout::safeBox();
    EXPECT_GT(right.at("PauseBtn").x, safe.x + safe.z / 2.0f);

    ASSERT_TRUE(Tap("PauseBtn"));
    Run(0.6);
    ASSERT_TRUE(Tap("SettingsBtn", "Pause"));
    Run(0.3);
    ASSERT_TRUE(Tap("MoreBtn", "PanelSettings"));
    ASSERT_TRUE(Tap("HandBtn", "PanelSettings"));
    EXPECT_TRUE(ComfortSettings::LeftHanded());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ComfortSettings::kLeftHandedKey, 0), 1);
    ASSERT_TRUE(Tap("BackBtn", "PanelSettings"));
    ASSERT_TRUE(Tap("CloseBtn", "PanelSettings"));
    ASSERT_TRUE(Tap("PlayBtn", "Pause"));
    Run(0.6);
    ExpectMirrored(right, SidePieces(scene()), "switched in the pause");

    // A finger on the mirrored place opens the pause.
    ASSERT_TRUE(Tap("PauseBtn"));
    Run(0.6);
    EXPECT_TRUE(scene().FindObjectOfType<PanelPauseUI>()->IsShowed);

    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    ExpectMirrored(right, SidePieces(scene()), "a level built after");
}

// The bot finds and taps every HUD control where a left-handed player has it, through the
// whole story, and each level it meets keeps the mirrored layout.
TEST_F(LeftHandTest, TheWholeStoryPlaysLeftHanded) {
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    const Rects right = SidePieces(scene());
    ComfortSettings::SetLeftHanded(true);
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();

    AutoplayBot bot(engine::Engine::Current()->loop(), kFrame);
    int levelSteps = 0;
    bot.WatchSteps([&](std::size_t step, engine::Scene& at) {
        const Rects now = SidePieces(at);
        if (!now.empty()) {
            ++levelSteps;
            ExpectMirrored(right, now, "step " + std::to_string(step), false);
        }
    });
    const AutoplayReport report = bot.Run(AutoplayBot::kDefaultFrames);
    EXPECT_FALSE(report.stuck.has_value())
        << "step " << report.stuck->step << ": " << report.stuck->reason;
    EXPECT_TRUE(report.theEnd);
    EXPECT_GT(levelSteps, 0) << "no step was watched in a level";
}

}  // namespace
