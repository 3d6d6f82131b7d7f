// What the player sees along the whole walkthrough, on a portrait phone and on one held
// sideways, in frames sampled every few hundred: the renderer's shortcuts (straight, from the
// kept copy, and on the 16-bit depth buffer a browser may give) draw what the plain path draws
// but for a few pixels on edges, and the hero is never mostly hidden by what stands between
// him and the camera. Needs a display; run under xvfb-run.
#ifdef RUVA_HAS_DESKTOP
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "art/GameArtFixture.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"

namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;  // framebuffer pixels: a 390 x 844 CSS phone at two pixels to the CSS one
};

const Shape kShapes[] = {{"portrait", {780, 1688}}, {"landscape", {1688, 780}}};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

constexpr long kEvery = 300;  // frames between samples
// A pixel differs when a channel is off by more than this; a picture may differ in this
// share of its pixels (the lit ground's colour is worked out once on the CPU, and edges
// meet the sky's flat triangles a pixel either way).
constexpr int kChannelSlack = 6;
constexpr double kShareSlack = 0.003;

// How many pixels of `a` and `b` differ.
long DifferingPixels(const engine::Image& a, const engine::Image& b) {
    long differing = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        bool diff = false;
        for (std::size_t c = 0; c < 3; ++c) {
            diff = diff || std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > kChannelSlack;
        }
        differing += diff ? 1 : 0;
    }
    return differing;
}

// The share of pixels of `a` and `b` that differ.
double Differing(const engine::Image& a, const engine::Image& b) {
    return static_cast<double>(DifferingPixels(a, b)) / static_cast<double>(a.rgba.size() / 4);
}

// Below this many pixels the hero is too far off the picture to judge.
constexpr long kHeroSeenPixels = 400;
constexpr double kHeroShownShare = 0.5;

