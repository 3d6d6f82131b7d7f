// Unchanged frames are shown from a kept copy: a frame's signature changes with every value that
// decides its pixels and with nothing else, a frame shown from the copy has the pixels of one
// drawn in full (into the window and into a multisampled framebuffer, where the copy is drawn
// rather than blitted), and a frame that changes after reused ones is drawn anew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

#ifdef RUVA_HAS_DESKTOP
#include <GLES3/gl3.h>

#include "art/GameArtFixture.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Screenshot.h"

namespace {

using engine::QuadBatch;
using engine::Renderer;
using engine::WorldRenderer;

// A white square 10 units wide with its first corner at `at`; the unit corners double as texture
// coordinates. The flags opaque, plain and exact keep their defaults, and the signature cases that
// set them rely on that: an edit to the value already there would change nothing.
QuadBatch::Run OneQuad(unsigned texture, long serial, glm::vec2 at) {
    QuadBatch::Run run;
    run.texture = texture;
    run.serial = serial;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        run.vertices.push_back({glm::vec3(at + corner * 10.0f, 0.0f), corner, glm::vec4(1.0f)});
    }
    return run;
}

// A frame with a little of everything: a model in each list, a shadow, a picture in the world,
// two interface runs and an immediate drawing.
Renderer::Frame SampleFrame() {
    // This frame is hashed and not drawn, so its texture numbers need not exist in GL and the test
    // using it needs no display.
    Renderer::Frame frame;
    frame.size = {390, 650};
    frame.clear = {0.5f, 0.7f, 0.9f, 1.0f};
    WorldRenderer::Frame world;
    // The background repeats the clear colour, yet they are separate fields, and the cases edit
    // them one at a time so that neither can stand in for the other in the signature.
    world.view = {glm::mat4(1.0f), {0, 3, -5}, {1, 0, 0}, {0, 1, 0}, {0.5f, 0.7f, 0.9f, 1.0f}};
    WorldRenderer::Batch& house = world.batches["house"];
    // The opaque and mirrored lists get identical pieces, so moving one across changes nothing but
    // which list holds it.
    house.opaque.push_back({glm::mat4(1.0f), glm::vec4(1.0f)});
    house.mirrored.push_back({glm::mat4(1.0f), glm::vec4(1.0f)});
    house.clear.push_back({glm::mat4(1.0f), glm::vec4(1, 1, 1, 0.5f)});
    world.batches["grass"].opaque.push_back({glm::mat4(1.0f), glm::vec4(1.0f)});
    world.casters.emplace_back(0, 0, 0, 0.5f);
    world.sprites.runs.push_back(OneQuad(7, 7, {0, 0}));
    frame.world = world;
    // Each run has its own texture number, serial and place, so that swapping two runs or moving
    // one really makes a different frame.
    frame.canvases.runs.push_back(OneQuad(3, 3, {20, 20}));
    frame.canvases.runs.push_back(OneQuad(4, 4, {40, 20}));
    frame.gui.runs.push_back(OneQuad(5, 5, {60, 60}));
    return frame;
}

