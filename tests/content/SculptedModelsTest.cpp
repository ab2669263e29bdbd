/*
 * Checks how sculpted heads, hair, hats and masks fit over each other, and what the model and
 * texture functions return at the edges of their ranges. PokesThrough casts a ray from a point
 * inside the head and measures how far a vertex stands outside the cover. WorstPoke takes the
 * maximum over a mesh, with an optional filter for the vertices that matter, and the fit tests
 * demand a negative result.
 */
#include <gtest/gtest.h>

#include "content/skater/SculptedModels.h"
#include "content/skater/head/Skull.h"

namespace velmora {
namespace {

constexpr Vec3 kInsideHead{0, 1.65f, 0};

// How far `point` stands outside the outermost layer of `cover`, seen from inside the head. Negative when it is
// beneath it, or when the cover isn't there.
float PokesThrough(Vec3 point, const Mesh& cover) {
    const Vec3 way = Normalized(point - kInsideHead);
    float outermost = 0;
    // Just the tinted slot counts as cover; triangles in other slots hide nothing here.
    const auto& indices = cover.slots[skull::kTinted];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return cover.vertices[indices[i + k]].position - kInsideHead; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        // The ray passes through the triangle if it lies on the inner side of the three planes
        // through the centre and each edge. This relies on outward winding, and it also rejects
        // triangles on the far side of the head.
        if (Dot(Cross(a, b), way) < 0 || Dot(Cross(b, c), way) < 0 || Dot(Cross(c, a), way) < 0) continue;
        const Vec3 normal = Cross(b - a, c - a);
        // Distance along the ray to the triangle's plane. With several layers the furthest one
        // hides the point: hits at 0.10 and 0.12 leave a vertex at 0.11 covered by 0.01.
        outermost = std::max(outermost, Dot(normal, a) / Dot(normal, way));
    }
    // A ray that hits nothing gives -1, the same as well hidden, so vertices beyond the cover's
    // edge don't count as poking out.
    return outermost > 0 ? Distance(point, kInsideHead) - outermost : -1;
}

// The worst of `inner`'s points that `counts`.
float WorstPoke(const Mesh& inner, const Mesh& cover, bool (*counts)(Vec3) = nullptr) {
    float worst = -1;
    for (const Vertex& vertex : inner.vertices) {
        if (!counts || counts(vertex.position)) worst = std::max(worst, PokesThrough(vertex.position, cover));
    }
    return worst;
}

TEST(SculptedModels, CoveredHairStaysInsideHats) {
    // The angle is 0 straight ahead along z and 90 towards x, and the rim's height varies with it.
    // Hair below the rim, or less than 1 cm above it, may stick out.
    const auto isAboveRim = [](Vec3 p) {
        return p.y > skull::HeightAt(skull::HatLine(Degrees(std::atan2(p.x, p.z)))) + 0.01f;
    };
    // The closest fit of each kind of crown: round, knitted, blocked and dented.
    for (const int hat : {0, 8, 3, 5}) {
        const MeshPtr cover = HeadModel({.key = "hat", .item = hat}).mesh;
        for (int hair = 0; hair < 24; ++hair) {
            // The 24 numbers are 12 styles for men followed by 12 for women: 15 is the woman's
            // style 3.
            const WearModel model = HeadModel({.key = "hair", .woman = hair >= 12, .item = hair % 12, .covered = true});
            EXPECT_LT(WorstPoke(*model.mesh, *cover, isAboveRim), 0) << "hat " << hat << ", hair " << hair;
        }
    }
}

TEST(SculptedModels, NoScalpShowsThroughHair) {
    // The roles are reversed here: hair is the cover and the head must stay beneath it.
    const MeshPtr head = HeadModel({.key = "face"}).mesh;
    // Leaves out the face: at a height of 1.68 a point at z = 0.08 is forehead and skipped, one at
    // z = -0.08 is the back of the head and counts.
    const auto isScalp = [](Vec3 p) { return p.y > 1.73f || (p.z < -0.04f && p.y > 1.63f); };
    for (int hair = 0; hair < 24; ++hair) {
        const WearModel model = HeadModel({.key = "hair", .woman = hair >= 12, .item = hair % 12});
        EXPECT_LT(WorstPoke(*head, *model.mesh, isScalp), 0) << "hair " << hair;
    }
}

TEST(SculptedModels, MasksClearNosesAndBeards) {
    for (int mask = 0; mask < 4; ++mask) {
        const MeshPtr cover = HeadModel({.key = "maskear", .item = mask}).mesh;
        for (const WearRequest& under : {WearRequest{"face", false, 0}, {"hige", false, 345}, {"hige", false, 678}}) {
            // Without a filter each vertex underneath counts, but those the mask doesn't reach
            // come out as -1.
            EXPECT_LT(WorstPoke(*HeadModel(under).mesh, *cover), 0) << "mask " << mask << " on " << under.item;
        }
    }
}

TEST(SculptedModels, CreaturesAndTheBoardStandOnTheGround) {
    for (const WearModel& model : {CreatureModel(2), CreatureModel(3), CreatureModel(4), BoardModel()}) {
        EXPECT_NEAR(model.mesh->ComputeBounds().min.y, 0, 0.002f);
    }
}

TEST(SculptedModels, WhatDoesNotExistIsNull) {
    // Styles run from 0 to 11, so 12 is the first that doesn't exist.
    EXPECT_FALSE(HeadModel({.key = "hair", .item = 12}).mesh);
    EXPECT_FALSE(HeadModel({.key = "hat", .item = -1}).mesh);
    // An unknown type still yields a hat, unlike an unknown item.
    EXPECT_TRUE(HeadModel({.key = "hat", .type = 99}).mesh);
    // Numbers out of range, with trailing letters or too large for 32 bits must give null instead
    // of being cut down to a deck that exists.
    for (const char* number : {"11", "-1", "", "1x", "99999999999"}) {
        EXPECT_FALSE(SculptedTexture(std::string("Texture/decks/deck_") + number)) << number;
    }
}

}  // namespace
}  // namespace velmora
