#include "engine/platform/desktop/DesktopRunner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/audio/DesktopAudio.h"
#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/platform/desktop/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The window, renderer and sound of one run; the engine's hooks are put back at the end.
class Session {
public:
    explicit Session(const AssetRegistry& assets) : assets(assets), renderer(assets) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // The body runs before the members are destroyed, so the listener lets go of the backend while
    // `audio` still exists.
    ~Session() {
        AudioListener::UseBackend(nullptr);
        Application::SetUrlOpener(nullptr);
    }

    bool Start(const WindowLook& look, glm::ivec2 windowSize) {
        if (Engine::Current() == nullptr) {
            Log::Error("the desktop runner needs an engine");
            return false;
        }
        if (!window.Open(look, windowSize)) {
            return false;
        }
        if (!renderer.Init()) {
            Log::Error("cannot start the renderer");
            return false;
        }
        Application::SetUrlOpener([](const std::string& url) { UrlOpener::Open(url); });
        return true;
    }

    // False when the run should end before this frame. `scripted` stands in for the
    // window's input when given.
    bool Frame(double dt, const InputFrame* scripted = nullptr) {
        window.PollEvents();
        if (window.shouldClose() || Application::quitRequested()) {
            return false;
        }
        // Away from the player's sight the game pauses, as on a phone; back, it resumes.
        window.activity().Apply();
        // Built even when a script replaces it, so that window events do not pile up from frame to
        // frame.
        InputFrame input = window.input().BuildFrame();
        Engine::Current()->loop().Frame(dt, scripted != nullptr ? *scripted : input);
        Draw();
        return true;
    }

    void Draw() { renderer.Render(SceneManager::GetActiveScene(), window.framebufferSize()); }

    // Shows the frame drawn. The sound device opens after the first one, so the window shows
    // the game sooner; music already playing carries over to it.
    void Present() {
        window.SwapBuffers();
        if (!audio) {
            AudioListener::UseBackend(&audio.emplace(assets));
        }
    }

    bool SaveScreenshot(const std::filesystem::path& file) {
        const glm::ivec2 size = window.framebufferSize();
        if (Screenshot::Save(file, {0, 0, size.x, size.y})) {
            return true;
        }
        Log::Error("cannot write the screenshot " + file.string());
        return false;
    }

    // Members are destroyed in reverse order, sound, renderer, then window, so the renderer goes
    // while the OpenGL context still exists.
    const AssetRegistry& assets;
    DesktopWindow window;
    Renderer renderer;
    std::optional<DesktopAudio> audio;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// `stats` is the last frame's; `before` the renderer's counts when the measured frames began.
void PrintFigures(std::vector<double> times, const RenderStats& stats, const RenderStats& before,
                  std::ostream& out) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    out << "frames " << times.size() << ", frame time median " << at(0.5) << " ms, p99 " << at(0.99)
        << " ms, worst " << times.back() << " ms, draw calls " << stats.drawCalls << ", triangles "
        << stats.triangles << ", frames drawn " << stats.framesDrawn - before.framesDrawn
        << ", reused " << stats.framesReused - before.framesReused << "\n";
}

// The share of the picture each kind of draw shows in the state's last frame, for the
// benchmark's pixel floor, which redraws that much of each with the cheapest shader.
void PrintCoverage(const CoverageProbe::Shares& shares, std::ostream& out) {
    out << "coverage";
    for (std::size_t kind = 0; kind < kDrawKinds; ++kind) {
        out << " " << kDrawKindNames[kind] << " " << shares[kind];
    }
    out << "\n";
}

long long UnixNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int DesktopRunner::Run(const AssetRegistry& assets, const WindowLook& look, long frames,
                       const std::filesystem::path& screenshot) {
    Session session(assets);
    if (!session.Start(look, {0, 0})) {
        return 1;
    }
    auto last = Clock::now();
    bool pending = !screenshot.empty();
    bool ok = true;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        const auto now = Clock::now();
        if (!session.Frame(Seconds(now - last))) {
            break;
        }
        last = now;
        if (pending && frame + 1 == frames) {
            pending = false;
            ok = session.SaveScreenshot(screenshot);
        }
        session.Present();
    }
    if (pending) {
        // The run ended before its last frame: draw the final state once more to save it.
        session.Draw();
        ok = session.SaveScreenshot(screenshot);
    }
    return ok ? 0 : 1;
}

int DesktopRunner::Benchmark(const AssetRegistry& assets, const BenchmarkPlan& plan,
                             std::ostream& out) {
    Session session(assets);
    if (!session.Start({"benchmark"}, {768, 1280})) {
        return 1;
    }
    session.window.SetVsync(false);
    const bool scripted = !plan.script.empty();
    const long scriptFrames = static_cast<long>(plan.script.size());
    const long measuredFrom = plan.warmup >= 0 ? std::min(plan.warmup, scriptFrames) : scriptFrames;
    const InputFrame idle;
    std::vector<double> times;
    RenderStats before;
    long uploads = 0;  // made on the measured frames after the first
    std::clock_t cpuFrom = 0;
    auto last = Clock::now();
    for (long frame = 0; frame < measuredFrom + std::max(plan.frames, 1L); ++frame) {
        const auto start = Clock::now();
        if (frame == measuredFrom) {
            before = session.renderer.lastFrame();
            cpuFrom = std::clock();
        }
        const InputFrame* input = !scripted              ? nullptr
                                  : frame < scriptFrames ? &plan.script[frame]
                                                         : &idle;
        if (!session.Frame(scripted ? plan.frameTime : Seconds(start - last), input)) {
            break;
        }
        session.Present();
        if (frame == 0) {
            out << "first frame at " << UnixNanoseconds() << "\n";
        }
        last = start;
        if (frame > measuredFrom) {
            uploads += session.renderer.lastFrame().uploads;
        }
        if (frame >= measuredFrom) {
            times.push_back(Seconds(Clock::now() - start) * 1000.0);
        }
    }
    if (times.empty()) {
        return 1;
    }
    // The processor time of every thread, the rasteriser's too, less bent by a busy machine
    // than the wall clock.
    const double cpu = static_cast<double>(std::clock() - cpuFrom) * 1000.0 / CLOCKS_PER_SEC /
                       static_cast<double>(times.size());
    PrintFigures(std::move(times), session.renderer.lastFrame(), before, out);
    out << "processor time " << cpu << " ms a frame\n";
    out << "uploads after the first measured frame " << uploads << "\n";
    if (plan.coverage) {
        PrintCoverage(session.renderer.MeasureCoverage(SceneManager::GetActiveScene(),
                                                       session.window.framebufferSize()),
                      out);
    }
    if (plan.screenshot.empty()) {
        return 0;
    }
    session.Draw();
    return session.SaveScreenshot(plan.screenshot) ? 0 : 1;
}

}  // namespace engine
