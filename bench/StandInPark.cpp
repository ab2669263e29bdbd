/*
 * Builds a fixed scene in the current Scene and moves it round a circle as a function of time
 * alone. The constructor adds the camera, the park and whatever skaters, balls and overlay the
 * load asks for, and keeps pointers to the things that move. Ride then places those from the
 * seconds it is given and carries nothing over from call to call, so the same time gives the same
 * positions. Random numbers come from sources with constant seeds, which keeps one run comparable
 * with the next.
 */
#include "StandInPark.h"

#include <string>

#include "content/kit/MeshBuilder.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

constexpr float kTrackRadius = 45;  // m
// A lap is 2π × 45, about 283 m, and so takes about 28 s.
constexpr float kSpeed = 10;        // m/s
// Garments 0 to 9 use bones 0 to 19; the last five move no vertex but are still posed in Ride.
constexpr int kBones = 25;

TexturePtr slabs() {
    RandomSource random(1);
    Image image(512, 512);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Dark texels along two edges are enough: repeated side by side, the texture shows a
            // whole grid of joints.
            const auto shade = static_cast<std::uint8_t>(x < 3 || y < 3 ? 160 : random.Range(225, 240));
            image.At(x, y) = {shade, shade, shade};
        }
    }
    return std::make_shared<Texture>("slabs", std::move(image));
}

// A ramp with a coping, a ledge and a rail.
std::vector<MeshPtr> jibShapes() {
    MeshBuilder ramp(Mapping::Metres);
    // A quarter of a circle of radius 2.5: v = 0 gives the foot at y 0, z -2, and v = 1 the lip at
    // y 2.5, z 0.5, where the box begins and the coping lies.
    ramp.Surface(1, 32, [](float u, float v) {
        return Vec3(4 * u - 2, 2.5f * (1 - std::cos(v * kPi / 2)), 2.5f * std::sin(v * kPi / 2) - 2);
    });
    ramp.Box({0, 1.25f, 1}, {4, 2.5f, 1});
    ramp.slot = 1;
    ramp.Cylinder({-2, 2.5f, 0.5f}, {2, 2.5f, 0.5f}, 0.06f);

    MeshBuilder ledge(Mapping::Metres);
    ledge.Box({0, 0.5f, 0}, {4, 1, 6});
    ledge.slot = 1;
    for (const float x : {-2.f, 2.f}) ledge.Cylinder({x, 1, -3}, {x, 1, 3}, 0.05f);

    MeshBuilder rail(Mapping::Metres);
    // Slot 0 stays empty, because addPark gives all three shapes the same pair of materials, a
    // bank and then steel.
    rail.slot = 1;
    rail.Cylinder({0, 0.8f, -4}, {0, 0.8f, 4}, 0.05f);
    for (const float z : {-3.5f, 0.f, 3.5f}) rail.Cylinder({0, 0, z}, {0, 0.8f, z}, 0.04f);
    return {ramp.Build(), ledge.Build(), rail.Build()};
}

void addPark(Scene& scene) {
    RandomSource random(2);
    const TexturePtr texture = slabs();
    const auto textured = [&](std::uint32_t rgb, float repeat) {
        return MakeMaterial({.color = Color::Hex(rgb), .texture = texture, .textureScale = Vec2(1 / repeat)});
    };

    MeshBuilder ground(Mapping::Metres);
    ground.Polygon({{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}});
    scene.AddObject("ground").Add<MeshRenderer>(ground.Build(), textured(0xc8c4bc, 4)).castShadows = false;

    MeshBuilder skyline(Mapping::Metres);
    for (int i = 0; i < 200; ++i) {
        const Vec3 place = Yaw(1.8f * static_cast<float>(i)) * kForward * random.Range(720.f, 900.f);
        // Centred at height 0, so half of a box is below the ground: one of 200 m rises 100 m.
        skyline.Box(place, {30, random.Range(40.f, 200.f), 30});
    }
    scene.AddObject("skyline").Add<MeshRenderer>(skyline.Build(), textured(0x9aa8b8, 12)).castShadows = false;

    const std::vector<MeshPtr> shapes = jibShapes();
    const std::vector<MaterialPtr> banks{textured(0xd8b080, 2), textured(0xb0b4b8, 2), textured(0xb86048, 1)};
    const MaterialPtr steel = MakeMaterial({.color = Color::Hex(0x2a6fd0), .gloss = 0.6f});
    for (int i = 0; i < 200; ++i) {
        // Odd jibs stand 51 to 90 m from the centre and even ones 5 to 39 m, which leaves 6 m on
        // either side of the track.
        const float radius = kTrackRadius + (i % 2 ? random.Range(6.f, 45.f) : -random.Range(6.f, 40.f));
        Object& jib = scene.AddObject("jib", Yaw(random.Range(0.f, 360.f)) * kForward * radius);
        jib.SetRotation(Yaw(90 * static_cast<float>(random.Range(0, 4))));
        jib.Add<MeshRenderer>(shapes[i % 3], std::vector{banks[random.Range(0, 3)], steel});
    }
}

