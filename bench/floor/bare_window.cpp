// bare_window: the machine's floor for the game's window. Opens a 768 x 1280 GLES 3 window
// the way the game does and only clears and swaps, so the game's start and frame times can be
// read against it in the same run.
//   bare_window start              prints the wall clock (Unix ns) at the first swapped frame
//   bare_window frames N           prints the median and 99th-percentile clear-and-swap time
//   bare_window frames N KIND      the same with one full screen of KIND fragments drawn
//                                  between the clear and the swap (see kFills): what a frame
//                                  pays for each screen of pixels it shades
//   bare_window floor N KIND=SHARE...
//                                  the same with a state's pixel floor drawn between: each
//                                  KIND's SHARE of the screen (as the game's benchmark measures
//                                  its coverage) drawn once, in bands, with the cheapest
//                                  shader of that kind
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

namespace {

using Clock = std::chrono::steady_clock;

// One kind of fragment: its shading and the state it is drawn with.
struct Fill {
    const char* name;
    bool textured;
    bool nearest;  // texture sampled without filtering
    bool depth;    // depth tested and written
    bool blend;
    bool colours = false;  // a colour interpolated between the corners, as the models have
};

constexpr Fill kFills[] = {
    {"flat", false, false, false, false},
    {"flat-depth", false, false, true, false},
    {"flat-blend", false, false, false, true},
    {"texture", true, false, false, false},
    {"texture-nearest", true, true, false, false},
    {"texture-blend", true, false, false, true},
    {"colour-depth", false, false, true, false, true},
};

// A band of the screen from uBand.x to uBand.y in device heights, as two triangles.
const char* kFillVertex = R"(#version 300 es
uniform vec2 uBand;
out vec2 vUv;
out vec4 vColor;
void main() {
    const int corners[6] = int[6](0, 1, 2, 2, 1, 3);
    int corner = corners[gl_VertexID];
    vec2 at = vec2(float(corner & 1), float(corner >> 1));
    vUv = at;
    vColor = vec4(at, 0.4, 1.0);
    gl_Position = vec4(at.x * 2.0 - 1.0, mix(uBand.x, uBand.y, at.y), 0.5, 1.0);
}
)";

const char* kColourFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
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

// One band of the screen drawn with one kind of fragment.
struct Band {
    const Fill* fill;
    float share;  // of the screen's height
    GLuint program = 0;
    GLuint texture = 0;
};

// A picture the size of a large interface panel, stretched over the band.
GLuint MakeTexture(bool nearest) {
    std::vector<unsigned> texels(256 * 256);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        texels[i] = 0xc0000000u | static_cast<unsigned>(i * 2654435761u >> 8);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return texture;
}

// Compiles `band`'s program and makes its texture, to be drawn by DrawBand every frame.
void PrepareBand(Band& band) {
    const Fill& fill = *band.fill;
    band.program = glCreateProgram();
    glAttachShader(band.program, Compile(GL_VERTEX_SHADER, kFillVertex));
    const char* fragment = fill.textured  ? kTextureFragment
                           : fill.colours ? kColourFragment
                                          : kFlatFragment;
    glAttachShader(band.program, Compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(band.program);
    if (fill.textured) {
        band.texture = MakeTexture(fill.nearest);
    }
}

// Draws `band` from device height `bottom` up, in its own state; returns where it ends.
float DrawBand(const Band& band, float bottom) {
    const Fill& fill = *band.fill;
    glUseProgram(band.program);
    const float top = bottom + band.share * 2.0f;
    glUniform2f(glGetUniformLocation(band.program, "uBand"), bottom, top);
    glBindTexture(GL_TEXTURE_2D, band.texture);
    (fill.depth ? glEnable : glDisable)(GL_DEPTH_TEST);
    (fill.blend ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    return top;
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
// `bands`, each of them drawn in between.
void ClearAndSwap(GLFWwindow* window, const std::vector<Band>& bands = {}) {
    glfwPollEvents();
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    float bottom = -1.0f;
    for (const Band& band : bands) {
        bottom = DrawBand(band, bottom);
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

// The bands of KIND=SHARE arguments (a kind without a share fills the screen); false on
// an unknown kind or a share outside 0..1.
bool ParseBands(int argc, char** argv, std::vector<Band>& bands) {
    float total = 0.0f;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t equals = arg.find('=');
        const Fill* fill = FindFill(arg.substr(0, equals).c_str());
        const float share =
            equals != std::string::npos ? std::strtof(arg.c_str() + equals + 1, nullptr) : 1.0f;
        total += share;
        if (fill == nullptr || share < 0.0f || total > 1.001f) {
            return false;
        }
        bands.push_back({fill, share});
    }
    return true;
}

int Frames(GLFWwindow* window, long count, std::vector<Band> bands) {
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    for (Band& band : bands) {
        PrepareBand(band);
    }
    std::vector<double> times;
    for (long i = 0; i < count; ++i) {
        const auto start = Clock::now();
        ClearAndSwap(window, bands);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    std::printf("frames %zu, frame time median %g ms, p99 %g ms, worst %g ms\n", times.size(),
                at(0.5), at(0.99), times.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool start = argc == 2 && std::strcmp(argv[1], "start") == 0;
    const bool frames = argc >= 3 && ((std::strcmp(argv[1], "frames") == 0 && argc <= 4) ||
                                      std::strcmp(argv[1], "floor") == 0);
    const long count = frames ? std::atol(argv[2]) : 0;
    std::vector<Band> bands;
    if ((!start && count <= 0) || (frames && !ParseBands(argc - 3, argv + 3, bands))) {
        std::fputs(
            "usage: bare_window start | bare_window frames N [KIND] | "
            "bare_window floor N KIND=SHARE...\n  KIND:",
            stderr);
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
        status = Frames(window, count, std::move(bands));
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return status;
}
