/*
 * Checks how surfaces look: textures, materials, blending, skins, shadows, haze and glow. The
 * tests set up squares before the fixture's camera, call Draw and compare single pixels through
 * At, often changing one thing and drawing again to see that nothing old is kept. The picture from
 * quartersImage tells up from down and left from right.
 */
#include "DrawingFixture.h"
#include "engine/render/Glow.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Sun.h"

namespace velmora {
namespace {

using SurfaceTest = DrawingFixture;

// Red at the top left, clear at the top right, blue below.
Image quartersImage() {
    Image image(16, 16, {0, 0, 255});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) image.At(x, y) = x < 8 ? Pixel{255, 0, 0} : Pixel{0, 0, 0, 0};
    }
    return image;
}

std::shared_ptr<Texture> quarters() {
    return std::make_shared<Texture>("quarters", quartersImage());
}

TEST_F(SurfaceTest, TexturesStandUprightAndFollowTheirMaterial) {
    const auto texture = quarters();
    AddSquare({0, 0, 1}, Unlit(kWhite), 8);
    MeshRenderer& front = AddSquare(kZero, {.texture = texture, .unlit = true, .blend = Blend::Cutout}, 4);
    Draw();
    EXPECT_THAT(At(-1, 1), Shows(kPureRed));
    EXPECT_THAT(At(1, 1), Shows(kWhite));
    EXPECT_THAT(At(1, -1), Shows(kPureBlue));

    const MaterialPtr shared = front.materials[0];
    // OwnMaterial gives this renderer a material of its own, so the shared one must stay white.
    front.OwnMaterial().textureOffset = {0.5f, 0};
    front.OwnMaterial().textureIsPrint = true;
    front.OwnMaterial().color = kPureGreen;
    EXPECT_EQ(shared->color, kWhite);
    Draw();
    // The point's u is 0.75; the offset makes it 1.25, which wraps to 0.25, the red quarter. As a
    // print, the red is not multiplied by the green below, and that green shows through the clear
    // quarter.
    EXPECT_THAT(At(1, 1), Shows(kPureRed));
    EXPECT_THAT(At(-1, 1), Shows(kPureGreen));

    // The new image differs in size too, so the copy held by OpenGL cannot simply be filled again.
    texture->Edit() = Image(4, 4, {0, 0, 255});
    Draw();
    EXPECT_THAT(At(1, 1), Shows(kPureBlue));
}

// Drawn from OpenGL's copy, a painted texture keeps no pixels of its own, and paints them again only to be read.
TEST_F(SurfaceTest, APaintedTextureLetsItsPixelsGoOnceDrawn) {
    int paintings = 0;
    const auto texture = std::make_shared<const Texture>("painted", [&paintings] {
        ++paintings;
        return quartersImage();
    });
    AddSquare(kZero, {.texture = texture, .unlit = true, .blend = Blend::Cutout}, 4);
    Draw();
    Draw();
    EXPECT_THAT(At(-1, 1), Shows(kPureRed));
    EXPECT_THAT(At(1, -1), Shows(kPureBlue));
    EXPECT_EQ(paintings, 1);
    // Asking for the width must not paint the picture again; only GetImage below does.
    EXPECT_EQ(texture->Width(), 16);

    EXPECT_EQ(texture->GetImage(), quartersImage());
    EXPECT_EQ(paintings, 2);
}

TEST_F(SurfaceTest, MetricTexturesKeepTheirSizeUnderScale) {
    Mesh mesh = Square();
    for (const Vertex& vertex : mesh.vertices) mesh.metricUvs.push_back({{vertex.uv.x, 0, 0}, {0, vertex.uv.y, 0}});
    MeshRenderer& wall = AddSquare(kZero, {.texture = quarters(), .textureScale = Vec2(0.5f), .unlit = true}, 8);
    wall.mesh = std::make_shared<Mesh>(mesh);
    Draw();
    // At 8 m a side and a scale of 0.5 the picture repeats every 2 m, so points 2 m apart show the
    // same quarter. Stretched with the square, it would appear just once.
    for (const float x : {-3.5f, -1.5f, 0.5f, 2.5f}) {
        EXPECT_THAT(At(x, 1.5f), Shows(kPureRed)) << x;
        EXPECT_THAT(At(x, 0.5f), Shows(kPureBlue)) << x;
    }
}

