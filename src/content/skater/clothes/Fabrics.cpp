/*
 * Makes the pictures and materials of cloth. Weaves are brightness functions that shade a white
 * tile, to be dyed later, while prints are painted in their own colours. Tables list them by print
 * number, and the same tables feed both the registered textures and the materials that load them
 * by name. Registration therefore has to come before any materials are made.
 */
#include "content/skater/clothes/Fabrics.h"

#include <span>

#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/skater/clothes/Artwork.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/data/TextTools.h"

namespace velmora {
namespace {

// With the size below, a pixel is about 2 mm of cloth.
constexpr int kTilePixels = 128;
constexpr float kTileSize = 0.25f;  // m

// ---- Weaves: how bright the dye is at each point of the tile ----

using Weave = float (*)(Vec2 uv);

// 1 within `width` of each period's start, of which there are `count`, and 0 between.
float stripe(float at, float count, float width, float offset = 0) {
    // The distance to the nearest start of a period, from 0 to 0.5 periods. For `at` 0.25 and a
    // count of 2 it is 0.5, the middle between two stripes. So a stripe is centred on the start,
    // half its width to each side.
    const float apart = std::abs(glm::fract(at * count - offset + 0.5f) - 0.5f);
    // Half a pixel, in periods, to soften the edges: 0.125 for a count of 32.
    const float blur = count / kTilePixels / 2;
    // The edges are given from high to low, so the result falls as the distance grows.
    return SmoothStep(width / 2 + blur, width / 2 - blur, apart);
}

float jersey(Vec2 uv) {
    return 1 - 0.03f * SmoothNoise(uv, {32, 64});
}
float denim(Vec2 uv) {
    // Adding x and y makes the twill's diagonal. The count is whole, so the lines still meet
    // across the tile's edges, as with the other stripes here.
    return 1 - 0.08f * SmoothNoise(uv, {64, 12}) - 0.05f * SmoothNoise(uv, {4, 3}, 1) -
           0.05f * stripe(uv.x + uv.y, 32, 0.5f);
}
float tartan(Vec2 uv) {
    const auto threads = [](float at) {
        // A broad dark band with a thin lighter line in its middle, and a thin dark line halfway
        // to the next band. Both directions add up, so where two bands cross the brightness falls
        // to 0.5.
        return 0.25f * stripe(at, 2, 0.42f) + 0.16f * stripe(at, 2, 0.06f, 0.5f) - 0.17f * stripe(at, 2, 0.06f);
    };
    return 1 - threads(uv.x) - threads(uv.y);
}
float buffalo(Vec2 uv) {
    // Gives three tones: 1, 0.63 under one stripe and 0.26 where two cross.
    return 1 - 0.37f * stripe(uv.x, 3, 0.5f) - 0.37f * stripe(uv.y, 3, 0.5f);
}
float gingham(Vec2 uv) {
    return 1 - 0.18f * stripe(uv.x, 8, 0.5f) - 0.18f * stripe(uv.y, 8, 0.5f);
}
float awning(Vec2 uv) {
    return 1 - 0.4f * stripe(uv.x, 4, 0.36f) - 0.25f * stripe(uv.x, 4, 0.08f, 0.5f);
}
float hoops(Vec2 uv) {
    return 1 - 0.45f * stripe(uv.y, 3, 0.42f);
}
float pinstripe(Vec2 uv) {
    return 0.74f + 0.26f * stripe(uv.x, 10, 0.14f);
}
float corduroy(Vec2 uv) {
    return 1 - 0.2f * stripe(uv.x, 24, 0.4f) - 0.06f * SmoothNoise(uv, {4, 4});
}
float acidWash(Vec2 uv) {
    return 0.68f + 0.32f * SmoothStep(0.3f, 0.65f, FractalNoise(uv, {6, 6}, 4, 3));
}
float tieDye(Vec2 uv) {
    return 0.81f + 0.19f * std::sin(2 * kPi * (2 * uv.y + 1.5f * FractalNoise(uv, {5, 2}, 3, 5)));
}
float checkers(Vec2 uv) {
    // The difference is 1 where just one of the stripes is present and 0 where both or neither
    // are, which makes squares instead of a grid.
    return 1 - 0.62f * std::abs(stripe(uv.x, 3, 0.5f) - stripe(uv.y, 3, 0.5f));
}
float zigzag(Vec2 uv) {
    // The shift swings between 0 and 1/6 of the tile, half the distance between stripes.
    return 1 - 0.42f * stripe(uv.y + std::abs(glm::fract(uv.x * 3) - 0.5f) / 3, 3, 0.45f);
}
float blotch(Vec2 uv, std::uint32_t seed) {
    // The narrow step from 0.54 to 0.57 turns smooth noise into patches with crisp edges. Other
    // seeds give other patches.
    return SmoothStep(0.54f, 0.57f, FractalNoise(uv, {4, 5}, 2, seed));
}
float camouflage(Vec2 uv) {
    // The second blotch covers the first: 0.76 under the first alone, and 0.5 wherever the second
    // lies.
    return Lerp(1 - 0.24f * blotch(uv, 1), 0.5f, blotch(uv, 2));
}

// The weave is a template argument so that each instance is a plain function without arguments, as
// the tables of Fabric need.
template <Weave weave>
Image woven() {
    return ShadeImage(kTilePixels, kTilePixels, [](Vec2 uv) { return kWhite.Shaded(weave(uv)); });
}

// ---- Prints, which keep their own colours ----

// Scatters a motif over a tile, one in each of `across` x `across` cells, carrying it over the edges.
Image scattered(int across, const std::function<void(Painter&, int index)>& motif) {
    Painter p(2 * kTilePixels, 2 * kTilePixels);
    // A fixed seed, so that a print comes out the same every time.
    RandomSource random(7);
    for (int i = 0; i < across * across; ++i) {
        // `i / across` is meant to be a whole number, the row. Odd rows shift by half a cell.
        const Vec2 cell(static_cast<float>(i % across) + 0.5f * static_cast<float>(i / across % 2), i / across);
        const Vec2 jitter{random.Range(0.f, 0.3f), random.Range(0.f, 0.3f)};
        const Vec2 at = glm::fract((cell + jitter) / static_cast<float>(across));
        const float turn = random.Range(0.f, 360.f);
        // Copies go one tile over, towards the far side. A motif at (0.1, 0.9) is repeated at
        // (1.1, 0.9), (0.1, -0.1) and (1.1, -0.1), so what one edge cuts off appears at the
        // opposite one. This holds for motifs that reach less than half a tile from their centre.
        const Vec2 wrap(at.x < 0.5f ? 1 : -1, at.y < 0.5f ? 1 : -1);
        for (const Vec2& copy : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            // The motif runs four times for each index, so it has to draw the same thing each time
            // or the edges will not match.
            p.Within(at + copy * wrap, turn, {1, 1}, [&] { motif(p, i); });
        }
    }
    return p.Finish();
}

Image hibiscus() {
    return scattered(2, [](Painter& p, int index) {
        p.Ink(Color::Hex(0x2a8a62));
        // Leaves come first, so that the petals and the heart cover their inner ends.
        for (const float turn : {0.f, 140.f, 205.f})
            p.Within({}, turn, {1, 1}, [&] { p.Ellipse({0.16f, 0}, {0.1f, 0.04f}); });
        p.Ink(Color::Hex(index % 3 ? 0xfff4e0 : 0xff7a66));
        for (float turn = 0; turn < 360; turn += 72)
            p.Within({}, turn, {1, 1}, [&] { p.Ellipse({0.07f, 0}, {0.06f, 0.045f}); });
        p.Ink(Color::Hex(0xf6c030)).Disc({}, 0.028f);
    });
}

Image confetti() {
    constexpr std::uint32_t kInks[]{0xff5a8a, 0xffd23a, 0x2ad0d8, 0xffffff, 0x20202a};
    return scattered(4, [&](Painter& p, int index) {
        // Five inks and three shapes go through 15 pairs before one repeats.
        p.Ink(Color::Hex(kInks[index % 5]));
        if (index % 3 == 0) p.Polygon({{-0.06f, 0.04f}, {0, -0.065f}, {0.06f, 0.04f}});
        if (index % 3 == 1) p.Line({{-0.075f, 0.02f}, {-0.025f, -0.02f}, {0.025f, 0.02f}, {0.075f, -0.02f}}, 0.024f);
        if (index % 3 == 2) p.Ring({}, 0.04f, 0.022f);
    });
}

Image woodland() {
    return ShadeImage(kTilePixels, kTilePixels, [](Vec2 uv) {
        // The blotch is the alpha here, so the tile is clear where none of the three patches
        // falls. Later patches cover earlier ones.
        Color ink = Color::Hex(0xb4a474, blotch(uv, 4));
        ink = Lerp(ink, Color::Hex(0x55623a), blotch(uv, 5));
        return Lerp(ink, Color::Hex(0x2c2a22), blotch(uv, 9));
    });
}

Image paintSplashes() {
    constexpr std::uint32_t kInks[]{0xffffff, 0xff5a4a, 0xffd23a, 0xffffff, 0x38c8e8};
    return scattered(3, [&](Painter& p, int index) {
        // Seeded by the index, so that the copies of a splash over the tile's edges are identical.
        RandomSource random(index);
        p.Ink(Color::Hex(kInks[index % 5]));
        for (float radius = 0.042f; radius > 0.005f; radius *= 0.8f) {
            // Ten drops, from 0.042 down to under 0.006. The smaller the drop, the further it may
            // fly, mostly to one side, which gives the splash its tail.
            const Vec2 flung{random.Range(-1.f, 3.6f), random.Range(-1.2f, 1.2f)};
            p.Disc(flung * (0.045f - radius), radius);
        }
    });
}

// ---- The tables, by print ----

struct Fabric {
    Image (*paint)();
    bool isPrint = false;
};

// The position in a table is the number in the texture's name, so reordering or inserting changes
// what existing numbers show.
constexpr Fabric kShirts[]{{woven<jersey>},  {woven<tartan>},  {woven<awning>},  {hibiscus, true},
                           {confetti, true}, {woven<buffalo>}, {woven<gingham>}, {woven<hoops>}};
constexpr Fabric kPants[]{{woven<denim>},  {woven<jersey>},  {woven<acidWash>},  {woven<corduroy>},
                          {woven<tartan>}, {woodland, true}, {woven<pinstripe>}, {paintSplashes, true}};
constexpr Fabric kJackets[]{{woven<jersey>}, {woven<camouflage>}, {woven<checkers>}, {woven<zigzag>}, {woven<tieDye>}};

// The textures `prefix` + a number from `first` to `last`.
void addNumbered(const std::string& prefix, int first, int last, TextureWrap wrap, std::function<Image(int)> paint) {
    Resources::AddFamily<const Texture>(prefix, [=](std::string_view rest) -> TexturePtr {
        const std::optional<int> number = ParseInt(rest);
        // Text that is not a number, or a number out of range, gives null. The painters index
        // their tables without a check of their own and rely on this.
        if (!number || *number < first || *number > last) return nullptr;
        // What follows the last slash: "Texture/inr/logo_" with "3" becomes "logo_3".
        const std::string name = prefix.substr(prefix.rfind('/') + 1).append(rest);
        return std::make_shared<Texture>(
            name, [paint, number = *number] { return paint(number); }, TextureOptions{wrap});
    });
}

void addFabrics(const std::string& prefix, std::span<const Fabric> fabrics) {
    // The span is copied but its table is not, so a table has to be a constant that lives as long
    // as the program, like those above.
    addNumbered(prefix, 0, static_cast<int>(fabrics.size()) - 1, TextureWrap::Repeat,
                [fabrics](int number) { return fabrics[number].paint(); });
}

Material clothOf(const std::string& texture, bool isPrint = false) {
    // The texture scale repeats the tile four times for each unit of the cloth's coordinates.
    return {.name = "cloth",
            .texture = Resources::Load<const Texture>(texture),
            .textureScale = Vec2(1 / kTileSize),
            .textureIsPrint = isPrint};
}

std::vector<MaterialPtr> materialsOf(const std::string& prefix, std::span<const Fabric> fabrics) {
    std::vector<MaterialPtr> materials;
    for (const Fabric& fabric : fabrics) {
        // The count before the push is the fabric's own number, which matches the names from
        // addFabrics.
        materials.push_back(MakeMaterial(clothOf(prefix + std::to_string(materials.size()), fabric.isPrint)));
    }
    return materials;
}

}  // namespace

void RegisterFabrics() {
    addFabrics("Texture/inr/shirt_", kShirts);
    addFabrics("Texture/pants/pants_", kPants);
    addFabrics("Texture/out/out_mtp_", kJackets);
    // Numbers 0 to 3 are the same plain jersey, and 4 is tie-dyed.
    addNumbered("Texture/inr/tshirts_", 0, 4, TextureWrap::Repeat,
                [](int number) { return number == 4 ? woven<tieDye>() : woven<jersey>(); });
    addNumbered("Texture/inr/logo_", 0, 8, TextureWrap::Clamp, PaintLogo);
    addNumbered("Texture/tattoo/tattoo_", 1, 4, TextureWrap::Clamp, PaintTattoo);
}

std::vector<MaterialPtr> ClothMaterials(const WearRequest& request) {
    const bool isOuter = request.key == "out";
    // Denim borrows the first pants texture, also for one of the jackets.
    const bool isDenim = (request.key == "pants" && request.item <= 5) || (isOuter && request.item == 7);
    const bool isNylon = isOuter && (request.item == 4 || request.item == 6 || request.item == 9);

    // Shoes go without a weave, and the rest get denim or jersey.
    Material dyed =
        request.key == "shoes" ? Material{} : clothOf(isDenim ? "Texture/pants/pants_0" : "Texture/inr/tshirts_0");
    dyed.gloss = isNylon ? 0.25f : 0;
    // A hood shows its inside, so its cloth must be drawn from both sides.
    dyed.doubleSided = request.hood;
    // Keep this order, as what is sewn picks its material by slot. The logo starts as the blank
    // picture, and as a cutout it shows nothing.
    return {
        MakeMaterial(dyed),
        MakeMaterial(
            {.name = "logo", .texture = Resources::Load<const Texture>("Texture/inr/logo_0"), .blend = Blend::Cutout}),
        MakeMaterial({.name = "trim"})};
}

std::vector<MaterialPtr> ShirtMaterials() {
    return materialsOf("Texture/inr/shirt_", kShirts);
}

std::vector<MaterialPtr> PantsMaterials() {
    return materialsOf("Texture/pants/pants_", kPants);
}

}  // namespace velmora