// A framebuffer with the least depth a browser's window promises (16 bits), drawn into instead
// of the window.
class ShallowDepth {
public:
    explicit ShallowDepth(glm::ivec2 size) : _size(size) {
        glGenRenderbuffers(2, _buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, _buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, _buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  _buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  _buffers[1]);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~ShallowDepth() {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(2, _buffers);
    }
    // What `renderer` draws of the active scene into it.
    engine::Image Shown(engine::Renderer& renderer) const {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        renderer.Render(engine::SceneManager::GetActiveScene(), _size);
        engine::Image image = engine::Screenshot::Read({0, 0, _size.x, _size.y});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return image;
    }

    bool complete = false;

private:
    glm::ivec2 _size;
    unsigned _buffers[2] = {};
    unsigned _framebuffer = 0;
};

class WalkthroughPictures : public testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        ASSERT_TRUE(_window.Open("plain path", GetParam().size));
        ASSERT_EQ(_window.framebufferSize(), GetParam().size);
        // A phone on its side is asked to be turned upright, so the wide shape is drawn as a
        // tablet or a window is (one device pixel to the CSS pixel), where the game plays.
        const bool wide = GetParam().size.x > GetParam().size.y;
        engine::Screen::Set(GetParam().size.x, GetParam().size.y, wide ? 160.0f : 320.0f);
        ASSERT_TRUE(_shortcuts.Init());
        ASSERT_TRUE(_plain.Init());
        ASSERT_TRUE(_browser.Init());
        _shallow.emplace(GetParam().size);
        ASSERT_TRUE(_shallow->complete);
        auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(town) << town.error;
        GameScenes::Register(*town.data);
        engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
        engine::SceneManager::ApplyPending();
    }
    void TearDown() override { FileManager::SetFolder(nullptr); }

    engine::Image Shown(engine::Renderer& renderer) {
        const glm::ivec2 size = GetParam().size;
        renderer.Render(engine::SceneManager::GetActiveScene(), size);
        return engine::Screenshot::Read({0, 0, size.x, size.y});
    }
    // Draws the frame with and without the shortcuts; a frame that differs is kept in the
    // temporary folder.
    void Compare(long frame) {
        const engine::Image plain = Shown(_plain);
        const engine::Image drawn = Shown(_shortcuts);
        Shown(_shortcuts);  // drawn into the kept copy
        const engine::Image reused = Shown(_shortcuts);
        const engine::Image shallow = _shallow->Shown(_browser);
        const double straight = Differing(plain, drawn);
        const double copied = Differing(plain, reused);
        const double shallowDepth = Differing(plain, shallow);
        EXPECT_LE(straight, kShareSlack) << "frame " << frame << " drawn with the shortcuts";
        EXPECT_LE(copied, kShareSlack) << "frame " << frame << " shown from the kept copy";
        EXPECT_LE(shallowDepth, kShareSlack) << "frame " << frame << " on a 16-bit depth buffer";
        if (std::max({straight, copied, shallowDepth}) > kShareSlack) {
            const auto dir = std::filesystem::temp_directory_path() /
                             ("ruva-plain-path-" + std::to_string(getpid()));
            std::filesystem::create_directories(dir);
            const std::string stem = std::string(GetParam().name) + "-" + std::to_string(frame);
            engine::Screenshot::WritePng(dir / (stem + "-plain.png"), plain);
            engine::Screenshot::WritePng(dir / (stem + "-shortcuts.png"), drawn);
            engine::Screenshot::WritePng(dir / (stem + "-shallow.png"), shallow);
            std::cout << "kept " << (dir / stem).string() << "-*.png\n";
        }
    }

    // The share of the hero's pixels that show: the pixels he changes in the frame against
    // those he changes with every other model hidden (his shadow left out of both); none
    // outside a level or when he is too little in view.
    std::optional<double> HeroShown() {
        engine::Scene& scene = *engine::SceneManager::GetActiveScene();
        const auto levels = scene.FindObjectsOfType<LevelContoller>();
        HeroMan* hero = levels.empty() ? nullptr : levels.front()->Hero();
        auto* body =
            hero != nullptr ? hero->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        if (body == nullptr || !body->enabled() || !hero->gameObject().activeInHierarchy()) {
            return std::nullopt;
        }
        const bool shadow = body->castShadow;
        body->castShadow = false;
        const long shown = HeroPixels(*body);
        std::vector<engine::MeshRenderer*> others;
        for (engine::MeshRenderer* model : scene.FindObjectsOfType<engine::MeshRenderer>()) {
            if (model != body && model->enabled()) {
                model->SetEnabled(false);
                others.push_back(model);
            }
        }
        const long alone = HeroPixels(*body);
        for (engine::MeshRenderer* model : others) {
            model->SetEnabled(true);
        }
        body->castShadow = shadow;
        if (alone < kHeroSeenPixels) {
            return std::nullopt;
        }
        return static_cast<double>(shown) / static_cast<double>(alone);
    }
    // The pixels that change when `body` is hidden.
    long HeroPixels(engine::MeshRenderer& body) {
        const engine::Image with = Shown(_plain);
        body.SetEnabled(false);
        const engine::Image without = Shown(_plain);
        body.SetEnabled(true);
        return DifferingPixels(with, without);
    }
    void Walk(const std::function<void(long)>& sample) {
        AutoplayBot bot(engine::Engine::Current()->loop(), 1.0 / 60.0);
        const AutoplayReport report =
            bot.Run(AutoplayBot::kDefaultFrames, nullptr, [&](long frame) {
                if (frame % kEvery == 0) {
                    sample(frame);
                    ++_samples;
                }
            });
        EXPECT_TRUE(report.theEnd);
        EXPECT_GT(_samples, 100);
    }

    enginetest::World _world;
    engine::DesktopWindow _window;
    engine::Renderer _shortcuts{GameAssets()};
    engine::Renderer _plain{GameAssets(), engine::RenderPath::Plain};
    engine::Renderer _browser{GameAssets()};
    std::optional<ShallowDepth> _shallow;
    int _samples = 0;
};

TEST_P(WalkthroughPictures, TheShortcutsDrawWhatThePlainPathDraws) {
    Walk([&](long frame) { Compare(frame); });
}

TEST_P(WalkthroughPictures, TheHeroIsNeverMostlyHidden) {
    int judged = 0;
    Walk([&](long frame) {
        const std::optional<double> shown = HeroShown();
        if (shown) {
            ++judged;
            EXPECT_GE(*shown, kHeroShownShare) << "frame " << frame;
        }
    });
    EXPECT_GT(judged, 50);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WalkthroughPictures, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
#endif
