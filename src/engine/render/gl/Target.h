// A picture that OpenGL draws in.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/Gl.h"

namespace velmora {

class Target {
public:
    enum class Depth { Without, With };

    explicit Target(Depth depth, int samples = 0) : depth_(depth), samples_(samples) {}

    // Drawing goes here from now on. What it held is lost if the size is new.
    void Use(PixelSize size);
    void Use() const;
    // Uses it, cleared to nothing.
    void UseCleared(PixelSize size);

    PixelSize Size() const { return size_; }
    // Not for a multisampled target.
    GLuint ColorTexture() const { return texture_; }

    // Resolves or scales the picture to fill the other target, which is then in use.
    void CopyTo(Target& other, PixelSize size) const;
    void CopyToWindow() const;
    // The alpha is premultiplied, as drawn.
    Image Read() const;

private:
    void allocate();
    void copyToBound(PixelSize size) const;

    Depth depth_;
    int samples_;
    PixelSize size_{0};
    GlFramebuffer framebuffer_;
    GlTexture texture_;
    GlRenderbuffer multisampled_;
    GlRenderbuffer depthAndStencil_;
};

}  // namespace velmora