// Each case makes one edit to the sample frame and expects another signature. A new field that
// affects the picture needs a case here: if the signature leaves it out, a change to it would go
// on showing the old kept copy.
TEST(FrameSignature, ChangesWithEveryValueThatDecidesThePixels) {
    using Edit = std::function<void(Renderer::Frame&)>;
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"framebuffer size", [](auto& f) { f.size.x += 1; }},
        {"clear colour", [](auto& f) { f.clear.g = 0.71f; }},
        {"no world", [](auto& f) { f.world.reset(); }},
        {"camera position", [](auto& f) { f.world->view.eye.x += 0.01f; }},
        {"camera matrix", [](auto& f) { f.world->view.viewProjection[3][1] = 0.2f; }},
        {"camera up",
         [](auto& f) {
             f.world->view.up = {0, 0.99f, 0.1f};
         }},
        {"sky (fog)", [](auto& f) { f.world->view.background.r = 0.4f; }},
        {"model name",
         [](auto& f) { f.world->batches["hous"] = f.world->batches.extract("house").mapped(); }},
        {"model moved", [](auto& f) { f.world->batches["house"].opaque[0].model[3].x = 1.0f; }},
        {"model tint", [](auto& f) { f.world->batches["grass"].opaque[0].tint.g = 0.9f; }},
        {"mirrored piece", [](auto& f) { f.world->batches["house"].mirrored[0].model[0].x = -1; }},
        {"see-through piece", [](auto& f) { f.world->batches["house"].clear[0].tint.a = 0.6f; }},
        {"piece moved between lists",
         [](auto& f) {
             // The pieces stay three in number with the same values, but opaque now holds two and
             // mirrored none. A signature that ran the lists together without marking where each
             // ends would miss it.
             auto& house = f.world->batches["house"];
             house.opaque.push_back(house.mirrored.back());
             house.mirrored.pop_back();
         }},
        {"ground colour the world clears to", [](auto& f) { f.world->clear.g = 0.6f; }},
        {"ground kept for its markings only",
         [](auto& f) {
             // The same kind of move: the grass piece leaves opaque empty and becomes the single
             // entry of marks, a list the sample leaves empty.
             auto& grass = f.world->batches["grass"];
             grass.marks.push_back(grass.opaque.back());
             grass.opaque.pop_back();
         }},
        {"sky drawn beside the ground",
         [](auto& f) {
             // The sample has no sky runs, so this checks that the list is read at all, not just
             // that its values are.
             f.world->sky.runs.push_back(OneQuad(1, 1, {-1, 1}));
         }},
        {"shadow", [](auto& f) { f.world->casters[0].w = 0.6f; }},
        {"world picture", [](auto& f) { f.world->sprites.runs[0].vertices[2].uv.x = 0.5f; }},
        {"quad moved", [](auto& f) { f.canvases.runs[0].vertices[0].position.x += 1.0f; }},
        {"quad colour", [](auto& f) { f.canvases.runs[1].vertices[3].color.b = 0.5f; }},
        {"texture", [](auto& f) { f.canvases.runs[0].texture = 9; }},
        {"texture content (same name)", [](auto& f) { f.canvases.runs[1].serial = 11; }},
        {"blending", [](auto& f) { f.canvases.runs[0].opaque = false; }},
        {"flat colour program", [](auto& f) { f.canvases.runs[0].plain = true; }},
        {"nearest sampling", [](auto& f) { f.canvases.runs[1].exact = false; }},
        {"runs swapped", [](auto& f) { std::swap(f.canvases.runs[0], f.canvases.runs[1]); }},
        {"interface matrix", [](auto& f) { f.canvases.matrix[0][0] = 2.0f; }},
        {"run moved from canvases to immediate drawings",
         [](auto& f) {
             // The last canvas run goes to the front of gui, so the runs read in sequence are
             // still textures 3, 4, 5. Only the boundary between the two lists has moved, and the
             // signature must include it.
             f.gui.runs.insert(f.gui.runs.begin(), f.canvases.runs.back());
             f.canvases.runs.pop_back();
         }},
        {"immediate drawing", [](auto& f) { f.gui.runs[0].vertices[1].uv.y = 0.25f; }},
    };
    const Renderer::Frame sample = SampleFrame();
    const std::uint64_t signature = Renderer::Signature(sample);
    // The second frame is built from nothing, so its vectors and maps lie at other addresses.
    // Equal signatures show that values are hashed and not pointers or leftover memory.
    EXPECT_EQ(Renderer::Signature(SampleFrame()), signature)
        << "the same frame, the same signature";
    for (const auto& c : cases) {
        // A fresh copy for each case, so edits do not add up and a failure points at one field.
        Renderer::Frame changed = sample;
        c.edit(changed);
        EXPECT_NE(Renderer::Signature(changed), signature) << c.what;
    }
}

