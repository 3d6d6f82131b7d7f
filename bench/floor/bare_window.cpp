// bare_window: the machine's floor for the game's window. Opens a 768 x 1280 GLES 3 window
// the way the game does and only clears and swaps, so the game's start and frame times can be
// read against it in the same run.
//   bare_window start      prints the wall clock (Unix ns) at the first swapped frame
//   bare_window frames N   prints the median and 99th-percentile clear-and-swap time
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

namespace {

using Clock = std::chrono::steady_clock;

GLFWwindow* Open(bool egl) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, egl ? GLFW_EGL_CONTEXT_API : GLFW_NATIVE_CONTEXT_API);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    return glfwCreateWindow(768, 1280, "floor", nullptr, nullptr);
}

// One frame as cheap as a frame can be: the same clear the game does, then the swap.
void ClearAndSwap(GLFWwindow* window) {
    glfwPollEvents();
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glfwSwapBuffers(window);
}

long long UnixNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int Frames(GLFWwindow* window, long count) {
    std::vector<double> times;
    for (long i = 0; i < count; ++i) {
        const auto start = Clock::now();
        ClearAndSwap(window);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    std::printf("frames %zu, frame time median %g ms, p99 %g ms\n", times.size(), at(0.5),
                at(0.99));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool start = argc == 2 && std::strcmp(argv[1], "start") == 0;
    const long count = argc == 3 && std::strcmp(argv[1], "frames") == 0 ? std::atol(argv[2]) : 0;
    if (!start && count <= 0) {
        std::fputs("usage: bare_window start | bare_window frames N\n", stderr);
        return 2;
    }
    if (glfwInit() == GLFW_FALSE) {
        std::fputs("bare_window: no display\n", stderr);
        return 1;
    }
    GLFWwindow* window = Open(false);
    if (window == nullptr) {
        window = Open(true);
    }
    if (window == nullptr) {
        std::fputs("bare_window: no GLES 3 context\n", stderr);
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);
    int status = 0;
    if (start) {
        ClearAndSwap(window);
        glFinish();
        std::printf("first frame at %lld\n", UnixNanoseconds());
    } else {
        status = Frames(window, count);
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return status;
}
