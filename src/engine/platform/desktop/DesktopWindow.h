// The game's window: a GLFW window (portrait at first, any size after) with an OpenGL ES 3.0
// context; the game fills the whole framebuffer. F11 switches to full screen.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/desktop/DesktopInput.h"
#include "engine/platform/desktop/WindowActivity.h"
#include "engine/platform/desktop/WindowLook.h"

struct GLFWwindow;
struct GLFWmonitor;

namespace engine {

class DesktopWindow {
public:
    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Opens the window as `look` asks, of `size` or (0, 0) fitted to the screen; false (with a
    // log line) when there is no display or no GLES 3 context.
    bool Open(const WindowLook& look, glm::ivec2 size = {0, 0});
    bool shouldClose() const;
    // Handles window events, reads the gamepad and keeps Screen up to date.
    void PollEvents();
    void SwapBuffers();
    // Waits for the display on every swap (on by default).
    void SetVsync(bool on);
    void ToggleFullscreen();
    // Asks for a window of `size` and handles events until the framebuffer follows (or a few
    // tries passed); true when it did.
    bool Resize(glm::ivec2 size);

    DesktopInput& input() { return _input; }
    // Follows the window's focus and minimised state.
    WindowActivity& activity() { return _activity; }
    glm::ivec2 framebufferSize() const { return _framebuffer; }

private:
    static DesktopWindow& Of(GLFWwindow* window);
    void Resized();
    float MonitorDpi() const;

    GLFWwindow* _window = nullptr;
    DesktopInput _input;
    WindowActivity _activity;
    glm::ivec2 _framebuffer{1, 1};
    glm::ivec2 _windowedPos{0, 0};
    glm::ivec2 _windowedSize{450, 750};
    bool _glfwStarted = false;
};

}  // namespace engine
