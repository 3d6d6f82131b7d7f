// A GLSL ES 3.00 shader program and its uniform locations, compiled at once or on first use.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; false (with the compiler's message in the log) on failure.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& name);
    // Keeps the sources (which must outlive the program) to compile on the first Use, so a
    // program nothing draws with costs nothing at start.
    void Define(const char* vertexSource, const char* fragmentSource, std::string name);
    // Makes the program current, compiling a defined one first; false when it cannot be built
    // (the compiler's message is logged once).
    bool Use();
    int Uniform(const char* name) const;
    // A vertex shader drawing one triangle over the whole screen from the vertex number alone
    // (three vertices, no buffers), for passes that fill every pixel.
    static const char* const kFullScreenVertex;
    // How many programs have been compiled so far, in this process.
    static long builds();
    void Set(const char* name, const glm::mat4& m) const;
    void Set(const char* name, const glm::vec3& v) const;
    void Set(const char* name, const glm::vec4& v) const;
    void Set(const char* name, int i) const;
    void Set(const char* name, float f) const;

private:
    unsigned _id = 0;
    const char* _vertexSource = nullptr;  // defined, not yet compiled
    const char* _fragmentSource = nullptr;
    std::string _name;
};

}  // namespace engine
