/*
 * Opens a GLFW window with an OpenGL ES 3.0 context and passes its events on to the input, the
 * activity state and Screen. GLFW callbacks are plain functions, so they find their object through
 * the window's user pointer, which ties the window to this object's address. PollEvents runs the
 * pending callbacks and then samples the gamepad, after which the frame's input can be built.
 * Resized keeps the framebuffer size that the cursor conversion relies on. Open must succeed
 * before events are polled, buffers swapped or the window resized.
 */
#include "engine/platform/desktop/DesktopWindow.h"

#include <algorithm>

#include <GLFW/glfw3.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenLayout.h"

namespace engine {
namespace {

void ReportError(int code, const char* message) {
    Log::Warning("GLFW error " + std::to_string(code) + ": " + (message ? message : ""));
}

// GLFW keeps hints between calls, so they are reset first and a second attempt starts from the
// defaults. Returns null when the window or its context cannot be made.
GLFWwindow* MakeWindow(const WindowLook& look, glm::ivec2 size, bool egl) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, egl ? GLFW_EGL_CONTEXT_API : GLFW_NATIVE_CONTEXT_API);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    if (!look.windowClass.empty()) {
        glfwWindowHintString(GLFW_X11_CLASS_NAME, look.windowClass.c_str());
        glfwWindowHintString(GLFW_X11_INSTANCE_NAME, look.instance.c_str());
    }
    return glfwCreateWindow(size.x, size.y, look.title.c_str(), nullptr, nullptr);
}

// GLFW takes the pixels as writable; it copies them before it returns.
void SetIcons(GLFWwindow* window, const std::vector<Image>& icons) {
    std::vector<Image> copies = icons;
    std::vector<GLFWimage> images;
    for (Image& icon : copies) {
        images.push_back({icon.width, icon.height, icon.rgba.data()});
    }
    if (!images.empty()) {
        glfwSetWindowIcon(window, static_cast<int>(images.size()), images.data());
    }
}

}  // namespace

DesktopWindow::~DesktopWindow() {
    if (_window != nullptr) {
        glfwDestroyWindow(_window);
    }
    // Tracked apart from the window, because Open can fail after glfwInit has succeeded.
    if (_glfwStarted) {
        glfwTerminate();
    }
}

DesktopWindow& DesktopWindow::Of(GLFWwindow* window) {
    return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
}

bool DesktopWindow::Open(const WindowLook& look, glm::ivec2 size) {
    // Set before glfwInit, which GLFW allows, so that a failing start is logged with its reason.
    glfwSetErrorCallback(ReportError);
    if (glfwInit() == GLFW_FALSE) {
        Log::Error("cannot start the window system (is there a display?)");
        return false;
    }
    _glfwStarted = true;
    if (size.x <= 0 || size.y <= 0) {
        size = ScreenLayout::DefaultWindowSize(0, 0);
        if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
            int x = 0;
            int y = 0;
            int w = 0;
            int h = 0;
            glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
            size = ScreenLayout::DefaultWindowSize(w, h);
        }
    }
    // The native context API is tried first, then EGL, as a driver may offer OpenGL ES through
    // just one of them.
    _window = MakeWindow(look, size, false);
    if (_window == nullptr) {
        _window = MakeWindow(look, size, true);
    }
    if (_window == nullptr) {
        Log::Error("cannot open a window with OpenGL ES 3.0");
        return false;
    }
    SetIcons(_window, look.icons);
    glfwMakeContextCurrent(_window);
    glfwSwapInterval(1);
    glfwSetWindowUserPointer(_window, this);
    glfwSetKeyCallback(_window, [](GLFWwindow* w, int key, int, int action, int) {
        // A repeat is not GLFW_PRESS, so without this return `down` would be false and a held key
        // would count as let go.
        if (action == GLFW_REPEAT) {
            return;
        }
        const bool down = action == GLFW_PRESS;
        if (key == GLFW_KEY_F11 && down) {
            Of(w).ToggleFullscreen();
        }
        Of(w)._input.OnKey(DesktopInput::FromGlfwKey(key), down);
    });
    glfwSetMouseButtonCallback(_window, [](GLFWwindow* w, int button, int action, int) {
        if (button == GLFW_MOUSE_BUTTON_LEFT) {
            Of(w)._input.OnPointerButton(action == GLFW_PRESS);
        }
    });
    glfwSetScrollCallback(_window, [](GLFWwindow* w, double, double y) {
        Of(w)._input.OnWheel(static_cast<float>(y));
    });
    glfwSetCursorPosCallback(_window, [](GLFWwindow* w, double x, double y) {
        DesktopWindow& self = Of(w);
        int ww = 1;
        int wh = 1;
        // For a 768 x 1280 window with a 1536 x 2560 framebuffer the ratio is 2: cursor (100, 200)
        // becomes (200, 400), then (200, 2160) counted from the bottom.
        glfwGetWindowSize(w, &ww, &wh);
        // Cursor positions are in window units; the framebuffer may be denser.
        const glm::vec2 ratio(static_cast<float>(self._framebuffer.x) / std::max(ww, 1),
                              static_cast<float>(self._framebuffer.y) / std::max(wh, 1));
        const glm::vec2 point = glm::vec2(x, y) * ratio;
        // The engine counts pixels from the bottom.
        self._input.OnPointerMoved({point.x, static_cast<float>(self._framebuffer.y) - point.y});
    });
    glfwSetFramebufferSizeCallback(_window, [](GLFWwindow* w, int, int) { Of(w).Resized(); });
    glfwSetWindowFocusCallback(_window, [](GLFWwindow* w, int focused) {
        Of(w)._activity.SetFocused(focused == GLFW_TRUE);
    });
    glfwSetWindowIconifyCallback(_window, [](GLFWwindow* w, int iconified) {
        Of(w)._activity.SetMinimised(iconified == GLFW_TRUE);
    });
    // The callback reports later changes, so the first size is fetched by hand.
    Resized();
    return true;
}