TEST_F(SurfaceTest, MirroredAndTwoSidedFacesAreLitAsFrontsAndOddScalesDoNoHarm) {
    const Material grey{.color = {0.6f, 0.6f, 0.6f}};
    scene.AddObject("sun").Add<Sun>().shadows = false;
    AddSquare({-3, 0, 0}, grey);
    // Mirroring turns the winding round, and the uneven scale would bend normals that are moved
    // like points; the light must still match the plain square's.
    AddSquare({-1, 0, 0}, grey).Owner().SetLocalScale({-1, 1, 3});
    AddSquare({1, 0, 0}, {.color = grey.color, .doubleSided = true}).Owner().SetRotation(Yaw(180));
    AddSquare({3, 0, 0}, grey).Owner().SetRotation(Yaw(180));
    // None of these may be drawn: they stand in front, and the huge ones would turn the screen
    // red.
    for (const float side : {0.f, 1e30f, kInfinity, std::nanf("")}) AddSquare({0, 0, -1}, Unlit(kPureRed), side);
    Draw();

    const Pixel front = At(-3, 0);
    EXPECT_GT(front.g, 150);
    for (const float x : {-1.f, 1.f})
        EXPECT_THAT(At(x, 0), Shows(Color{front.r / 255.f, front.g / 255.f, front.b / 255.f})) << x;
    EXPECT_THAT(At(3, 0), Shows(kBlack));
}

TEST_F(SurfaceTest, SeeThroughThingsBlendFarToNearAndGizmosShowThroughWalls) {
    AddSquare({0, 0, -2}, {.color = kPureRed.WithAlpha(0.5f), .unlit = true, .blend = Blend::Alpha});
    AddSquare({0, 0, -1}, {.color = kPureGreen, .unlit = true, .blend = Blend::Additive});
    AddSquare({2, 0, 3}, {.color = kPureGreen, .unlit = true, .depth = DepthMode::OnTop});
    AddSquare({-2, 0, 0}, {.color = kPureRed, .unlit = true, .depth = DepthMode::Decal});
    AddSquare(kZero, Unlit(kPureBlue), 8);
    Draw();
    // Far to near: blue plus green is (0, 1, 1), and half red over that is (0.5, 0.5, 0.5). In the
    // order they were added, the green would come out at full strength.
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(2, 0), Shows(kPureGreen));
    EXPECT_THAT(At(-2, 0), Shows(kPureRed));
}

TEST_F(SurfaceTest, DistanceSwapsTheMeshThenHidesItAndNewMeshesNeverShowOldOnes) {
    MeshRenderer& thing = AddSquare(kZero, Unlit(kWhite));
    // The camera stands 5 m away, so 4 selects the far mesh, and 6 further down the near one.
    thing.farDistance = 4;
    // Each is freed before the next is made, so they are likely to share an address.
    for (const Color color : {kPureRed, kPureGreen, kPureBlue}) {
        // Must come before the new mesh is made, or the old address could not be used again and
        // the test would lose its point.
        thing.farMesh.reset();
        Mesh mesh = Square();
        for (Vertex& vertex : mesh.vertices) vertex.color = color;
        thing.farMesh = std::make_unique<Mesh>(mesh);
        Draw();
        EXPECT_THAT(At(0, 0), Shows(color));
    }
    thing.farDistance = 6;
    Draw();
    EXPECT_THAT(At(0, 0), Shows(kWhite));
    thing.maxDistance = 4;
    Draw();
    EXPECT_THAT(At(0, 0), Shows(kBlack));
}

TEST_F(SurfaceTest, SkinsFollowTheirBonesAlsoIntoViewAndInAMirror) {
    Mesh mesh = Square();
    mesh.bones = {{"foot", Mat4(1)}, {"head", Mat4(1)}};
    // The first two vertices, the upper edge, follow the head, and the lower two follow the foot.
    mesh.skin = {{{1}}, {{1}}, {{0}}, {{0}}};
    Object& body = scene.AddObject("body", {50, 0, 0});
    Object& foot = body.AddChild("foot");
    Object& head = foot.AddChild("head");
    body.Add<SkinnedMeshRenderer>(std::make_shared<Mesh>(mesh), std::vector<MaterialPtr>{MakeMaterial(Unlit(kPureRed))},
                                  body);
    // Drawn once while out of view, so that bounds kept from this frame would hide the skin in the
    // next.
    Draw();

    foot.SetPosition({2, 0, 0});
    head.SetLocalPosition({0, 3, 0});
    Draw();
    // The upper edge is now at 3.5 and the lower at -0.5, though the body itself still stands at x
    // = 50.
    EXPECT_THAT(At(2, 3), Shows(kPureRed));
    EXPECT_THAT(At(2, -1), Shows(kBlack));

    foot.SetLocalScale({-1, -1, -1});
    // With the scale of -1 this half turn leaves a flip in y alone, so the head comes to y = -3
    // and the winding is reversed.
    foot.SetRotation(Yaw(180));
    Draw();
    EXPECT_THAT(At(2, -3), Shows(kPureRed));
}

