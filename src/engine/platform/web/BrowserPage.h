// What the game asks of the page around it: the browser's language, opening a web address
// in a new tab, starting the sound on the first touch or key, a short vibration, telling the
// page that the first frame is on the screen, and the safe area it reads from the browser.
#pragma once

#include <string>

#include "engine/core/Screen.h"

namespace engine {

class BrowserPage {
public:
    // The browser's preferred language tag ("ru-RU", "en"); empty when it gives none.
    static std::string Language();
    // True when the primary pointer is a finger (phones, tablets).
    static bool HasTouchScreen();
    // Opens an https address in a new tab without giving it a handle to this page; anything
    // else is refused and logged.
    static bool OpenInNewTab(const std::string& url);
    // Browsers keep audio suspended until the player interacts with the page: resumes the
    // sound on each touch, click or key until it runs.
    static void ResumeAudioOnGesture();
    // Whether the player has touched, clicked or pressed a key on the page yet: sound cannot
    // play before, so it is made only then, and the start does not wait for it.
    static bool PlayerHasActed();
    // The safe-area insets in CSS pixels as the page measures them (window.ruvaSafeArea, or a
    // test's window.ruvaSafeAreaOverride); none when the page gives none.
    static Screen::Insets SafeAreaCss();
    // Vibrates for that long where the browser can (most phones); elsewhere nothing happens.
    static void Vibrate(int milliseconds);
    // Calls the page's Module.onFirstFrame (the page hides its loading indicator).
    static void ReportFirstFrame();
};

}  // namespace engine