// Pixels across the primary monitor divided by its width in inches: 3840 pixels over 508 mm (20
// inches) give 192. An unknown mode or width falls back to 96.
float DesktopWindow::MonitorDpi() const {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    int widthMm = 0;
    int heightMm = 0;
    if (monitor != nullptr) {
        glfwGetMonitorPhysicalSize(monitor, &widthMm, &heightMm);
    }
    if (mode == nullptr || widthMm <= 0) {
        return 96.0f;
    }
    return static_cast<float>(mode->width) / (static_cast<float>(widthMm) / 25.4f);
}

void DesktopWindow::Resized() {
    glfwGetFramebufferSize(_window, &_framebuffer.x, &_framebuffer.y);
    Screen::Set(_framebuffer.x, _framebuffer.y, MonitorDpi());
}

bool DesktopWindow::shouldClose() const {
    return _window == nullptr || glfwWindowShouldClose(_window);
}

void DesktopWindow::PollEvents() {
    glfwPollEvents();
    // GLFW has no callback for gamepad buttons, so their state is read here and SetHeld finds the
    // changes.
    _input.SetPad(DesktopInput::ReadPad());
}

void DesktopWindow::SwapBuffers() {
    glfwSwapBuffers(_window);
}

void DesktopWindow::SetVsync(bool on) {
    glfwSwapInterval(on ? 1 : 0);
}

// Window systems may apply a new size late or refuse it, so this waits up to 50 rounds of about
// 0.02 s, roughly a second at most, refreshing the framebuffer size in each. False means the
// wanted size was not seen in that time.
bool DesktopWindow::Resize(glm::ivec2 size) {
    glfwSetWindowSize(_window, size.x, size.y);
    for (int tries = 0; tries < 50; ++tries) {
        glfwWaitEventsTimeout(0.02);
        Resized();
        int w = 0;
        int h = 0;
        glfwGetWindowSize(_window, &w, &h);
        if (glm::ivec2(w, h) == size) {
            return true;
        }
    }
    return false;
}

void DesktopWindow::ToggleFullscreen() {
    if (glfwGetWindowMonitor(_window) != nullptr) {
        glfwSetWindowMonitor(_window, nullptr, _windowedPos.x, _windowedPos.y, _windowedSize.x,
                             _windowedSize.y, GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr) {
        return;
    }
    // Saved before the switch, as the way back to a window needs them.
    glfwGetWindowPos(_window, &_windowedPos.x, &_windowedPos.y);
    glfwGetWindowSize(_window, &_windowedSize.x, &_windowedSize.y);
    // Taking the monitor's current mode avoids a resolution change.
    glfwSetWindowMonitor(_window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

}  // namespace engine
