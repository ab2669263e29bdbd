/*
 * Checks how a picture is cut from the screen and encoded: SquareOf picks the square for a kind of
 * picture, and Encode turns a screen into a JPEG of that kind's size. The second test decodes the
 * result and samples its colours, so a wrong crop or a flipped picture shows.
 */
#include <gtest/gtest.h>

#include "game/ui/PictureController.h"

namespace velmora {
namespace {

using Kind = PictureController::Kind;

TEST(PictureController, EachPictureReadsItsSquareOfTheScreen) {
    // On 2340 x 1080 the park's square is as tall as the screen and centred: (2340 - 1080) / 2 =
    // 630. The face takes a fifth of the height, 216, centred both ways: (2340 - 216) / 2 = 1062
    // and (1080 - 216) / 2 = 432. The tall screen gives 1920 - 1080 = 840 as top.
    const struct {
        Kind kind;
        int width, height;
        PictureController::Square square;
    } kCases[] = {
        {Kind::Park, 2340, 1080, {630, 0, 1080}},
        {Kind::Video, 2340, 1080, {630, 0, 1080}},
        {Kind::Face, 2340, 1080, {1062, 432, 216}},
        {Kind::Video, 1440, 1080, {180, 0, 1080}},
        // Taller than wide: the whole width, against the bottom.
        {Kind::Park, 1080, 1920, {0, 840, 1080}},
    };
    for (const auto& [kind, width, height, square] : kCases) {
        const PictureController::Square found = PictureController::SquareOf(kind, width, height);
        EXPECT_EQ(found.left, square.left) << width << " x " << height;
        EXPECT_EQ(found.top, square.top) << width << " x " << height;
        EXPECT_EQ(found.side, square.side) << width << " x " << height;
    }
}

// A screen whose top half is red, its bottom half blue, and whose outer thirds are green.
TEST(PictureController, APictureIsAJpegOfItsSizeAndTheRightWayUp) {
    Image screen(1920, 1080, {0, 0, 255});
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 1920; ++x) screen.At(x, y) = {255, 0, 0};
    // Here the largest square spans columns 420 to 1499, so 419 is the last column left of it and
    // 1501 lies just past its right edge.
    for (int y = 0; y < 1080; ++y)
        for (int x : {0, 100, 300, 419, 1501, 1700, 1919}) screen.At(x, y) = {0, 255, 0};

    for (const auto& [kind, size] : {std::pair{Kind::Park, 512}, {Kind::Face, 128}, {Kind::Video, 256}}) {
        const std::string jpeg = PictureController::Encode(kind, screen);
        ASSERT_TRUE(jpeg.starts_with("\xFF\xD8\xFF"));
        const std::optional<Image> picture = Image::Decode(jpeg);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), size);
        EXPECT_EQ(picture->Height(), size);
        // Sampled an eighth of the side from the top and bottom, well away from the border between
        // red and blue, and compared with limits rather than exact values because JPEG is lossy.
        const Pixel top = picture->At(size / 2, size / 8);
        const Pixel bottom = picture->At(size / 2, size - size / 8);
        EXPECT_GT(top.r, 200) << "red above";
        EXPECT_GT(bottom.b, 200) << "blue below";
        EXPECT_LT(picture->At(2, size / 2).g, 100) << "nothing from beside the square";
    }
}

}  // namespace
}  // namespace velmora