TEST_F(SurfaceTest, ShadowsKeepUpWithWhatMovesRestsAndGoes) {
    // The sun throws the shadow of what is 2 m before the wall 2 m to the right. The caster is large enough to be
    // drawn into the farthest map, which leaves out what would cover only a few of its texels.
    Sun& sun = scene.AddObject("sun").Add<Sun>();
    sun.Owner().SetRotation(Yaw(45));
    AddSquare(kZero, {}, 400);
    Object& caster = AddSquare({-2, 2, -2}, {}, 2).Owner();
    const auto shadedRows = [&] {
        Draw();
        std::vector<int> rows;
        for (const int y : {-2, 0, 2}) {
            // Compared with a corner the shadow does not reach, so the wall's own brightness does
            // not matter.
            if (At(0, static_cast<float>(y)).r < At(3, -3).r - 40) rows.push_back(y);
        }
        return rows;
    };
    EXPECT_EQ(shadedRows(), std::vector{2});

    for (const int y : {0, -2}) {
        caster.SetPosition({-2, y, -2});
        EXPECT_EQ(shadedRows(), std::vector{y});
    }
    // A caster long at rest must keep its shadow in each map, also on going back to the first.
    sandbox.RunSeconds(3);
    for (const float focus : {3.f, 25.f, 100.f, 3.f}) {  // through every map
        camera.shadowFocus = focus;
        EXPECT_EQ(shadedRows(), std::vector{-2}) << focus;
    }
    // Light now rises by as much as it goes forward, so the unmoved caster at y = -2 throws its
    // shadow 2 m higher, at 0.
    sun.Owner().LookAt({1, 1, 1});
    EXPECT_EQ(shadedRows(), std::vector{0});
    caster.Destroy();
    EXPECT_THAT(shadedRows(), testing::IsEmpty());
}

TEST_F(SurfaceTest, HazeEndsInTheColourOfTheHorizon) {
    camera.orthographic = false;
    camera.background = Background::Sky;
    Sky& sky =
        scene.AddObject("sky").Add<Sky>(Atmosphere{.zenith = kPureBlue, .horizon = kPureGreen, .hazeDistance = 100});
    AddSquare({0, 0, 120}, {.color = kPureRed}, 40);
    Draw();
    // The square is 125 m from the camera, beyond the haze distance of 100 m, so its red is gone
    // and it matches the sky beside it.
    EXPECT_THAT(At(0, 10, 120), Shows(kPureGreen));
    EXPECT_THAT(At(50, -1, 120), Shows(kPureGreen));
    EXPECT_GT(At(50, 60, 120).b, 150);

    sky.SetEnabled(false);
    Draw();
    EXPECT_GT(At(0, 10, 120).r, 180);
}

TEST_F(SurfaceTest, GlowAndSelectionReachBeyondTheirObjects) {
    Glow& glow = camera.Owner().Add<Glow>();
    AddSquare({-2, 2, 0}, Unlit(kPureRed)).Owner().SetLayer(Layer::Glow);
    AddSquare({2, 2, 0}, Unlit(kPureRed)).Owner().SetLayer(Layer::Glow);
    // Covers the square behind it out to 0.55 m from the middle; the check at 0.6 m would catch
    // glow leaking past the cover.
    AddSquare({2, 2, -1}, Unlit(kBlack), 1.1f);
    AddSquare({0, -2, 0}, Unlit(kPureRed)).Owner().SetLayer(Layer::TransparentFX);
    Draw(Finish::Still);
    EXPECT_GT(At(-1.4f, 2).r, 40);
    EXPECT_THAT(At(2.6f, 2), Shows(kBlack)) << "a hidden thing glows";
    EXPECT_GT(At(0, -2).b, 40);
    // Lies 0.02 m outside the square's edge, so the blue here is an outline and not a tint of the
    // square.
    EXPECT_GT(At(0.52f, -2).b, 100);

    glow.SetEnabled(false);
    Draw();
    EXPECT_THAT(At(-1.4f, 2), Shows(kBlack));
}

}  // namespace
}  // namespace velmora
