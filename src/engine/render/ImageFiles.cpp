// PNG and JPEG.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "engine/render/Image.h"

namespace velmora {
namespace {

constexpr unsigned kLargestSide = 4096;  // pixels; pictures come from strangers, and a header costs them nothing

// Carries libjpeg's message out as an exception. Decoding turns it into no picture; from
// EncodeJpeg it reaches the caller.
struct JpegError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The library would exit the process on an error, and would fill a cut-off picture with grey after a mere warning.
struct StrictJpegErrors : jpeg_error_mgr {
    StrictJpegErrors() {
        // Fills in all the handlers, so the two replacements must come after it.
        jpeg_std_error(this);
        error_exit = fail;
        emit_message = [](j_common_ptr codec, int level) {
            // Level -1 is a warning of damaged data; levels from 0 up are mere trace messages and
            // are dropped.
            if (level < 0) fail(codec);
        };
    }

    // Libjpeg goes on as if error_exit never returned, so this has to leave by throwing.
    [[noreturn]] static void fail(j_common_ptr codec) {
        char message[JMSG_LENGTH_MAX];
        codec->err->format_message(codec, message);
        throw JpegError(message);
    }
};

// Ties a libjpeg codec to its error handler and frees it on every way out, exceptions included.
template <class Codec>
struct Jpeg : Codec {
    // The codec starts zeroed, so that destroying it is harmless even if its creation fails. The
    // handler is set before creation, which may already report errors.
    Jpeg() : Codec() { this->err = &errors; }
    ~Jpeg() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<Codec*>(this))); }

    StrictJpegErrors errors;
};

// The codec is destroyed before the handler below runs. Only JpegError becomes an empty result; a
// failed allocation, say, passes through.
std::optional<Image> decodeJpeg(std::string_view bytes) try {
    Jpeg<jpeg_decompress_struct> jpeg;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // The header alone gives the size, so an oversized picture is refused before memory is taken
    // for its pixels.
    if (jpeg.image_width > kLargestSide || jpeg.image_height > kLargestSide) return std::nullopt;

    // Four bytes a pixel, with alpha at 255, match Pixel's layout, so rows are decoded straight
    // into the image.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    Image image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&image.At(0, y));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return image;
} catch (const JpegError&) {
    return std::nullopt;
}

// Libpng wants a zeroed struct with its version set, and the destructor frees what a read that
// stopped halfway still holds, as when the size is refused.
struct Png : png_image {
    Png() : png_image() { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
};

std::optional<Image> decodePng(std::string_view bytes) {
    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (png.width > kLargestSide || png.height > kLargestSide) return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A stride of 0 means rows without gaps, top row first, just as Image stores them.
    if (!png_image_finish_read(&png, nullptr, image.Data(), 0, nullptr)) return std::nullopt;
    return image;
}

}  // namespace

std::string Image::EncodePng() const {
    Png png;
    png.width = width_;
    png.height = height_;
    png.format = PNG_FORMAT_RGBA;

    // An upper bound to allocate by; writing then sets the real size, to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, Data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string Image::EncodeJpeg(int quality) const {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Watches the variable, not its present value, because libjpeg allocates the buffer later and
    // may move it as it grows.
    const std::unique_ptr<unsigned char*, void (*)(unsigned char**)> owner(&buffer, [](auto** b) { std::free(*b); });

    Jpeg<jpeg_compress_struct> jpeg;
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width_;
    jpeg.image_height = height_;
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte is skipped, as JPEG has no alpha: a fully transparent pixel comes out in its
    // stored colour.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space already set, and must precede the quality, which it would
    // otherwise reset.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < height_; ++y) {
        // The library's rows aren't const, but compressing only reads them.
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<Pixel*>(&At(0, y)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // Writes out what is still held back and sets buffer and size, which are not to be read
    // before.
    jpeg_finish_compress(&jpeg);
    return {reinterpret_cast<const char*>(buffer), size};
}

// The leading bytes alone choose the decoder, so a file's name or claimed type plays no part.
std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (bytes.starts_with("\xff\xd8")) return decodeJpeg(bytes);
    return std::nullopt;
}

}  // namespace velmora
