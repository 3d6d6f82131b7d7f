// Text on the screen keeps sharp edges at any window size: black letters on white are drawn in
// a real window (needs a display; run under xvfb-run) and no edge between the paper and a
// stroke may spread over more than two pixels of grey, for labels and for captions alike.
#ifdef RUVA_HAS_DESKTOP
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "art/GameArtFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace {

// Letters whose strokes are upright bars, Latin and Cyrillic.
constexpr const char* kLetters = "Il|НП";

struct Case {
    const char* name;
    glm::ivec2 window;
    float fontSize;  // working units; 0 draws a caption picture instead of a label
    bool caption = false;
};

// One label (or caption) of black letters on a white page filling the screen.
void BuildPage(engine::Scene& scene, const Case& c) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    canvas.AddComponent<engine::UiImage>().color = glm::vec4(1.0f);
    engine::GameObject& label = scene.CreateObject("Letters", &canvas.transform());
    auto& rect = label.AddComponent<engine::UiRect>();
    rect.position = {40, 300};
    rect.size = {680, 500};
    if (c.caption) {
        auto& image = label.AddComponent<engine::UiImage>();
        image.sprite = std::string("text:") + kLetters;
        image.color = {0, 0, 0, 1};
        image.preserveAspect = true;
    } else {
        auto& text = label.AddComponent<engine::UiText>();
        text.text = kLetters;
        text.fontSize = c.fontSize;
        text.color = {0, 0, 0, 1};
    }
}

int Grey(const std::uint8_t* p) {
    return (p[0] + p[1] + p[2]) / 3;
}

// The longest run of in-between greys that leads from the paper to a stroke or back, along
// the rows of the picture; and how many such edges there were.
std::pair<int, int> WidestEdge(const engine::Image& image) {
    constexpr int kPaper = 230;
    constexpr int kInk = 25;
    int widest = 0;
    int edges = 0;
    for (int y = 0; y < image.height; ++y) {
        int runStart = -1;
        int before = -1;  // grey of the pixel before the run
        for (int x = 0; x < image.width; ++x) {
            const int g = Grey(image.At(x, y));
            const bool between = g > kInk && g < kPaper;
            if (between && runStart < 0) {
                runStart = x;
                before = x > 0 ? Grey(image.At(x - 1, y)) : -1;
            } else if (!between && runStart >= 0) {
                // Only paper-to-ink edges count: grey between two strokes is a bar's edge.
                if ((before >= kPaper && g <= kInk) ||
                    (before <= kInk && before >= 0 && g >= kPaper)) {
                    widest = std::max(widest, x - runStart);
                    ++edges;
                }
                runStart = -1;
            }
        }
    }
    return {widest, edges};
}

class SharpTextTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _dir = std::filesystem::temp_directory_path() / ("ruva-text-" + std::to_string(getpid()));
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir, {}, 1});
    }
    void TearDown() override {
        _engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    std::filesystem::path _dir;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_P(SharpTextTest, EdgesSpreadOverAtMostTwoPixels) {
    const Case c = GetParam();
    engine::DesktopWindow window;
    ASSERT_TRUE(window.Open("sharp text", c.window));
    engine::Renderer renderer(GameAssets());
    ASSERT_TRUE(renderer.Init());
    engine::SceneManager::Register(0, "Page", [c](engine::Scene& s) { BuildPage(s, c); });
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPending();
    const glm::ivec2 size = window.framebufferSize();
    renderer.Render(engine::SceneManager::GetActiveScene(), size);
    const engine::Image shot = engine::Screenshot::Read({0, 0, size.x, size.y});
    window.SwapBuffers();
    engine::SceneManager::Reset();

    const auto [widest, edges] = WidestEdge(shot);
    EXPECT_GT(edges, 100) << "no letters drawn";
    EXPECT_LE(widest, 2) << "soft edges";
}

INSTANTIATE_TEST_SUITE_P(SizesAndScreens, SharpTextTest,
                         testing::Values(Case{"SmallLabelOnAPhoneWidth", {390, 650}, 40.0f},
                                         Case{"LargeLabelOnAPhoneWidth", {390, 650}, 150.0f},
                                         Case{"LabelOnAWiderWindow", {585, 975}, 90.0f},
                                         Case{"HeadlineOnAWiderWindow", {585, 975}, 150.0f},
                                         Case{"CaptionOnAPhoneWidth", {390, 650}, 0.0f, true},
                                         Case{"CaptionOnAWiderWindow", {585, 975}, 0.0f, true}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
#endif
