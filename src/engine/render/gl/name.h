#pragma once

#include <GLES3/gl3.h>

/// The wrappers round OpenGL. Only the sources of the render module include this folder.
namespace Engine::Gl {

/// Owns one GL object.
template <void (*GENERATE)(GLsizei, GLuint*), void (*DELETE)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { GENERATE(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { DELETE(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace Engine::Gl
