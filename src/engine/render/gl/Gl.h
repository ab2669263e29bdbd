// OpenGL ES 3.0, with its objects owned the C++ way.
#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace velmora {

using PixelSize = glm::ivec2;

template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Make(1, &name_); }
    ~GlObject() { Free(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Each shader finds its textures on these units.
enum TextureUnit { kMainUnit, kSecondUnit, kShadowUnit };

inline void BindTexture(TextureUnit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture);
}

// For the bound texture.
inline void SetSampling(GLint shrinking, GLint wrap, GLenum kind = GL_TEXTURE_2D) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Binds the buffer and replaces what it holds.
template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Feeds an attribute with floats from the bound buffer.
inline void FeedAttribute(GLuint attribute, GLint floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), BufferOffset(offset));
}

// Straight alpha in, premultiplied alpha out, so that a picture with a clear background comes out right.
inline void BlendOver() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws only inside the rectangle, rounded to whole pixels. Whoever calls it switches GL_SCISSOR_TEST off again.
inline void ClipTo(const Rect& pixels) {
    const PixelSize min(RoundToInt(pixels.min.x), RoundToInt(pixels.min.y));
    const PixelSize size = glm::max(PixelSize(RoundToInt(pixels.max.x), RoundToInt(pixels.max.y)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace velmora
