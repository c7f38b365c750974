/*
 * Builds a GL program from one shader source, compiled once per stage, with the stage and the
 * variant's switches written as #defines ahead of the text. Messages from compiling and linking
 * gather in one log, whose first line ends up in the `LoadError`. Uniform locations are fetched by
 * name on first use and kept as long as the program.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace Engine::Gl {
namespace {

std::string Preamble(GLenum stage, Variant variant) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    if (stage == GL_VERTEX_SHADER) text += "#define VERTEX\n";
    if (variant.textured) text += "#define TEXTURED\n";
    if (variant.shadowed) text += "#define SHADOWED\n";
    if (variant.fogged) text += "#define FOGGED\n";
    if (variant.masking) text += "#define MASKING\n";
    if (variant.opaque) text += "#define OPAQUE\n";
    // Restarts the numbering, so that lines named in the log are those of the shader's own source.
    return text + "#line 1\n";
}

std::string LogOf(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::string log(1024, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(log.size()), &length, log.data());
    // `length` leaves out the terminating null, so a long log is cut to 1023 characters.
    log.resize(length);
    return log;
}

/// Returns the compiler's complaints; none when it compiled.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string log = compiled ? "" : LogOf(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it while it is attached, and frees it with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(const Shader& shader, Variant variant) : name(glCreateProgram()) {
    std::string log;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        log += AttachStage(name, stage, Preamble(stage, variant) + shader.Source());
    }
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;

    log += LogOf(name, glGetProgramInfoLog);
    // A constructor that throws gets no destructor call, so the name must be released here.
    glDeleteProgram(name);
    throw LoadError(fmt::format("shaders/{}.glsl: {}", shader.name, log.substr(0, log.find('\n'))));
}

GLint Program::Locate(std::string_view uniform) {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        // A uniform that the program lacks gives -1, which is remembered too and which glUniform
        // calls ignore.
        found = locations.emplace(uniform, glGetUniformLocation(name, std::string(uniform).c_str())).first;
    }
    return found->second;
}

}  // namespace Engine::Gl
