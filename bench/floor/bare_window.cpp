// bare_window: the machine's floor for the game's window. Opens a 768 x 1280 GLES 3 window
// the way the game does and only clears and swaps, so the game's start and frame times can be
// read against it in the same run.
//   bare_window start              prints the wall clock (Unix ns) at the first swapped frame
//   bare_window frames N           prints the median and 99th-percentile clear-and-swap time
//   bare_window frames N KIND      the same with one full screen of KIND fragments drawn
//                                  between the clear and the swap (see kFills): what a frame
//                                  pays for each screen of pixels it shades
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

// One kind of full-screen fragment: its shading and the state it is drawn with.
struct Fill {
    const char* name;
    bool textured;
    bool nearest;  // texture sampled without filtering
    bool depth;    // depth tested and written
    bool blend;
};

constexpr Fill kFills[] = {
    {"flat", false, false, false, false},          {"flat-depth", false, false, true, false},
    {"flat-blend", false, false, false, true},     {"texture", true, false, false, false},
    {"texture-nearest", true, true, false, false}, {"texture-blend", true, false, false, true},
};

const char* kFillVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    vUv = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.5, 1.0);
}
)";

const char* kFlatFragment = R"(#version 300 es
precision mediump float;
out vec4 outColor;
void main() {
    outColor = vec4(0.3, 0.6, 0.2, 0.7);
}
)";

const char* kTextureFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vec4(1.0, 0.9, 0.8, 0.7);
}
)";

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Sets up `fill`'s program, texture and state, to be drawn by DrawFill every frame.
void PrepareFill(const Fill& fill) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kFillVertex));
    glAttachShader(program,
                   Compile(GL_FRAGMENT_SHADER, fill.textured ? kTextureFragment : kFlatFragment));
    glLinkProgram(program);
    glUseProgram(program);
    // A picture the size of a large interface panel, stretched over the screen.
    std::vector<unsigned> texels(256 * 256);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        texels[i] = 0xc0000000u | static_cast<unsigned>(i * 2654435761u >> 8);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const GLint filter = fill.nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    if (fill.depth) {
        glEnable(GL_DEPTH_TEST);
    }
    if (fill.blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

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

// One frame as cheap as a frame can be: the same clear the game does, then the swap; with
// `fill`, one full-screen triangle of it in between.
void ClearAndSwap(GLFWwindow* window, const Fill* fill = nullptr) {
    glfwPollEvents();
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (fill != nullptr) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glfwSwapBuffers(window);
}

// The fill named `name`, or null when there is none of that name.
const Fill* FindFill(const char* name) {
    for (const Fill& fill : kFills) {
        if (std::strcmp(fill.name, name) == 0) {
            return &fill;
        }
    }
    return nullptr;
}

long long UnixNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int Frames(GLFWwindow* window, long count, const Fill* fill) {
    if (fill != nullptr) {
        PrepareFill(*fill);
    }
    std::vector<double> times;
    for (long i = 0; i < count; ++i) {
        const auto start = Clock::now();
        ClearAndSwap(window, fill);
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
    const bool frames = (argc == 3 || argc == 4) && std::strcmp(argv[1], "frames") == 0;
    const long count = frames ? std::atol(argv[2]) : 0;
    const Fill* fill = argc == 4 ? FindFill(argv[3]) : nullptr;
    if ((!start && count <= 0) || (argc == 4 && fill == nullptr)) {
        std::fputs("usage: bare_window start | bare_window frames N [KIND]\n  KIND:", stderr);
        for (const Fill& kind : kFills) {
            std::fprintf(stderr, " %s", kind.name);
        }
        std::fputs("\n", stderr);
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
        status = Frames(window, count, fill);
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return status;
}
