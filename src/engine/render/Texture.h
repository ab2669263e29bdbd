// A picture that can be drawn. It needs no OpenGL: the renderer uploads it when it is first drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace velmora {

enum class TextureWrap { Repeat, Clamp };

struct TextureOptions {
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;
    // White, and only its alpha matters, as in a sheet of glyphs: OpenGL keeps a quarter as much of it.
    bool isCoverage = false;
};

class Texture {
public:
    Texture(std::string name, Image image, TextureOptions options = {})
        : name_(std::move(name)),
          image_(std::move(image)),
          width_(image_.Width()),
          height_(image_.Height()),
          options_(options) {}
    // A picture painted by code. Once the renderer has its own copy the texture lets its pixels go, and paints them
    // again only if they are wanted once more; most are never read back, and their pixels would lie in memory twice.
    Texture(std::string name, std::function<Image()> paint, TextureOptions options = {})
        : Texture(std::move(name), paint(), options) {
        paint_ = std::move(paint);
    }

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    // The pixels, painted again if they were let go.
    const Image& GetImage() const {
        if (image_.IsEmpty() && paint_) image_ = paint_();
        return image_;
    }
    const TextureOptions& Options() const { return options_; }

    // For the renderer, once it has uploaded the pixels. A texture that can't paint them again keeps them.
    void LetPixelsGo() const {
        if (paint_) image_ = {};
    }

    // For a picture that grows, such as a sheet of glyphs: it is uploaded again before it is next drawn.
    Image& Edit() {
        ++revision_;
        return image_;
    }
    std::uint64_t Revision() const { return revision_; }

private:
    std::string name_;
    mutable Image image_;  // empty once let go
    int width_;
    int height_;
    std::function<Image()> paint_;
    TextureOptions options_;
    std::uint64_t revision_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace velmora