// One of a figure's ten garments, hung between two bones.
MeshPtr garment(int index, int segments) {
    MeshBuilder builder;
    builder.skin = [index](Vec3) {
        const auto bone = static_cast<std::uint8_t>(2 * index);
        return SkinWeights{{bone, static_cast<std::uint8_t>(bone + 1)}, {0.6f, 0.4f}};
    };
    // Two columns of five: index 7 hangs on bones 14 and 15, at x 0.12 and 0.25 + 0.32 × 3 = 1.21
    // m up.
    builder.Ellipsoid({index % 2 ? 0.12f : -0.12f, 0.25f + 0.32f * static_cast<float>(index / 2), 0},
                      {0.14f, 0.25f, 0.14f}, segments);
    // The names must match those of the children that addSkater makes.
    for (int bone = 0; bone < kBones; ++bone) builder.Draft().bones.push_back({std::to_string(bone), Mat4(1)});
    return builder.Build();
}

// Arc length over radius is the angle in radians: 45 m along is 1 rad, about 57°.
Vec3 onTrack(float metres, float outwards = 0) {
    return Yaw(Degrees(metres / kTrackRadius)) * kForward * (kTrackRadius + outwards);
}

}  // namespace

StandInPark::StandInPark(StandInLoad load) : camera_(Scene::Current().AddObject("camera")) {
    camera_.Add<Camera>();
    addPark(Scene::Current());
    for (int i = 0; i < load.skaters; ++i) addSkater();
    addBalls(load.balls);
    if (load.hud) addHud();
}

void StandInPark::Ride(float seconds) {
    const float travelled = kSpeed * seconds;
    camera_.SetPosition(onTrack(travelled - 3.5f) + kUp * 1.9f);
    camera_.LookAt(onTrack(travelled) + kUp * 1.2f);

    float lead = 0;
    for (Object* skater : skaters_) {
        // The sine takes `lead` as radians and spreads the skaters up to 3 m to either side: the
        // first is on the track, the second 7 m ahead and 2 m outwards.
        skater->SetPosition(onTrack(travelled + lead, 3 * std::sin(lead)));
        lead += 7;
    }
    for (Object* bone : bones_) bone->SetLocalEulerAngles({3 * std::sin(5 * seconds), 0, 0});

    // Seeded afresh in each call, so that a ball keeps its place relative to the ride; a source
    // that ran on would scatter the balls anew each frame.
    RandomSource random(3);
    for (Object* ball : balls_) {
        const Vec3 place = onTrack(travelled + random.Range(3.f, 30.f), random.Range(-10.f, 10.f));
        ball->SetPosition(place + kUp * random.Range(0.3f, 1.f));
    }
}

// About 6000 triangles from near, and 1400 from afar.
void StandInPark::addSkater() {
    Object& skater = *skaters_.emplace_back(&Scene::Current().AddObject("skater"));
    for (int bone = 0; bone < kBones; ++bone) bones_.push_back(&skater.AddChild(std::to_string(bone)));
    for (int i = 0; i < 10; ++i) {
        // Each garment has its own material and renderer, ten to a skater.
        const MaterialPtr cloth = MakeMaterial({.color = Color::Hex(i < 4 ? 0x304878 : 0xe05038)});
        auto& renderer =
            skater.AddChild("garment").Add<SkinnedMeshRenderer>(garment(i, 26), std::vector{cloth}, skater);
        renderer.farMesh = garment(i, 12);
        renderer.farDistance = 12;
    }
}

void StandInPark::addBalls(int count) {
    MeshBuilder ball;
    ball.Ellipsoid(kZero, Vec3(0.3f), 8);
    // One mesh and one material serve all the balls, so a higher count adds objects but no
    // geometry to build.
    const MeshPtr mesh = ball.Build();
    const MaterialPtr plastic = MakeMaterial({.color = Color::Hex(0xffc020), .gloss = 0.6f});
    for (int i = 0; i < count; ++i)
        balls_.emplace_back(&Scene::Current().AddObject("ball"))->Add<MeshRenderer>(mesh, plastic);
}

// Two sticks, some buttons and lines of glyphs, which cover about a seventh of the screen.
void StandInPark::addHud() {
    Overlay::Current().paint.Add(this, [texture = slabs()](std::vector<OverlayQuad>& quads) {
        const auto add = [&](Vec2 at, float side) {
            OverlayQuad& quad = quads.emplace_back(OverlayQuad{.texture = texture, .clip = {{0, 0}, {1280, 720}}});
            const std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
            for (std::size_t i = 0; i < corners.size(); ++i) {
                // Divided by the 512 texels of slabs(), so that one texel covers one unit of the
                // 1280 by 720 layout whatever the quad's size.
                quad.corners[i] = {at + corners[i] * side, corners[i] * (side / 512), kWhite.WithAlpha(0.5f)};
            }
        };
        for (const float x : {40.f, 1040.f}) add({x, 40}, 200);
        for (int i = 0; i < 6; ++i) add({20 + 90 * i, 630}, 70);
        for (int i = 0; i < 80; ++i) add({800 + 22 * (i % 20), 600 + 26 * (i / 20)}, 18);
    });
}

}  // namespace velmora
