/*
 * Manages an offscreen picture that is either a texture or, with samples, a multisampled
 * renderbuffer. Storage is made when Use is given a new size, and binding also sets the viewport
 * to match. The copies resolve or scale the colour into another target or the window, while Read
 * brings it back to memory.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Display.h"

namespace velmora {

void Target::Use(PixelSize size) {
    if (size != size_) {
        size_ = size;
        allocate();
    }
    Use();
}

void Target::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Target::UseCleared(PixelSize size) {
    Use(size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Target::allocate() {
    const auto attach = [this](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Multisampled colour goes to a renderbuffer, so the texture gets no storage here and the
    // picture has to be copied out before it can be sampled.
    if (samples_ > 0) {
        attach(multisampled_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        BindTexture(kMainUnit, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    if (depth_ == Depth::With) attach(depthAndStencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Forgetting the size makes the next Use with the same size allocate again, not draw into
        // an incomplete framebuffer.
        const PixelSize refused = std::exchange(size_, PixelSize(0));
        throw DisplayError(fmt::format("OpenGL can't draw a picture of {} x {} pixels", refused.x, refused.y));
    }
}

void Target::CopyTo(Target& other, PixelSize size) const {
    other.Use(size);
    copyToBound(size);
    // copyToBound left this target bound for reading, and this binds the other for both.
    other.Use();
}

void Target::CopyToWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    copyToBound(size_);
}

void Target::copyToBound(PixelSize size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // OpenGL ES resolves samples only between equal rectangles, so a multisampled target must be
    // copied at its own size.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == size_ ? GL_NEAREST : GL_LINEAR);
}

Image Target::Read() const {
    Image image(size_.x, size_.y);
    Use();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    // OpenGL hands over the bottom row first. Of 5 rows, two pairs swap and the middle one stays.
    for (int y = 0; y < size_.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size_.x, &image.At(0, size_.y - 1 - y));
    }
    return image;
}

}  // namespace velmora