// A small town corner under a panel with a label and a headline: what the paused screens draw.
struct Corner {
    // Builds the objects into the given scene and keeps plain pointers to the components the tests
    // edit. The scene owns them, so a Corner is of use only while its scene lives.
    explicit Corner(engine::Scene& scene) {
        engine::GameObject& eye = scene.CreateObject("Camera");
        camera = &eye.AddComponent<engine::Camera>();
        eye.transform().SetPosition({0, 3, -5});
        // The direction is the negated position: from (0, 3, -5) along (0, -3, 5) the view passes
        // through the origin, where the cube stands.
        eye.transform().SetRotation(engine::Rotation::LookRotation(glm::vec3(0, -3, 5)));
        engine::GameObject& box = scene.CreateObject("Cube");
        cube = &box.AddComponent<engine::MeshRenderer>();
        cube->mesh = "cube";
        cube->color = {0.9f, 0.1f, 0.1f, 1.0f};
        box.transform().SetPosition({0, 0.75f, 0});
        // Five tiles side by side, x from -2 to 2, all sharing one mesh.
        for (int x = -2; x <= 2; ++x) {
            engine::GameObject& tile = scene.CreateObject("Grass");
            tile.AddComponent<engine::MeshRenderer>().mesh = "grass";
            tile.transform().SetPosition({x, 0, 0});
        }
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::UiCanvas>();
        engine::GameObject& window = scene.CreateObject("Panel", &canvas.transform());
        panelRect = &window.AddComponent<engine::UiRect>();
        // Centred in the 768 working units of width: 84 + 600 + 84.
        panelRect->position = {84, 700};
        panelRect->size = {600, 300};
        panel = &window.AddComponent<engine::UiImage>();
        panel->sprite = "Panel";
        panel->color = {0.1f, 0.2f, 0.5f, 1.0f};
        // The label sits on the same object as the panel's image and uses the same rect, so moving
        // panelRect moves both and hiding the object hides both.
        label = &window.AddComponent<engine::UiText>();
        label->text = "Пауза";
        label->fontSize = 60.0f;
        engine::GameObject& top = scene.CreateObject("Headline", &canvas.transform());
        auto& rect = top.AddComponent<engine::UiRect>();
        rect.position = {0, 100};
        rect.size = {768, 300};
        headline = &top.AddComponent<engine::UiText>();
        headline->text = "AB";
        headline->fontSize = 240.0f;  // a headline set: it holds only the characters asked for
    }

    engine::Camera* camera;
    engine::MeshRenderer* cube;
    engine::UiRect* panelRect;
    engine::UiImage* panel;
    engine::UiText* label;
    engine::UiText* headline;
};

// A window, an engine, a renderer and the corner scene.
class FrameCacheGpu : public testing::Test {
protected:
    // Half the 768-unit working width, so one window pixel covers two units.
    static constexpr glm::ivec2 kSize{384, 640};

    // Members are built before this runs, the scene and the renderer among them. What needs a GL
    // context therefore waits until the window is open: _renderer.Init comes last.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _dir = std::filesystem::temp_directory_path() / ("ruva-frames-" + std::to_string(getpid()));
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir, {}, 1});
        ASSERT_TRUE(_window.Open("frame cache", kSize));
        ASSERT_TRUE(_renderer.Init());
    }
    void TearDown() override {
        _engine.reset();
        std::error_code ec;
        // The error code overload reports a failure without throwing, so leftover files do not
        // fail a test. After a skip _dir is empty and there is nothing to remove.
        std::filesystem::remove_all(_dir, ec);
    }

    // Hashes what Collect gathers without calling Render, so two states of the scene can be
    // compared without showing either.
    std::uint64_t SignatureAt(glm::ivec2 size) {
        return Renderer::Signature(_renderer.Collect(&_scene, size));
    }
    // Renders a frame and reads it back before the buffers are swapped.
    engine::Image Shown(Renderer& renderer, glm::ivec2 size = kSize) {
        // The pixels come back as an image in memory, which stays comparable after later frames
        // have overwritten the window.
        renderer.Render(&_scene, size);
        return engine::Screenshot::Read({0, 0, size.x, size.y});
    }
    // The frame as a renderer that never saw the scene before draws it.
    engine::Image Fresh(glm::ivec2 size = kSize) {
        // A second renderer has no kept copy to show, so it must draw in full. It uses the same
        // window but its own counters, leaving those of _renderer as they were.
        Renderer fresh(GameAssets());
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns an image.
        EXPECT_TRUE(fresh.Init());
        return Shown(fresh, size);
    }

    std::filesystem::path _dir;
    std::unique_ptr<engine::Engine> _engine;
    // Declared before the renderer and so destroyed after it: the GL context is still there when
    // the renderer goes.
    engine::DesktopWindow _window;
    Renderer _renderer{GameAssets()};
    engine::Scene _scene{"Corner", 0};
    // Must follow _scene, since members are built in declaration order and this one fills the
    // scene.
    Corner _corner{_scene};
};

