/*
 * Each method hands its request to a JavaScript function that EM_JS builds into the program, then
 * turns the plain number or text it gets back into a C++ value. Text goes in as a pointer to UTF-8
 * bytes and comes out through a buffer of the caller's. Resuming the sound and noticing the
 * player's first action leave listeners on the document that work on after the call and remove
 * themselves when done.
 */
#include "engine/platform/web/BrowserPage.h"

#include <emscripten/emscripten.h>

#include <array>

#include "engine/core/Haptics.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// clang-format off
EM_JS(void, ruva_browser_language, (char* buffer, int size), {
    var tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    stringToUTF8(String(tag), buffer, size);
});

EM_JS(int, ruva_has_touch_screen, (), {
    return window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});

EM_JS(int, ruva_open_in_new_tab, (const char* address), {
    var url;
    try {
        // Without a base, the URL constructor throws on a relative address such as "help.html",
        // which ends in the catch. It also lowercases the scheme, so "HTTPS:" passes the check
        // below.
        url = new URL(UTF8ToString(address));
    } catch (e) {
        return 0;
    }
    if (url.protocol !== "https:") {
        return 0;
    }
    window.open(url.href, "_blank", "noopener,noreferrer");
    return 1;
});

EM_JS(void, ruva_resume_audio_on_gesture, (), {
    var events = ["pointerup", "touchend", "mousedown", "keydown"];
    var resume = function() {
        // Stays false when no sound context exists yet, and the first gesture then removes the
        // listeners: call this after the sound device is made.
        var waiting = false;
        if (typeof AL !== "undefined" && AL.contexts) {
            for (var id in AL.contexts) {
                var context = AL.contexts[id];
                if (context && context.audioCtx && context.audioCtx.state !== "running") {
                    waiting = true;
                    // resume() finishes later, so the listeners outlive this gesture and go at the
                    // next one that finds every context running.
                    context.audioCtx.resume();
                }
            }
        }
        if (!waiting) {
            events.forEach(function(name) { document.removeEventListener(name, resume, true); });
        }
    };
    events.forEach(function(name) { document.addEventListener(name, resume, true); });
});

// The first call installs the listeners and later ones read the flag, so a gesture made before the
// first call is not seen.
EM_JS(int, ruva_player_has_acted, (), {
    if (Module.ruvaActed === undefined) {
        Module.ruvaActed = false;
        var events = ["pointerdown", "touchstart", "mousedown", "keydown"];
        var acted = function() {
            Module.ruvaActed = true;
            events.forEach(function(name) { document.removeEventListener(name, acted, true); });
        };
        events.forEach(function(name) { document.addEventListener(name, acted, true); });
    }
    return Module.ruvaActed ? 1 : 0;
});

// Side 0..3: top, right, bottom, left; only finite, non-negative numbers count.
EM_JS(double, ruva_safe_area_inset, (int side), {
    var area = window.ruvaSafeAreaOverride || window.ruvaSafeArea || {};
    var value = Number(area[["top", "right", "bottom", "left"][side]]);
    return isFinite(value) && value > 0 ? value : 0;
});

EM_JS(void, ruva_vibrate, (int milliseconds), {
    if (typeof navigator.vibrate === "function") {
        // A new pulse replaces one still running, and 0 stops it.
        navigator.vibrate(milliseconds);
    }
});

EM_JS(void, ruva_report_first_frame, (), {
    if (typeof Module.onFirstFrame === "function") {
        Module.onFirstFrame();
    }
});
// clang-format on

}  // namespace

// A test seam for the browser test, which has no round to play for it: asks for one pulse as
// the game does, so the test sees what reaches the browser's vibration.
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_test_pulse(int milliseconds) {
    Haptics::Pulse(milliseconds);
}

std::string BrowserPage::Language() {
    // Language tags are short ("zh-Hant-TW"); a longer one is cut, which keeps its language.
    std::array<char, 64> tag{};
    // stringToUTF8 counts the closing zero in the size, so at most 63 bytes of the tag fit and the
    // string below always finds its end.
    ruva_browser_language(tag.data(), static_cast<int>(tag.size()));
    return std::string(tag.data());
}

bool BrowserPage::HasTouchScreen() {
    return ruva_has_touch_screen() != 0;
}

bool BrowserPage::OpenInNewTab(const std::string& url) {
    if (ruva_open_in_new_tab(url.c_str()) == 0) {
        Log::Warning("refused to open a non-https address");
        return false;
    }
    // True means that the browser was asked; with noopener, window.open gives null whether or not
    // a tab appeared.
    return true;
}

void BrowserPage::ResumeAudioOnGesture() {
    ruva_resume_audio_on_gesture();
}

bool BrowserPage::PlayerHasActed() {
    return ruva_player_has_acted() != 0;
}

Screen::Insets BrowserPage::SafeAreaCss() {
    auto side = [](int i) { return static_cast<float>(ruva_safe_area_inset(i)); };
    return {side(0), side(1), side(2), side(3)};
}

void BrowserPage::Vibrate(int milliseconds) {
    ruva_vibrate(milliseconds);
}

void BrowserPage::ReportFirstFrame() {
    ruva_report_first_frame();
}

}  // namespace engine
