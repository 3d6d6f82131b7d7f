/*
 * Compiles and links shader pairs, at once through Build or on the first Use after Define, and
 * sets uniforms on the result. A zero program id means nothing is built, and Use then reports
 * false. Uniform values go to whichever program is current, so Use comes before Set.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3): one triangle whose overhang is clipped,
// leaving the whole screen covered.
const char* const GlProgram::kFullScreenVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";
namespace {

long gBuilds = 0;

}  // namespace

long GlProgram::builds() {
    return gBuilds;
}
namespace {

// Returns 0 on failure, which is never a valid shader name, after logging the compiler's message.
GLuint Compile(GLenum type, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error("shader " + name + ": " + message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_id != 0) {
        glDeleteProgram(_id);
    }
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource,
                      const std::string& name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Both stages are compiled before this check, so one attempt logs the errors of both; deleting
    // name 0 is ignored by GL.
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Counted before the link result is known, so a failed link counts too, but a failed compile
    // does not.
    ++gBuilds;
    // Attached shaders are only flagged here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char message[1024] = {};
        glGetProgramInfoLog(_id, sizeof message, nullptr, message);
        Log::Error("shader " + name + ": " + message);
        glDeleteProgram(_id);
        _id = 0;
        return false;
    }
    return true;
}

void GlProgram::Define(const char* vertexSource, const char* fragmentSource, std::string name) {
    _vertexSource = vertexSource;
    _fragmentSource = fragmentSource;
    _name = std::move(name);
}

bool GlProgram::Use() {
    if (_id == 0 && _vertexSource != nullptr) {
        Build(_vertexSource, _fragmentSource, _name);
        _vertexSource = nullptr;  // tried once, whatever came of it
    }
    // After a failed build this binds program 0, so no earlier program stays current.
    glUseProgram(_id);
    return _id != 0;
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_id, name);
}

// Looks the location up by name on each call; a name the program lacks gives -1, which GL silently
// ignores.
void GlProgram::Set(const char* name, const glm::mat4& m) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::Set(const char* name, const glm::vec3& v) const {
    glUniform3fv(Uniform(name), 1, glm::value_ptr(v));
}

void GlProgram::Set(const char* name, const glm::vec4& v) const {
    glUniform4fv(Uniform(name), 1, glm::value_ptr(v));
}

void GlProgram::Set(const char* name, float f) const {
    glUniform1f(Uniform(name), f);
}

void GlProgram::Set(const char* name, int i) const {
    glUniform1i(Uniform(name), i);
}

}  // namespace engine