TEST_F(FrameCacheGpu, SignatureFollowsWhatTheSceneDraws) {
    using Edit = std::function<void(Corner&, Renderer&, engine::Scene&)>;
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"a moved quad", [](Corner& c, auto&, auto&) { c.panelRect->position.x += 2.0f; }},
        {"a changed colour", [](Corner& c, auto&, auto&) { c.panel->color.r = 0.2f; }},
        {"a changed text", [](Corner& c, auto&, auto&) { c.label->text = "Пауза!"; }},
        {"a grown glyph atlas",
         [](Corner& c, Renderer& renderer, engine::Scene& scene) {
             // One frame asks the headline's set for a new letter; the next draws the old text.
             c.headline->text = "ABZ";
             // Collecting "ABZ" puts a Z into the headline's glyph set, then the text goes back to
             // "AB". The words match the earlier frame but the atlas texture behind them does not,
             // and the signature has to show it.
             renderer.Collect(&scene, kSize);
             c.headline->text = "AB";
         }},
        {"a moved camera",
         [](Corner& c, auto&, auto&) {
             c.camera->transform().SetPosition({0.05f, 3, -5});
         }},
        {"a changed tint", [](Corner& c, auto&, auto&) { c.cube->color.g = 0.3f; }},
        {"a hidden panel", [](Corner& c, auto&, auto&) { c.panel->gameObject().SetActive(false); }},
    };
    for (const auto& c : cases) {
        Corner& corner = _corner;
        // Taken anew for each case, because the edits are made to one shared scene and add up. The
        // hidden panel stands last: it takes the moved quad and the label out of the frame, so
        // edits to them after it would go unseen.
        const std::uint64_t before = SignatureAt(kSize);
        // Asking twice also shows that collecting settles: a signature that changed on every call
        // would pass the check below for nothing and would keep frames from being reused.
        EXPECT_EQ(SignatureAt(kSize), before) << "nothing changed before " << c.what;
        c.edit(corner, _renderer, _scene);
        EXPECT_NE(SignatureAt(kSize), before) << c.what;
    }
    const std::uint64_t now = SignatureAt(kSize);
    EXPECT_NE(SignatureAt({kSize.x, kSize.y + 2}), now) << "a resized screen";
}

TEST_F(FrameCacheGpu, ReusedFramesShowWhatADrawnFrameShows) {
    // The first frame is drawn straight to the window. A copy is made only when a frame repeats,
    // so the second is drawn too, this time into the copy, and the third is the first one reused.
    const engine::Image drawn = Shown(_renderer);
    const engine::Image kept = Shown(_renderer);  // drawn into the copy, then copied
    const engine::Image reused = Shown(_renderer);
    // framesDrawn and framesReused add up over the renderer's life, while triangles belongs to the
    // last frame. They are read here before the fourth Shown below raises the reused count.
    EXPECT_EQ(_renderer.lastFrame().framesDrawn, 2);
    EXPECT_EQ(_renderer.lastFrame().framesReused, 1);
    EXPECT_EQ(_renderer.lastFrame().triangles, 0) << "a reused frame draws nothing but the copy";
    // Byte for byte, with no tolerance. Wrapping the comparison in EXPECT_TRUE keeps a mismatch
    // from printing two images of 384 x 640 x 4 bytes.
    EXPECT_TRUE(kept.rgba == drawn.rgba) << "the frame drawn into the copy";
    EXPECT_TRUE(reused.rgba == drawn.rgba) << "the frame shown from the copy";
    EXPECT_TRUE(Shown(_renderer).rgba == drawn.rgba) << "and the one after";
}

TEST_F(FrameCacheGpu, AChangedFrameAfterReusedOnesIsDrawnAnew) {
    // With the call after the loop this makes five equal frames: two drawn and three reused.
    for (int i = 0; i < 4; ++i) {
        Shown(_renderer);
    }
    const engine::Image before = Shown(_renderer);
    _corner.panelRect->position.y -= 200.0f;
    _corner.label->text = "Дальше";
    // A new signature, so the old copy may not be shown: drawn goes from 2 to 3 and reused stays
    // at 3.
    const engine::Image changed = Shown(_renderer);
    EXPECT_EQ(_renderer.lastFrame().framesReused, 3);
    EXPECT_EQ(_renderer.lastFrame().framesDrawn, 3);
    EXPECT_FALSE(changed.rgba == before.rgba);
    // Differing from the old picture is not enough, as a partly updated frame would differ too. It
    // has to match a full drawing of the changed scene.
    EXPECT_TRUE(changed.rgba == Fresh().rgba);
    // Alike again: kept and reused anew, with the changed picture.
    Shown(_renderer);
    EXPECT_TRUE(Shown(_renderer).rgba == changed.rgba);
    EXPECT_EQ(_renderer.lastFrame().framesReused, 4);

    // A smaller screen: drawn anew at its size, and kept again once it repeats.
    const glm::ivec2 smaller{300, 500};
    // Drawn so far: three, then the changed frame's repeat into the copy, which makes four, and
    // now this one at the new size, five. The repeat below is the sixth, and the frame after it is
    // the fifth reused.
    const engine::Image resized = Shown(_renderer, smaller);
    EXPECT_EQ(_renderer.lastFrame().framesDrawn, 5);
    EXPECT_TRUE(resized.rgba == Fresh(smaller).rgba);
    Shown(_renderer, smaller);
    EXPECT_TRUE(Shown(_renderer, smaller).rgba == resized.rgba);
    EXPECT_EQ(_renderer.lastFrame().framesReused, 5);
}

