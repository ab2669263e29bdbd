/*
 * Draws the scenery and the jibs that act on a skater, each as a draft for JibModel to build. What
 * is seen goes into the look mesh or into details with materials of their own, while the solid
 * mesh holds a simpler shape, or nothing for the warp gate. Triggers and behaviours can't be
 * drawn, so the gate and the trampoline add them in a finish function that runs once the object
 * exists. Those functions capture by value, because the locals they use are gone by then.
 */
#include "content/jibs/Props.h"

#include "content/kit/Noise.h"
#include "content/park/Finishes.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/skater/JumpCol.h"
#include "game/skater/WarpCol.h"

namespace velmora {
namespace {

constexpr Color kDarkSteel = Color::Hex(0x3a4350);

void ring(MeshBuilder& mesh, float radius, float thickness, int segments) {
    std::vector<Vec2> section;
    // Nine points for eight sides: the last repeats the first and closes the section before it is
    // turned about the y axis.
    for (int i = 0; i <= 8; ++i)
        section.push_back(Vec2(radius, 0) + thickness * Vec2(std::cos(kPi * i / 4), std::sin(kPi * i / 4)));
    mesh.Lathe(section, segments);
}

}  // namespace

void AddFoliage(MeshBuilder& mesh, Vec3 center, Vec3 radii, RandomSource& random, int segments) {
    // Vertices before this index belong to earlier shapes and must stay as they are.
    const std::size_t first = mesh.Draft().vertices.size();
    mesh.Ellipsoid(center, radii, segments);

    const auto seed = static_cast<std::uint32_t>(random.Bits());
    const Color sunlit = Lerp(Color::Hex(0x7fbf48), Color::Hex(0x58ad55), random.Value());
    // The vertices are already placed, so the centre must go through the same placement before
    // they are scaled about it.
    const Vec3 middle = TransformPoint(mesh.placement, center);
    for (Vertex& vertex : std::span(mesh.Draft().vertices).subspan(first)) {
        const glm::ivec3 cell = glm::round(vertex.normal * 5.f);
        // The noise is picked by direction, not by index, so vertices that share a normal move
        // together and no seam opens. Rounded x runs from -5 to 5, so steps of 16 in y keep the
        // cells apart.
        const float lump = CellNoise(cell.x + 16 * cell.y, cell.z, seed);
        vertex.position = middle + (vertex.position - middle) * Lerp(0.88f, 1.1f, lump);
        // With a lump of 0.5, the top gets 0.995 of the sunlit colour and the underside 0.095.
        vertex.color = Lerp(Color::Hex(0x2f7043), sunlit, 0.42f + 0.45f * vertex.normal.y + 0.25f * lump);
    }
}

JibDraft Tree() {
    JibDraft jib{.materials = {PlainFinish()}, .isThin = true};
    const Vec2 trunk[] = {{0.62f, 0}, {0.42f, 0.4f}, {0.34f, 1.6f}, {0.3f, 3.6f}, {0.16f, 6.5f}};
    jib.look.color = Color::Hex(0x7a5a3e);
    jib.look.Lathe(trunk, 8);
    // Just the trunk stops a skater; branches and leaves are left out of the solid mesh.
    jib.solid.Cylinder(kZero, kUp * 6.f, 0.38f, 8);

    // A fixed seed gives the same tree each time. The draws follow one another, so an extra one
    // changes the clumps after it.
    RandomSource random(67);
    for (int i = 0; i < 6; ++i) {
        const Vec3 out = Yaw(60 * static_cast<float>(i) + random.Range(-15.f, 15.f)) * kForward;
        const Vec3 clump = out * random.Range(1.9f, 2.4f) + kUp * (i % 2 ? 5.4f : 6.5f);
        jib.look.Cylinder(kUp * (2.8f + 0.25f * static_cast<float>(i)), clump, 0.11f, 5);
        AddFoliage(jib.look, clump, Vec3(1, 0.8f, 1) * random.Range(1.6f, 2.f), random, 10);
    }
    AddFoliage(jib.look, kUp * 7.9f, {2.3f, 2, 2.3f}, random, 12);
    return jib;
}

// The poster faces both ways.
JibDraft Billboard() {
    constexpr Vec2 kPoster(11.4f, 5.7f);
    constexpr float kMiddle = 6.2f;
    JibDraft jib{.materials = {PlainFinish()}};
    jib.look.color = kDarkSteel;
    jib.AddBox(kUp * kMiddle, {kPoster + 0.6f, 0.4f});
    for (const float x : {-3.6f, 3.6f}) {
        // The posts end at 3.1 and the board starts at 3.05, so they overlap by 0.05 and leave no
        // gap.
        jib.AddBox({x, 1.55f, 0}, {0.36f, 3.1f, 0.36f});
        jib.look.Box({x, 0.1f, 0}, {0.9f, 0.2f, 0.9f});
    }

    MeshBuilder poster;
    for (const float yaw : {0.f, 180.f}) {
        poster.placement = Compose(kUp * kMiddle, Yaw(yaw));
        // The board's face is at 0.2 from the middle, so the poster hangs 0.05 in front of it.
        poster.Surface(1, 1, [&](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * kPoster, -0.25f); });
    }
    jib.details = {{poster.Build(), Resources::Load<Material>("Material/adMat")}};
    return jib;
}

