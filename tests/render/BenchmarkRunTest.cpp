// The drawing cost controls: pictures get smaller copies only when drawn smaller (mipmaps in the
// world, copies of the drawn size in the interface, a few kept per picture), opaque ones
// are marked so they skip blending, interface quads that do not overlap share draw calls without
// changing what is on top, and the benchmark mode plays its recorded input on a fixed clock
// before it measures.
#ifdef RUVA_HAS_DESKTOP
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <GLES3/gl3.h>
#include "art/GameArtFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/platform/desktop/DesktopRunner.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::TextureCache;

// The two axes are judged apart, and one falling far enough below its size decides the result.
// Area could not decide it: 50x50 covers 0.61 of a 64x64 picture and must not count as minified,
// while 40x64 covers 0.625 and must. Per axis the limit has to lie between 40/64 (0.625) and 50/64
// (0.78).
TEST(TextureCacheMinifies, OnlyWhenDrawnWellBelowItsSize) {
    struct Case {
        glm::vec2 size;
        glm::vec2 drawn;
        bool minified;
    };
    const Case cases[] = {
        {{64, 64}, {64, 64}, false},    // pixel for pixel
        {{64, 64}, {256, 256}, false},  // enlarged
        {{64, 64}, {50, 50}, false},    // slightly smaller: bilinear is still clean
        {{64, 64}, {40, 64}, true},     // squeezed one way is enough
        {{64, 64}, {64, 40}, true},    {{512, 256}, {128, 64}, true},  // a quarter of its size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextureCache::Minifies(c.size, c.drawn), c.minified)
            << c.size.x << "x" << c.size.y << " drawn " << c.drawn.x << "x" << c.drawn.y;
    }
}

// Looks for the variable alone and opens no connection, so a display that is named but does not
// answer shows up later, as a failed window.Open rather than a skipped test.
bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr;
}

// A square of one colour. Alpha decides whether the cache may mark the picture opaque (255) or not
// (128 in these tests), and a border above 0 makes it a sliced sprite.
engine::Sprite Filled(int size, std::uint8_t alpha, int border, glm::u8vec3 rgb = {200, 200, 200}) {
    engine::Image image(size, size);
    // Four bytes a pixel, so i stands on the red byte and i + 3 on the alpha.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = rgb.r;
        image.rgba[i + 1] = rgb.g;
        image.rgba[i + 2] = rgb.b;
        image.rgba[i + 3] = alpha;
    }
    return {image, border};
}

TEST(TextureCacheGpu, MakesSmallerCopiesOnDemandAndMarksOpaquePictures) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "needs a display: run under xvfb-run -a";
    }
    engine::AssetRegistry assets;
    assets.AddSprite("Solid", [](const std::string&) { return Filled(32, 255, 0); });
    assets.AddSprite("Glass", [](const std::string&) { return Filled(32, 128, 0); });
    assets.AddSprite("Frame", [](const std::string&) { return Filled(32, 255, 8); });
    // The window comes before the cache because Init needs a current GL context. Being declared
    // first, it is also destroyed after the cache, so the context outlives the textures.
    engine::DesktopWindow window;
    ASSERT_TRUE(window.Open("textures", {64, 64}));
    TextureCache cache(assets);
    cache.Init();

    // The order of these three calls matters: once the second has asked for mipmaps they stay on
    // the picture, so the plain state can be seen only before it.
    EXPECT_FALSE(cache.Sprite("Solid").mipmapped);
    EXPECT_TRUE(cache.Sprite("Solid", true).mipmapped);
    EXPECT_TRUE(cache.Sprite("Solid").mipmapped) << "smaller copies stay once made";
    EXPECT_FALSE(cache.Sprite("Frame", true).mipmapped) << "sliced corners are never shrunk";

    EXPECT_TRUE(cache.Sprite("Solid").opaque);
    EXPECT_TRUE(cache.Sprite("Frame").opaque);
    EXPECT_FALSE(cache.Sprite("Glass").opaque);
}