TEST_F(FrameCacheGpu, WhileOnlyThePanelsChangeTheWorldUnderThemIsKeptAndNotDrawnAgain) {
    // Over the cube to begin with.
    _corner.panelRect->position.y = 400.0f;
    Shown(_renderer);
    const long whole = _renderer.lastFrame().triangles;
    // The opaque panel moves as it opens over a still world: the cube it uncovers must show.
    for (int i = 0; i < 4; ++i) {
        _corner.panelRect->position.y += 60.0f;
        _corner.panel->color.g += 0.1f;
        EXPECT_TRUE(Shown(_renderer).rgba == Fresh().rgba) << "frame " << i;
        if (i > 0) {
            EXPECT_LT(_renderer.lastFrame().triangles, whole / 2)
                << "frame " << i << " draws the panels alone over the kept world";
        }
    }
    EXPECT_EQ(_renderer.lastFrame().framesReused, 0);
    // Still, the whole frame is kept and reused as ever.
    Shown(_renderer);
    const engine::Image reused = Shown(_renderer);
    EXPECT_EQ(_renderer.lastFrame().framesReused, 1);
    EXPECT_TRUE(reused.rgba == Fresh().rgba);
    // And the world changing under the panel is drawn anew.
    _corner.camera->transform().SetPosition({0.5f, 3, -5});
    _corner.panel->color.g -= 0.1f;
    EXPECT_TRUE(Shown(_renderer).rgba == Fresh().rgba) << "a moved camera";
    EXPECT_EQ(_renderer.lastFrame().triangles, whole);
}

TEST_F(FrameCacheGpu, AWindowThatKeepsItsFrameIsNotDrawnToWhileFramesStayTheSame) {
    // As a browser canvas: what was drawn last stays shown until the next draw.
    Renderer renderer(GameAssets());
    ASSERT_TRUE(renderer.Init(true));
    const engine::Image drawn = Shown(renderer);
    const engine::Image left = Shown(renderer);
    Shown(renderer);
    EXPECT_EQ(renderer.lastFrame().framesDrawn, 1);
    EXPECT_EQ(renderer.lastFrame().framesReused, 2);
    EXPECT_EQ(renderer.lastFrame().drawCalls, 0) << "not even a copy";
    EXPECT_TRUE(left.rgba == drawn.rgba);
    _corner.label->text = "Дальше";
    EXPECT_TRUE(Shown(renderer).rgba == Fresh().rgba) << "a changed frame is drawn in full";
    EXPECT_EQ(renderer.lastFrame().framesDrawn, 2);
}

TEST_F(FrameCacheGpu, AStartMakesWhatFitsInEachTurnAndDrawsTheWholeFrameOnceAllIsMade) {
    Renderer renderer(GameAssets());
    ASSERT_TRUE(renderer.Init());
    const auto now = std::chrono::steady_clock::now();
    // No time at all: each turn makes the one thing it starts on and leaves the rest.
    int turns = 0;
    while (!renderer.Prepare(&_scene, kSize, now - std::chrono::seconds(1)) && turns < 100) {
        ++turns;
    }
    EXPECT_GT(turns, 1) << "the pictures and glyphs are spread over turns";
    EXPECT_LT(turns, 100) << "and every turn gets on";
    EXPECT_TRUE(renderer.Prepare(&_scene, kSize, now - std::chrono::seconds(1)))
        << "once made, nothing is left however short the turn";
    EXPECT_TRUE(Shown(renderer).rgba == Fresh().rgba);
}

