/*
 * Checks that images survive encoding, that bad files are refused, and that resizing and cropping
 * give the right pixels. Most checks use redOverBlue, whose halves show at once whether rows are
 * in order.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace velmora {
namespace {

constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kBlue{0, 0, 255};

Image redOverBlue(int side) {
    Image image(side, side, kBlue);
    std::fill_n(image.Data(), side * side / 2, kRed);
    return image;
}

TEST(Image, PngIsExactAndJpegIsClose) {
    Image image = redOverBlue(64);
    const Image jpeg = Image::Decode(image.EncodeJpeg()).value();
    EXPECT_NEAR(jpeg.At(10, 5).r, 255, 4);
    EXPECT_NEAR(jpeg.At(10, 60).b, 255, 4);
    EXPECT_EQ(jpeg.At(10, 60).a, 255);

    // Almost clear, so the PNG must keep colour that hardly shows.
    image.At(3, 4) = {1, 2, 3, 4};
    EXPECT_EQ(Image::Decode(image.EncodePng()), image);
}

TEST(Image, DamagedAndOversizedFilesAreRefused) {
    const Image image = redOverBlue(64);
    const Image tooWide(4097, 1);
    const std::string png = image.EncodePng();
    const std::string jpeg = image.EncodeJpeg();
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), jpeg.substr(0, 30),
          jpeg.substr(0, jpeg.size() - 40), tooWide.EncodePng(), tooWide.EncodeJpeg()}) {
        EXPECT_FALSE(Image::Decode(bytes)) << bytes.size();
    }
}

TEST(Image, ResizingBlendsAndCroppingPads) {
    const Image grown = redOverBlue(2).Resized(4, 4);
    EXPECT_EQ(grown.At(0, 0), kRed);
    // The centre of row 1 falls a quarter of the way from red to blue: 255 * 0.75 = 191 and 255 *
    // 0.25 = 64.
    EXPECT_EQ(grown.At(0, 1), (Pixel{191, 0, 64}));

    Image stripes(64, 1);
    for (int x = 0; x < 64; x += 8) stripes.At(x, 0) = kRed;
    // Each new pixel covers eight old ones, one of them red: 255 / 8 = 32.
    EXPECT_NEAR(stripes.Resized(8, 1).At(4, 0).r, 32, 1) << "thin lines must not slip between the samples";

    const Image cropped = redOverBlue(4).Cropped(-1, 1, 2, 2);
    EXPECT_EQ(cropped.At(0, 0), Pixel{});
    // Column 1 of the crop is column 0 of the image, and row 0 is its row 1, still red.
    EXPECT_EQ(cropped.At(1, 0), kRed);
    EXPECT_EQ(cropped.At(1, 1), kBlue);
}

}  // namespace
}  // namespace velmora
