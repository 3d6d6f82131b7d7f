#include "engine/platform/web/WebRunner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/DesktopAudio.h"
#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/InputFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/UiSurvey.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebFileExchange.h"
#include "engine/platform/web/WebScreenReader.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"

// The build index of the scene on the screen, -1 when there is none; for the page and the
// browser test (Module._ruva_active_scene()).
extern "C" EMSCRIPTEN_KEEPALIVE int ruva_active_scene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->buildIndex() : -1;
}

// clang-format off
EM_JS(void, ruva_publish_ui_survey, (const char* json), {
    window.ruvaUiSurvey = JSON.parse(UTF8ToString(json));
});
// clang-format on

// Where the shown buttons and texts are on the screen (see UiSurvey; hidden windows too when
// `hiddenToo` is not 0), for the browser test: after Module._ruva_ui_survey(0) the page's
// window.ruvaUiSurvey holds it.
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_ui_survey(int hiddenToo) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string json =
        scene != nullptr ? engine::UiSurvey::Capture(*scene, hiddenToo != 0).dump() : "null";
    ruva_publish_ui_survey(json.c_str());
}

// clang-format off
EM_JS(void, ruva_publish_state_dump, (const char* json), {
    window.ruvaStateDump = JSON.parse(UTF8ToString(json));
});
// clang-format on

// The state dump of the running scene, for the browser test: after Module._ruva_state_dump()
// the page's window.ruvaStateDump holds it.
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_state_dump() {
    ruva_publish_state_dump(
        engine::StateDump::Capture(engine::SceneManager::GetActiveScene()).dump().c_str());
}

namespace engine {
namespace {

// Everything a frame needs; made once and kept for the life of the page.
struct WebSession {
    WebSession(Engine& engine, const AssetRegistry& assets)
        : engine(engine), assets(assets), storage(engine.dataFolder().root()) {}

    Engine& engine;
    const AssetRegistry& assets;
    WebCanvas canvas;
    std::unique_ptr<Renderer> renderer;
    WebScreenReader screenReader;
    std::optional<DesktopAudio> audio;  // opened once the player acts, so the start is sooner
    WebStorage storage;
    double lastTime = 0.0;
    bool firstFrameShown = false;
    // A recorded input the page asked to play (Module._ruva_play_recording): its frames in
    // turn, then no input, all on the recording's fixed clock instead of the page's.
    std::vector<InputFrame> script;
    std::size_t played = 0;
    double fixedStep = 0.0;
    // A fault the browser test asked the next frame to have (ruva_test_throw, ruva_test_trap).
    enum class Fault { None, Throw, Trap } fault = Fault::None;
};

WebSession* session = nullptr;

// The longest a turn of the page spends making the first frame's pictures.
constexpr std::chrono::milliseconds kStartSlice(12);

std::unique_ptr<Renderer> StartRenderer(const AssetRegistry& assets) {
    auto renderer = std::make_unique<Renderer>(assets);
    if (!renderer->Init(true)) {
        Log::Error("cannot start the renderer");
        return nullptr;
    }
    return renderer;
}

// The tab went to the background or came back: the game pauses as on a phone, and whatever
// it saved on the way is written back at once (no frames run while the tab is hidden).
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (Scene* scene = SceneManager::GetActiveScene()) {
        scene->SendApplicationPause(event->hidden != 0);
    }
    session->storage.SyncIfChanged();
    return EM_FALSE;
}

// The test's fault, as a fault in the game would strike mid-frame.
void StrikeFault(WebSession::Fault fault) {
    if (fault == WebSession::Fault::Throw) {
        throw std::runtime_error("the browser test's exception");
    }
    if (fault == WebSession::Fault::Trap) {
        // Past the end of any wasm32 memory: the wasm traps.
        *reinterpret_cast<volatile int*>(~std::uintptr_t{0} - 15) = 1;
    }
}

void Frame() {
    WebSession& s = *session;
    StrikeFault(std::exchange(s.fault, WebSession::Fault::None));
    const double now = emscripten_get_now();
    double dt = (now - s.lastTime) / 1000.0;
    s.lastTime = now;
    s.canvas.Update();
    InputFrame input = s.canvas.input().BuildFrame();
    if (s.fixedStep > 0.0) {
        dt = s.fixedStep;
        input = s.played < s.script.size() ? s.script[s.played++] : InputFrame{};
    }
    s.engine.loop().Frame(dt, input);
    s.screenReader.Publish(s.canvas.cssPerPixel());
    if (s.canvas.TakeRestored()) {
        s.renderer = StartRenderer(s.assets);
    }
    Scene* scene = SceneManager::GetActiveScene();
    // Until the first frame shows, each turn of the page makes only what fits in a short
    // slice, so the page stays responsive and the loading bar keeps moving.
    const bool ready = s.firstFrameShown || !s.renderer ||
                       s.renderer->Prepare(scene, s.canvas.framebufferSize(),
                                           std::chrono::steady_clock::now() + kStartSlice);
    if (s.renderer && !s.canvas.contextLost() && ready) {
        s.renderer->Render(scene, s.canvas.framebufferSize());
    }
    s.storage.SyncIfChanged();
    // The page may learn only later that another tab wrote a newer save set.
    if (!s.engine.dataFolder().HeldElsewhere() && WebStorage::HeldElsewhere()) {
        s.engine.dataFolder().MarkHeldElsewhere();
    }
    if (Application::quitRequested()) {
        // A page cannot close its own tab: the game stays where it is.
        Application::ResetQuit();
    }
    if (!s.firstFrameShown && ready) {
        s.firstFrameShown = true;
        BrowserPage::ReportFirstFrame();
    }
    if (!s.audio && s.firstFrameShown && BrowserPage::PlayerHasActed()) {
        // Music already playing carries over to the sound that starts now.
        AudioListener::UseBackend(&s.audio.emplace(s.assets));
        BrowserPage::ResumeAudioOnGesture();
    }
}

}  // namespace

