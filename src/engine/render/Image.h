// A picture in memory, and its file forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// sRGB, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Pixel&) const = default;
};

// Rows run from the top down, as in a picture file.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }

    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }

    // What lies outside this picture comes out black.
    Image Cropped(int left, int top, int width, int height) const;
    // Bilinear. When shrinking, the filter widens so that every source pixel counts.
    Image Resized(int width, int height) const;

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;
    // Reads a PNG or a JPEG. Nothing when the bytes are neither, are damaged, or claim more than 4096 pixels a side.
    static std::optional<Image> Decode(std::string_view bytes);

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace velmora
