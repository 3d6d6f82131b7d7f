// A compiled GLSL ES 3.00 shader program and its uniform locations.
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
    void Use() const;
    int Uniform(const char* name) const;
    void Set(const char* name, const glm::mat4& m) const;
    void Set(const char* name, const glm::vec3& v) const;
    void Set(const char* name, const glm::vec4& v) const;
    void Set(const char* name, int i) const;

private:
    unsigned _id = 0;
};

}  // namespace engine
