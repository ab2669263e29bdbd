// A picture that can be drawn. It needs no OpenGL: the renderer uploads it when it is first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace velmora {

enum class TextureWrap { Repeat, Clamp };

struct TextureOptions {
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;
};

class Texture {
public:
    Texture(std::string name, Image image, TextureOptions options = {})
        : name_(std::move(name)), image_(std::move(image)), options_(options) {}

    const std::string& Name() const { return name_; }
    const Image& GetImage() const { return image_; }
    const TextureOptions& Options() const { return options_; }

    // For a picture that grows, such as a sheet of glyphs: it is uploaded again before it is next drawn.
    Image& Edit() {
        ++revision_;
        return image_;
    }
    std::uint64_t Revision() const { return revision_; }

private:
    std::string name_;
    Image image_;
    TextureOptions options_;
    std::uint64_t revision_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace velmora