void WebRunner::Prepare() {
    Application::SetSystemLanguage(Application::LanguageOfLocale(BrowserPage::Language()));
    Application::SetMobilePlatform(BrowserPage::HasTouchScreen());
    if (WebStorage::HeldElsewhere()) {
        Engine::Current()->dataFolder().MarkHeldElsewhere();
    }
    WebFileExchange::Install();
}

int WebRunner::Run(const AssetRegistry& assets) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        Log::Error("the web runner needs an engine");
        return 1;
    }
    auto made = std::make_unique<WebSession>(*engine, assets);
    if (!made->canvas.Open()) {
        return 1;
    }
    made->renderer = StartRenderer(assets);
    if (!made->renderer) {
        return 1;
    }
    Application::SetUrlOpener([](const std::string& url) { BrowserPage::OpenInNewTab(url); });
    BrowserPage::PlayerHasActed();  // starts watching for the player's first touch or key
    Haptics::SetMotor(&BrowserPage::Vibrate);
    made->lastTime = emscripten_get_now();
    // The session lives as long as the page; the browser drops it with the page.
    session = made.release();
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
    // Never returns: main's frame, and the engine in it, stay alive for the frames.
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}

}  // namespace engine

namespace {

bool IsKeyList(const nlohmann::json& frame, const char* field) {
    const auto found = frame.find(field);
    if (found == frame.end()) {
        return true;
    }
    return found->is_array() && std::all_of(found->begin(), found->end(), [](const auto& key) {
               return key.is_number_integer() && key.template get<long>() >= 0 &&
                      key.template get<long>() < 1024;
           });
}

// A recorded frame of keys and the pointer, checked before it is read: the browser build
// cannot catch a reading error, it would end the page.
bool IsPointerFrame(const nlohmann::json& frame) {
    if (!frame.is_object() || !frame.contains("held") || !frame["held"].is_boolean() ||
        frame.contains("touches")) {
        return false;
    }
    const auto pos = frame.find("pos");
    return pos != frame.end() && pos->is_array() && pos->size() == 2 && (*pos)[0].is_number() &&
           (*pos)[1].is_number() && IsKeyList(frame, "down") && IsKeyList(frame, "up");
}

}  // namespace

// Plays a recorded input ({"frameTime": s, "frames": [...]}, keys and pointer as --record
// writes them) from the next frame on, for the browser benchmark: the page's own input is
// ignored and the clock steps by frameTime from then on. Returns the number of frames, or -1
// (nothing changed) when the text is not such a recording.
extern "C" EMSCRIPTEN_KEEPALIVE int ruva_play_recording(const char* text) {
    using namespace engine;
    const nlohmann::json recording = nlohmann::json::parse(text, nullptr, false);
    if (session == nullptr || !recording.is_object()) {
        return -1;
    }
    const auto step = recording.find("frameTime");
    const auto frames = recording.find("frames");
    if (step == recording.end() || !step->is_number() || !(step->get<double>() > 0.0) ||
        frames == recording.end() || !frames->is_array() ||
        !std::all_of(frames->begin(), frames->end(), IsPointerFrame)) {
        return -1;
    }
    session->script = frames->get<std::vector<InputFrame>>();
    session->played = 0;
    session->fixedStep = step->get<double>();
    return static_cast<int>(session->script.size());
}

// Test seams for the browser test: the next frame throws a C++ exception, or traps on a
// memory access out of bounds, as a fault in the game would.
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_test_throw() {
    if (engine::session != nullptr) {
        engine::session->fault = engine::WebSession::Fault::Throw;
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void ruva_test_trap() {
    if (engine::session != nullptr) {
        engine::session->fault = engine::WebSession::Fault::Trap;
    }
}

// How many frames of the played recording are still to come (0 when none is playing).
extern "C" EMSCRIPTEN_KEEPALIVE int ruva_recording_left() {
    return engine::session != nullptr
               ? static_cast<int>(engine::session->script.size() - engine::session->played)
               : 0;
}

// The screen rectangle of the object the game names in its state dump's "screenProbe"
// section, for the browser test (Module._ruva_probe_rect(part)): part 0..3 is x, y (from the
// screen's top-left), width or height in device pixels; -1 when there is nothing to
// measure.
extern "C" EMSCRIPTEN_KEEPALIVE float ruva_probe_rect(int part) {
    using namespace engine;
    Scene* scene = SceneManager::GetActiveScene();
    if (session == nullptr || scene == nullptr || part < 0 || part > 3) {
        return -1.0f;
    }
    const nlohmann::json name = StateDump::Capture(scene)["screenProbe"];
    const GameObject* object = name.is_string() ? scene->Find(name.get<std::string>()) : nullptr;
    const glm::ivec2 screen = session->canvas.framebufferSize();
    const auto rect = object != nullptr
                          ? ScreenBounds::Of(*object, *scene, session->assets, glm::vec2(screen))
                          : std::nullopt;
    return rect ? (*rect)[part] : -1.0f;
}