TEST(TextureCacheGpu, InterfacePicturesDrawnSmallerUseCopiesOfTheirDrawnSize) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "needs a display: run under xvfb-run -a";
    }
    engine::AssetRegistry assets;
    assets.AddSprite("Solid", [](const std::string&) { return Filled(64, 255, 0); });
    assets.AddSprite("Frame", [](const std::string&) { return Filled(64, 255, 8); });
    engine::DesktopWindow window;
    ASSERT_TRUE(window.Open("copies", {64, 64}));
    TextureCache cache(assets);
    cache.Init();
    // The id of the full-size picture. Below, an equal id means no copy was used, a different one
    // that a copy was made.
    const unsigned own = cache.Sprite("Solid").id;

    const engine::GpuTexture& half = cache.SpriteAt("Solid", {31.5f, 32.0f});
    EXPECT_NE(half.id, own);
    EXPECT_EQ(half.width, 32) << "rounded up to whole pixels";
    EXPECT_EQ(half.height, 32);
    EXPECT_FALSE(half.mipmapped) << "sampled about texel for pixel, not trilinearly";
    EXPECT_TRUE(half.opaque) << "an opaque picture's copy still skips blending";
    EXPECT_EQ(cache.SpriteAt("Solid", {32, 32}).id, half.id) << "made once a size";
    // Plain rounding up would turn 32.00003 into 33 and give a second copy of 33x32, so the
    // rounding needs a tolerance that still takes 31.5 up to 32.
    EXPECT_EQ(cache.SpriteAt("Solid", {32.00003f, 31.99998f}).id, half.id)
        << "float error round a whole size is that size, so it is drawn texel for pixel";

    EXPECT_EQ(cache.SpriteAt("Solid", {60, 60}).id, own) << "barely smaller: the picture itself";
    EXPECT_EQ(cache.SpriteAt("Solid", {128, 128}).id, own) << "enlarged: the picture itself";
    EXPECT_EQ(cache.SpriteAt("Frame", {16, 16}).id, cache.Sprite("Frame").id)
        << "sliced corners keep their own size";
    // Checked after the calls above: the interface path makes separate copies and must not add
    // mipmaps to the picture itself as a side effect.
    EXPECT_FALSE(cache.Sprite("Solid").mipmapped);
}

TEST(TextureCacheGpu, KeepsOnlyTheLatestFewCopiesOfAPicture) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "needs a display: run under xvfb-run -a";
    }
    engine::AssetRegistry assets;
    assets.AddSprite("Solid", [](const std::string&) { return Filled(64, 255, 0); });
    engine::DesktopWindow window;
    ASSERT_TRUE(window.Open("copies", {64, 64}));
    TextureCache cache(assets);
    cache.Init();
    // A picture growing as it opens asks for a new size every frame.
    const unsigned first = cache.SpriteAt("Solid", {10, 10}).id;
    // 29 further sizes, 11 to 39, each followed by a request for 10x10. Its id holds only if a
    // copy is dropped by when it was last used; dropping the oldest made would lose it after a few
    // rounds.
    for (int size = 11; size < 40; ++size) {
        cache.SpriteAt("Solid", {size, size});
        ASSERT_EQ(cache.SpriteAt("Solid", {10, 10}).id, first) << "the one in use stays";
    }
    // Size 20 was last used 19 sizes ago, far beyond the few kept, so this request has to build it
    // again.
    EXPECT_TRUE(glIsTexture(cache.SpriteAt("Solid", {20, 20}).id))
        << "a size asked for again is made again";
    // Must come before the count: until the frame ends, dropped copies still exist as textures
    // because draws already collected may refer to them.
    cache.EndFrame();  // dropped copies go once the frame's draws are issued
    GLint live = 0;
    // Asks GL itself which names are live, so a copy the cache has forgotten but not deleted is
    // counted too. Thirty sizes were requested, and keeping them all would far exceed the limit of
    // six.
    for (GLuint id = 1; id < 200; ++id) {
        live += glIsTexture(id) ? 1 : 0;
    }
    EXPECT_LE(live, 2 + 4) << "white, the picture and a few copies, not one per size";
}

// Red and blue squares in a row, each partly over the one before it except the last two.
void BuildRow(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    // At 120 wide the squares span 0-120, 40-160, 80-200, 200-320 and 400-520. The fourth starts
    // exactly where the third ends: touching edges must not count as overlap, or the second blue
    // could not move back past the red to join the first.
    const struct {
        const char* sprite;
        float x;
    } row[] = {{"Red", 0}, {"Blue", 40}, {"Red", 80}, {"Blue", 200}, {"Red", 400}};
    // Creation order is drawing order here, so a later square lies over an earlier one where they
    // meet.
    for (const auto& square : row) {
        engine::GameObject& object = scene.CreateObject(square.sprite, &canvas.transform());
        auto& rect = object.AddComponent<engine::UiRect>();
        rect.position = {square.x, 0};
        rect.size = {120, 120};
        object.AddComponent<engine::UiImage>().sprite = square.sprite;
    }
}

TEST(QuadRegrouping, SharesDrawCallsAndKeepsWhatIsOnTop) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "needs a display: run under xvfb-run -a";
    }
    engine::AssetRegistry assets;
    assets.AddSprite("Red", [](const std::string&) { return Filled(8, 255, 0, {255, 0, 0}); });
    assets.AddSprite("Blue", [](const std::string&) { return Filled(8, 255, 0, {0, 0, 255}); });
    engine::DesktopWindow window;
    ASSERT_TRUE(window.Open("regroup", {384, 640}));
    engine::Renderer renderer(assets);
    ASSERT_TRUE(renderer.Init());
    engine::Scene scene("Row", 0);
    BuildRow(scene);
    renderer.Render(&scene, {384, 640});

    // Five squares in three runs: red, blue (both blues), red (the two reds that follow).
    EXPECT_EQ(renderer.lastFrame().drawCalls, 3);
    // Working units are two to a window pixel (768 across 384). GL counts rows from the bottom, so
    // 640 - 30 is 30 pixels below the top edge, the middle of squares 120 units (60 pixels) high.
    // Read straight after Render, before any buffer swap.
    const auto pixel = [](int workingX) {
        std::uint8_t rgba[4] = {};
        glReadPixels(workingX / 2, 640 - 30, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return glm::u8vec3(rgba[0], rgba[1], rgba[2]);
    };
    // Regrouping may change the order of draws but not this result: at 60 the first red and the
    // first blue overlap, at 140 the first blue and the second red. The other two points lie in
    // squares that overlap nothing.
    EXPECT_EQ(pixel(60), glm::u8vec3(0, 0, 255)) << "the first blue lies over the first red";
    EXPECT_EQ(pixel(140), glm::u8vec3(255, 0, 0)) << "the second red lies over the first blue";
    EXPECT_EQ(pixel(250), glm::u8vec3(0, 0, 255));
    EXPECT_EQ(pixel(450), glm::u8vec3(255, 0, 0));
}

