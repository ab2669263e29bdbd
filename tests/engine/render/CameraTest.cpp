/*
 * Checks how cameras map points to pixels, how they share the screen with overlays, and how they
 * draw into images and windows. The tests place squares before the fixture's camera, draw, and
 * read pixels back through At. The fixture's screen has 16 pixels to the metre.
 */
#include "DrawingFixture.h"
#include "engine/render/Overlay.h"

namespace velmora {
namespace {

using CameraTest = DrawingFixture;

TEST_F(CameraTest, RaysScreenPointsAndPixelsAgree) {
    camera.Owner().SetEulerAngles({10, -15, 5});
    const Vec3 point{-2, 1, 1};
    AddSquare(point, Unlit(kPureRed), 0.4f);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreen(point);
        const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
        // A ray through the point must meet it at the point's own distance from the ray's origin.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.001f);
        EXPECT_GT(onScreen.y, 64);
        EXPECT_LT(camera.WorldToScreen({0, 0, -9}).z, 0);
        Draw();
        EXPECT_THAT(At(point.x, point.y, point.z), Shows(kPureRed));
    }
}

TEST_F(CameraTest, ScreensLieBetweenTheCamerasAndKeepToTheirClip) {
    Camera& front = camera.Owner().AddChild("front").Add<Camera>();
    front.layers = {Layer::Front};
    front.order = -1;
    // Puts this camera's picture above the overlay in spite of its lower order, so the green
    // square shows unmixed, though it stands behind the blue one.
    front.overScreens = true;
    front.background = Background::None;
    EXPECT_EQ(Camera::Main(), &camera);

    AddSquare(kZero, Unlit(kPureBlue), 8);
    AddSquare({0, 0, 1}, Unlit(kPureGreen)).Owner().SetLayer(Layer::Front);
    Overlay::Current().paint.Add(&sandbox, [](std::vector<OverlayQuad>& quads) {
        const auto corner = [](float x, float y) { return OverlayCorner{{x, y}, {}, kPureRed.WithAlpha(0.5f)}; };
        quads.push_back({{corner(0, 0), corner(128, 0), corner(128, 128), corner(0, 128)},
                         nullptr,
                         {{-kInfinity, 0}, {kInfinity, 96}}});
    });
    for (const Finish finish : {Finish::Live, Finish::Still}) {
        Draw(finish);
        EXPECT_THAT(At(0, 0), Shows(kPureGreen));
        EXPECT_THAT(At(0, -3), Shows(Color{0.5f, 0, 0.5f}));
        EXPECT_THAT(At(0, 3), Shows(kPureBlue));
        EXPECT_EQ(At(0, -3).a, 255);
    }
}

TEST_F(CameraTest, ADisabledCameraTakesCutOutPicturesWithCleanEdges) {
    camera.SetEnabled(false);
    AddSquare(kZero, Unlit(kPureRed), 4.5f);  // its edges lie in the middle of pixels
    const Image picture = camera.RenderToImage(32, 16, {.transparent = true, .supersampling = 4});
    ASSERT_EQ(picture.Width(), 32);
    EXPECT_EQ(picture.At(2, 8).a, 0);
    EXPECT_EQ(picture.At(16, 8).a, 255);
    // At 2 pixels to the metre the edge lies 2.25 * 2 = 4.5 pixels from the middle, so pixel 20 is
    // half covered. Its colour must stay full red, not darkened by the empty background.
    EXPECT_NEAR(picture.At(20, 8).a, 128, 2);
    EXPECT_THAT(picture.At(20, 8), Shows(kPureRed));
    EXPECT_THROW(camera.RenderToImage(0, 16), std::invalid_argument);

    Draw();
    EXPECT_THAT(At(0, 0), Shows(kBlack));
}

TEST_F(CameraTest, AWindowNeedsOpenGlAndThenShowsEveryFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // which has no OpenGL
    EXPECT_THROW(Display::Current().OpenWindow("test", 96, 64), DisplayError);
    EXPECT_FALSE(Display::Current().HasWindow());

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Display::Current().OpenWindow("test", 96, 64);
    // Unset again so that the choice of driver does not reach later tests in this process.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(Device::Current().screenWidth, 96);
    int frames = 0;
    Overlay::Current().paint.Add(&sandbox, [&](std::vector<OverlayQuad>&) { ++frames; });
    sandbox.RunFrames(2);
    EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace velmora