// A multisampled framebuffer standing for the browser's window, which a blit may not write.
class Multisampled {
public:
    // Leaves its framebuffer bound. Colour and depth-stencil storage both get four samples, since
    // attachments with differing counts would make the framebuffer incomplete.
    explicit Multisampled(glm::ivec2 size) : _size(size) {
        glGenRenderbuffers(2, _buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, _buffers[0]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, _buffers[1]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH24_STENCIL8, size.x, size.y);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  _buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  _buffers[1]);
        // Kept in a field because a constructor has no result to return; the test asserts it
        // before drawing. The check has to run while the framebuffer is bound.
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~Multisampled() {
        // The window is bound again before the names are deleted. This needs the GL context, which
        // the fixture's window still holds when a local of the test body ends.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(2, _buffers);
    }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }
    // Its pixels, resolved into the window.
    engine::Image Resolved() const {
        // glReadPixels cannot read a multisampled framebuffer, so the samples are first resolved
        // by a blit into the window. OpenGL ES requires equal source and destination rectangles
        // for that, hence the same corners twice.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // Binds the window for reading as well as drawing, so Read takes the resolved pixels. It
        // also means the target must be bound again before the next frame.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return engine::Screenshot::Read({0, 0, _size.x, _size.y});
    }

    bool complete = false;

private:
    glm::ivec2 _size;
    unsigned _buffers[2] = {};
    unsigned _framebuffer = 0;
};

// The copy holds a whole frame's memory: it goes once the screen has kept moving for a while,
// a still frame now and then keeps it, and a screen that settles again is kept anew.
TEST_F(FrameCacheGpu, AKeptCopyIsLetGoOnceTheScreenKeepsMoving) {
    engine::FrameCache cache;
    cache.Init();
    engine::RenderStats stats;
    std::uint64_t signature = 1;
    // Shows `frames` frames: each one new when `moving`, else the last one again.
    const auto show = [&](int frames, bool moving) {
        bool reused = false;
        for (int i = 0; i < frames; ++i) {
            signature += moving ? 1 : 0;
            reused = cache.Present(
                {signature, signature}, kSize, [](bool) { glClear(GL_COLOR_BUFFER_BIT); }, [] {},
                stats);
        }
        return reused;
    };
    constexpr int kLimit = engine::FrameCache::kMovingFramesKept;
    show(2, false);
    ASSERT_TRUE(cache.keeps());
    show(kLimit - 1, true);
    EXPECT_TRUE(cache.keeps()) << "moving, but not for long";
    show(1, false);
    show(kLimit - 1, true);
    EXPECT_TRUE(cache.keeps()) << "a still frame starts the count again";
    show(1, true);
    EXPECT_FALSE(cache.keeps());
    show(1, false);
    EXPECT_TRUE(show(1, false)) << "settled again, shown from a new copy";
    EXPECT_TRUE(cache.keeps());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FrameCacheGpu, IntoAMultisampledWindowTheCopyIsDrawn) {
    const Multisampled target(kSize);
    ASSERT_TRUE(target.complete);
    const auto shown = [&] {
        target.Bind();
        _renderer.Render(&_scene, kSize);
        return target.Resolved();
    };
    const engine::Image drawn = shown();
    shown();
    const engine::Image reused = shown();
    EXPECT_EQ(_renderer.lastFrame().framesReused, 1);
    EXPECT_EQ(_renderer.lastFrame().drawCalls, 1) << "one drawn copy";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(reused.rgba == drawn.rgba);

    // The panel moving off the cube over the kept world, as a fresh renderer draws it there.
    _corner.panelRect->position.y = 400.0f;
    for (int i = 0; i < 3; ++i) {
        _corner.panelRect->position.y += 60.0f;
        const engine::Image over = shown();
        Renderer fresh(GameAssets());
        ASSERT_TRUE(fresh.Init());
        target.Bind();
        fresh.Render(&_scene, kSize);
        const engine::Image anew = target.Resolved();
        ASSERT_EQ(over.rgba.size(), anew.rgba.size());
        // The kept world is resolved before the panel's edges are smoothed over it: where an
        // edge of each meets, a level apart at most.
        int apart = 0;
        for (std::size_t k = 0; k < anew.rgba.size(); ++k) {
            apart = std::max(apart, std::abs(int{over.rgba[k]} - int{anew.rgba[k]}));
        }
        EXPECT_LE(apart, 1) << "frame " << i;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace

#endif