JibDraft StreetLamp() {
    JibDraft jib{.materials = {PlainFinish()}, .isThin = true};
    const Vec2 post[] = {{0.19f, 0}, {0.17f, 0.55f}, {0.08f, 0.75f}, {0.06f, 5.2f}, {0, 5.3f}};
    jib.look.color = kDarkSteel;
    jib.look.Lathe(post, 8);
    jib.solid.Cylinder(kZero, kUp * 5.2f, 0.12f, 6);

    for (const float side : {-1.f, 1.f}) {
        // Set again for each side, as the lamp's glass leaves its own colour behind.
        jib.look.color = kDarkSteel;
        jib.look.Tube(std::array{Vec3(0, 4.5f, 0), Vec3(side * 0.35f, 5.1f, 0), Vec3(side * 0.85f, 5.4f, 0),
                                 Vec3(side * 1.3f, 5.45f, 0)},
                      0.04f, 6);
        jib.look.RoundedBox({side * 1.6f, 5.45f, 0}, {0.8f, 0.12f, 0.34f}, 0.06f, 2);
        jib.look.color = Color::Hex(0xfff4cf);
        // Reaches down to 5.3, which is 0.09 below the housing, so the glass shows from the
        // ground.
        jib.look.Ellipsoid({side * 1.62f, 5.39f, 0}, {0.3f, 0.09f, 0.13f}, 8);
    }
    return jib;
}

JibDraft WarpGate() {
    constexpr Vec3 kMiddle(0, 1, 0);
    constexpr Color kGlow = Color::Hex(0xd66bff);
    JibDraft jib{.materials = {MakeMaterial({.name = "warp", .unlit = true})}, .layer = Layer::Glow};
    // Tips the rings from lying flat to standing upright. The outer one reaches 0.93 + 0.07 = 1 m
    // from a middle that is 1 m up, so it just touches the ground.
    jib.look.placement = Compose(kMiddle, Euler(90, 0, 0));
    jib.look.color = kGlow;
    ring(jib.look, 0.93f, 0.07f, 28);
    jib.look.color = Color::Hex(0x6be4ff);
    ring(jib.look, 0.76f, 0.025f, 28);

    MeshBuilder film;
    film.Ellipsoid(kMiddle, {0.9f, 0.9f, 0.12f}, 16);
    jib.details = {
        {film.Build(), MakeMaterial({.color = kGlow.WithAlpha(0.35f), .unlit = true, .blend = Blend::Alpha})}};

    jib.finish = [=](Object& gate) {
        Collider& touch = gate.Add<BoxCollider>(Vec3(2.4f), kMiddle);
        touch.SetTrigger(true);
        touch.SetEnabled(false);

        Object& mouth = gate.AddChild("warpCol", kMiddle);
        mouth.SetLayer(Layer::NoQueries);
        mouth.Add<SphereCollider>(0.9f).SetTrigger(true);
        mouth.Add<WarpCol>();
    };
    return jib;
}

// Low, with a padded slope all round, so that it can be ridden onto.
JibDraft Trampoline() {
    constexpr float kMatRadius = 3.7f;
    constexpr float kMatHeight = 0.34f;
    constexpr Vec2 kRim[] = {{5, 0}, {4.3f, 0.3f}, {4, 0.37f}, {kMatRadius, kMatHeight}};
    JibDraft jib{.materials = {JibFinish(8)}};
    jib.look.Lathe(kRim, 32);
    // This stops at the mat's radius and leaves a hole, which the cloth's collider fills in
    // finish.
    jib.solid.Lathe(kRim, 32);

    MeshBuilder mat;
    // Flat rings that must share their radii with their neighbours; the last one runs to 0 and
    // closes the middle.
    const auto band = [&](float outer, float inner, Color color) {
        mat.color = color;
        mat.Lathe(std::array{Vec2(outer, kMatHeight), Vec2(inner, kMatHeight)}, 32);
    };
    constexpr Color kMesh = Color::Hex(0x23272f), kMark = Color::Hex(0xffc93c);
    band(kMatRadius, 3.45f, kMark);
    band(3.45f, 1.3f, kMesh);
    band(1.3f, 1.1f, kMark);
    band(1.1f, 0, kMesh);
    const MeshPtr matMesh = mat.Build();
    jib.details = {{matMesh, PlainFinish()}};

    jib.finish = [=](Object& trampoline) {
        Object& cloth = trampoline.AddChild("072trampoline");
        cloth.tag = "JibChild";
        cloth.Add<MeshCollider>(matMesh);

        // The trigger is 0.5 high and centred 0.25 above the mat, so it starts exactly on the
        // surface, from 0.34 to 0.84.
        Object& bounce = trampoline.AddChild("colJump", kUp * (kMatHeight + 0.25f));
        bounce.tag = "JibChild";
        bounce.Add<BoxCollider>(Vec3(5.8f, 0.5f, 5.8f)).SetTrigger(true);
        bounce.Add<JumpCol>();
    };
    return jib;
}

}  // namespace velmora
