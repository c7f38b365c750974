#pragma once

#include <map>

#include "engine/render/gl/name.h"
#include "engine/render/shader.h"

namespace Engine::Gl {

/// The switches that a shader is compiled with.
struct Variant {
    auto operator<=>(const Variant&) const = default;

    bool textured = false;
    bool shadowed = false;
    bool fogged = false;
    bool masking = false;
    bool opaque = false;
};

/// A compiled shader. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// Throws `LoadError`, naming the file, when it does not compile.
    Program(const Shader& shader, Variant variant);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    void Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }
    void Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }
    void Set(std::string_view uniform, Vector2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vector4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Color value) { glUniform4fv(Locate(uniform), 1, &value.r); }
    void Set(std::string_view uniform, const Matrix4& value) {
        glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Locate(std::string_view uniform);

    GLuint name;
    std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace Engine::Gl