// Notes the game frame and clock of every Space press it sees.
class SpaceWatcher : public engine::Component {
public:
    // Static because the scene builder creates the component and the test holds no pointer to it.
    // The lists outlive the scene but are shared between tests, so SetUp clears them.
    static inline std::vector<long> pressedAt;
    static inline std::vector<float> frameTimes;

    void Update() override {
        // Added before the key is checked, so size() - 1 is the index of the current frame,
        // counting from 0.
        frameTimes.push_back(engine::Time::deltaTime());
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
            pressedAt.push_back(static_cast<long>(frameTimes.size()) - 1);
        }
    }
};

class BenchmarkRunTest : public testing::Test {
protected:
    // A skip here leaves the test body out, but TearDown still runs, then with a null _engine and
    // an empty _dir.
    void SetUp() override {
        if (!HasDisplay()) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        SpaceWatcher::pressedAt.clear();
        SpaceWatcher::frameTimes.clear();
        // The process id keeps test processes running side by side out of one another's folders.
        _dir = std::filesystem::temp_directory_path() / ("ruva-bench-" + std::to_string(getpid()));
        // OpenAL Soft finds no driver of this name and so opens no sound device. Set before the
        // engine is created, as the engine may start its audio then.
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir / "data", {}, 1});
        engine::SceneManager::Register(0, "Watch", [](engine::Scene& scene) {
            scene.CreateObject("Watcher").AddComponent<SpaceWatcher>();
        });
        // Benchmark is given no scene, so the watcher's has to be loaded and applied beforehand
        // for frame 0 to be recorded.
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::ApplyPending();
    }
    void TearDown() override {
        // The engine goes first, since its data folder lies inside the directory removed next.
        _engine.reset();
        std::filesystem::remove_all(_dir);
    }

    std::filesystem::path _dir;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(BenchmarkRunTest, PlaysTheScriptOnItsClockThenMeasuresTheFramesAfterIt) {
    engine::BenchmarkPlan plan;
    plan.frames = 4;
    plan.frameTime = 0.05;
    // Three script frames with Space in the second, index 1, then four measured ones: 3 + 4 = 7
    // updates, with the press recorded at 1.
    plan.script.resize(3);
    plan.script[1].pressed = {engine::KeyCode::Space};
    std::ostringstream out;
    ASSERT_EQ(engine::DesktopRunner::Benchmark(GameAssets(), plan, out), 0);

    EXPECT_EQ(SpaceWatcher::pressedAt, std::vector<long>{1}) << "the scripted press, once";
    ASSERT_EQ(SpaceWatcher::frameTimes.size(), 7u) << "the script's frames and the measured";
    // Equal steps in the script and the measured part show that game time comes from the plan's
    // frameTime and not from how long a frame really took.
    for (float dt : SpaceWatcher::frameTimes) {
        EXPECT_FLOAT_EQ(dt, 0.05f);
    }
    EXPECT_NE(out.str().find("first frame at "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("frames 4, frame time median "), std::string::npos) << out.str();
}

// A run through the level is measured under its own input: from the warm-up frame on, the
// script still plays, and the measured frames end when the asked number is reached.
TEST_F(BenchmarkRunTest, AWarmupMeasuresFromInsideTheScriptWithItsInputStillPlayed) {
    engine::BenchmarkPlan plan;
    plan.frames = 4;
    plan.script.resize(6);
    plan.script[4].pressed = {engine::KeyCode::Space};
    // Frames 0 and 1 warm up and 2 to 5 are measured, so the press at 4 falls in the third
    // measured frame. The run ends after 2 + 4 = 6 updates; measuring only after the whole script
    // would take 6 + 4 = 10.
    plan.warmup = 2;
    plan.screenshot = _dir / "measured.png";
    std::ostringstream out;
    ASSERT_EQ(engine::DesktopRunner::Benchmark(GameAssets(), plan, out), 0);

    EXPECT_EQ(SpaceWatcher::pressedAt, std::vector<long>{4}) << "a press inside the measured part";
    EXPECT_EQ(SpaceWatcher::frameTimes.size(), 6u) << "two warm-up frames and four measured";
    EXPECT_NE(out.str().find("frames 4, frame time median "), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::exists(plan.screenshot)) << "a picture of what was measured";
}

}  // namespace
#endif
