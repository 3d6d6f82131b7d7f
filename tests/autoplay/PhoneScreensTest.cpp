// The game on phones and tablets of every shape, with notches: each screen a new player meets
// (menu, story, level with its first hint, pause, world map, and every window each can open) keeps
// its buttons inside the safe area, and on a 390 x 844 phone every button is a thumb wide and no
// text is smaller than 14 CSS pixels. The walkthrough plays to the end on a notched phone.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayTapper.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiSurvey.h"
#include "framework/file_system/FileManager.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"

namespace {

using Insets = engine::Screen::Insets;

// A device by its CSS viewport, pixel ratio and safe-area insets (CSS pixels).
struct Device {
    const char* name;
    glm::vec2 css;
    float ratio;
    Insets safe;
    // The sizes a finger and an eye need are promised at these viewports.
    bool sizesPromised;
};

const Device kDevices[] = {
    {"phone 390x844", {390, 844}, 2.0f, {47, 0, 34, 0}, true},
    {"small phone 360x800", {360, 800}, 2.0f, {24, 0, 0, 0}, false},
    {"tall phone 9:22", {360, 880}, 3.0f, {40, 0, 30, 0}, false},
    {"tablet 768x1024", {768, 1024}, 2.0f, {24, 0, 20, 0}, true},
    {"phone on its side 844x390", {844, 390}, 2.0f, {0, 47, 21, 47}, false},
};

// Test names and failures name the device.
void PrintTo(const Device& d, std::ostream* os) {
    *os << d.name;
}

constexpr float kMinButtonCss = 48.0f;
constexpr float kMinTextCss = 14.0f;
constexpr double kFrame = 1.0 / 60.0;
// The world map (see GameScenes).
constexpr int kMapScene = 3;

class PhoneScreensTest : public testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(town) << town.error;
        GameScenes::Register(*town.data);
        const Device& d = GetParam();
        engine::Screen::Set(static_cast<int>(d.css.x * d.ratio),
                            static_cast<int>(d.css.y * d.ratio), 160.0f * d.ratio);
        engine::Screen::SetSafeArea({d.safe.top * d.ratio, d.safe.right * d.ratio,
                                     d.safe.bottom * d.ratio, d.safe.left * d.ratio});
        engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
        engine::SceneManager::ApplyPending();
    }
    void TearDown() override { FileManager::SetFolder(nullptr); }

    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            engine::Engine::Current()->loop().Frame(kFrame, {});
        }
    }
    bool Tap(const std::string& name, const std::string& under = {}) {
        engine::UiButton* button =
            AutoplayTapper::Find(AutoplayTapper::Shown(scene()), name, under);
        if (button == nullptr) {
            return false;
        }
        for (const engine::InputFrame& f :
             AutoplayTapper::Tap(AutoplayTapper::CentrePixels(*button))) {
            engine::Engine::Current()->loop().Frame(kFrame, f);
        }
        return true;
    }

    // Every shown button lies inside the safe area; with the sizes promised, every button and
    // text of the scene, shown or waiting in a hidden window, is big enough.
    void Check(const std::string& where) {
        SCOPED_TRACE(where);
        const Device& d = GetParam();
        const glm::vec2 screen = d.css * d.ratio;
        const glm::vec4 safe(d.safe.left * d.ratio, d.safe.top * d.ratio,
                             screen.x - d.safe.right * d.ratio, screen.y - d.safe.bottom * d.ratio);
        const nlohmann::json shown = engine::UiSurvey::Capture(scene());
        ASSERT_FALSE(shown["buttons"].empty());
        for (const auto& b : shown["buttons"]) {
            const auto& r = b["rect"];
            const float x = r[0], y = r[1], w = r[2], h = r[3];
            EXPECT_TRUE(x >= safe.x - 0.5f && y >= safe.y - 0.5f && x + w <= safe.z + 0.5f &&
                        y + h <= safe.w + 0.5f)
                << b["name"] << " at " << r << " leaves the safe area";
        }
        if (!d.sizesPromised) {
            return;
        }
        const nlohmann::json all = engine::UiSurvey::Capture(scene(), true);
        for (const auto& b : all["buttons"]) {
            const float w = b["rect"][2], h = b["rect"][3];
            EXPECT_GE(std::min(w, h) / d.ratio, kMinButtonCss) << b["name"] << " " << b["rect"];
        }
        for (const auto& t : all["texts"]) {
            EXPECT_GE(t["size"].get<float>() / d.ratio, kMinTextCss) << t["name"];
        }
    }

    enginetest::World world;
};

TEST_P(PhoneScreensTest, EveryScreenFitsTheDeviceAndItsFingers) {
    Run(1.0);
    Check("menu");
    ASSERT_TRUE(Tap("PlayBtn"));
    Run(1.5);
    ASSERT_EQ(scene().buildIndex(), RuvaLife::kStoryScene);
    Check("story");
    ASSERT_TRUE(Tap("NextBtn"));
    Run(2.5);
    ASSERT_EQ(scene().buildIndex(), RuvaLife::kLevelScene);
    Check("level with its first hint");
    ASSERT_TRUE(Tap("NextBtn", "Tutorial"));
    Run(0.5);
    Check("running level");
    ASSERT_TRUE(Tap("PauseBtn"));
    Run(0.6);
    Check("pause");
    engine::SceneManager::LoadScene(kMapScene);
    engine::SceneManager::ApplyPending();
    Run(1.0);
    Check("world map");
}

INSTANTIATE_TEST_SUITE_P(Devices, PhoneScreensTest, testing::ValuesIn(kDevices),
                         [](const testing::TestParamInfo<Device>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// The bot plays the whole story through the real buttons on a notched phone's screen.
TEST(PhoneWalkthrough, ANotchedPhonePlaysToTheEnd) {
    enginetest::World world;
    FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    ASSERT_TRUE(town) << town.error;
    GameScenes::Register(*town.data);
    engine::Screen::Set(780, 1688, 320.0f);
    engine::Screen::SetSafeArea({94, 0, 68, 0});
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();
    AutoplayBot bot(engine::Engine::Current()->loop(), 1.0 / 60.0);
    const AutoplayReport report = bot.Run(AutoplayBot::kDefaultFrames);
    EXPECT_FALSE(report.stuck.has_value())
        << "step " << report.stuck->step << ": " << report.stuck->reason;
    EXPECT_TRUE(report.theEnd);
    FileManager::SetFolder(nullptr);
}

}  // namespace
