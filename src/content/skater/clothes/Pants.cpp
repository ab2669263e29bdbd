// Trousers, shorts and socks.
#include "content/skater/clothes/Clothes.h"

namespace velmora {
namespace {

// One bit each, so that a row of kPants can combine several with | and sewLeg can test them one at
// a time.
enum Feature : unsigned {
    kFivePocket = 1 << 0,  // with a yoke, a fly and a belt
    kCargo = 1 << 1,
    kDrawstring = 1 << 2,
    kTurnUp = 1 << 3,
    kCuffed = 1 << 4,
    kStripes = 1 << 5,
    kKneePatch = 1 << 6,
};

// Rows of kPants are picked by the item number of the request, so their order is part of the
// meaning.
struct Pants {
    float hem;    // the row of the leg
    // Becomes the least radius at the knee, with 0.007 added for each size step: 0.077 grows to
    // 0.084 one size up.
    float knee;   // radius, in medium
    // Changes by 0.006 for each step up, but by at most one step down, and not at all downwards if
    // below 0.055: one size down, 0.066 becomes 0.060 while 0.050 stays.
    float ankle;  // likewise
    float folds;
    unsigned features;
};

// clang-format off
constexpr Pants kPants[]{
    { 3.0f, 0.081f, 0.081f, 0.004f, kDrawstring | kStripes},     // gym shorts
    { 5.0f, 0.083f, 0.083f, 0.005f, kFivePocket | kCargo},       // cargo shorts
    { 8.4f, 0.073f, 0.065f, 0.005f, kFivePocket | kTurnUp},      // cropped chinos
    {11.4f, 0.052f, 0.050f, 0.004f, kFivePocket},                // slim jeans
    {12.0f, 0.077f, 0.066f, 0.008f, kFivePocket},                // straight jeans
    {12.0f, 0.084f, 0.073f, 0.009f, kFivePocket | kCargo | kKneePatch},  // work trousers
    {11.0f, 0.076f, 0.052f, 0.008f, kDrawstring | kCuffed},      // joggers
    {12.0f, 0.076f, 0.076f, 0.005f, kDrawstring | kStripes},     // track pants
};
// clang-format on

constexpr float kBandFoot = 2.35f;
constexpr Color kCord = Color::Hex(0xf0ece2);
constexpr Color kLeather = Color::Hex(0x4a3022);
constexpr Color kSteel = Color::Hex(0xc8c8c4);

void sewFivePocket(Tailor& t) {
    t.Seam(Zone::Torso, {{2.3f, kBandFoot}, {2.7f, 1.7f}, {3.6f, 1.35f}, {6, 1.25f}});
    t.Seam(Zone::Torso, {{6, 2.15f}, {torso::kSpine, 1.8f}});
    t.Pocket(Zone::Torso, {8.7f, 0.1f}, {11.1f, 1.6f}, 0.002f, 0.95f);
    // The fly belongs to one side only, so the left half skips it. It runs down beside the middle
    // and curves in to meet it at row 0.25.
    if (!t.IsLeft()) t.Seam(Zone::Torso, {{0.65f, kBandFoot}, {0.65f, 0.7f}, {0, 0.25f}});

    t.Near([&] {
        for (const float column : {1.8f, 6.f, 10.5f}) {
            t.Ribbon(Zone::Torso, {{column, kBandFoot}, {column, torso::kWaist}}, 0.012f, 0.0045f, 0.92f);
        }
        // Ink applies to what is sewn after it, so the loops above keep the cloth's own look, the
        // belt is leather and the buckle steel.
        t.Ink(cloth::kTrim, kLeather);
        t.Band(Zone::Torso, kBandFoot + 0.08f, torso::kWaist - 0.1f, 0.003f);
        t.Ink(cloth::kTrim, kSteel);
        t.Piece(Zone::Torso, {0, kBandFoot + 0.03f}, {0.5f, torso::kWaist - 0.05f}, 0.0045f);
    });
}

void sewDrawstring(Tailor& t) {
    t.Seam(Zone::Torso, {{4, kBandFoot}, {5.8f, 0.6f}});
    t.Near([&] {
        t.Band(Zone::Torso, kBandFoot, torso::kWaist, 0.002f, 0.86f);
        t.Ink(cloth::kTrim, kCord);
        // Torso rows count upwards, so the left cord, which ends at 1.1, hangs lower than the
        // right one at 1.35.
        t.Ribbon(Zone::Torso, {{0.1f, 2.7f}, {0.45f, 2}, {0.35f, t.IsLeft() ? 1.1f : 1.35f}}, 0.006f, 0.004f);
    });
}

// Cloth wears paler down the front and back of the thigh.
void fade(Vertex& vertex) {
    // The square makes front and back count alike and leaves the sides at 0.
    const float worn = vertex.normal.z * vertex.normal.z * Bump(vertex.position.y - 0.64f, 0.3f);
    // At a height of 0.865 the factor is 1, so the leg meets the unfaded torso without an edge.
    // Below 0.78 the sides drop to 0.87.
    vertex.color = vertex.color.Shaded(Lerp(1.f, 0.87f + 0.13f * worn, SmoothStep(0.865f, 0.78f, vertex.position.y)));
}

void sewLeg(Tailor& t, const Pants& pants) {
    const auto has = [&](Feature feature) { return (pants.features & feature) != 0; };
    const float hem = pants.hem;
    // The height of the hem's finish in leg rows. The main band stops short by this much, so the
    // two don't overlap.
    const float cuff = has(kCuffed) ? 1 : has(kTurnUp) ? 0.55f : 0;

    t.Band(Zone::Leg, 0, hem - cuff);
    if (cuff > 0) t.Band(Zone::Leg, hem - cuff, hem, 0, 0.84f);
    t.Hem(Zone::Leg, hem, -0.3f);
    if (has(kTurnUp)) {
        t.Near([&] {
            // The four steps go out, down and back in. For a hem at 8.4 they lie at rows 7.85,
            // 7.85, 8.4 and 8.4, standing off 0, 0.006, 0.006 and 0, with dark inner edges.
            t.Panel(t.Columns(Zone::Leg, 0, leg::kRound), {0, 1, 2, 3}, [&](float column, float step) {
                const bool isFold = step == 1 || step == 2;
                return Stitch{{Zone::Leg, column, step < 2 ? hem - cuff : hem}, isFold ? 0.006f : 0, isFold ? 1 : 0.6f};
            });
        });
    } else if (cuff == 0) {
        t.Seam(Zone::Leg, {{0, hem - 0.3f}, {leg::kRound, hem - 0.3f}});
    }

    t.Crease(Zone::Leg, {0.3f, 0.35f}, {3.6f, 0.1f});
    t.Crease(Zone::Leg, {0.4f, 0.8f}, {3.2f, 0.75f});
    t.Crease(Zone::Leg, {11.8f, 0.5f}, {8.6f, 0.9f});
    // Knee creases reach row 6.4, so shorts that end above them must not get any.
    if (hem > 8) {
        t.Crease(Zone::Leg, {8, 4.2f}, {11.5f, 4.6f});
        t.Crease(Zone::Leg, {7.5f, 5.3f}, {11, 5.1f});
        t.Crease(Zone::Leg, {2.5f, 5.5f}, {5.6f, 6.4f});
    }
    if (hem > 10) t.Crease(Zone::Leg, {1, 9.2f}, {5, 8.4f});

    if (has(kCargo)) {
        t.Pocket(Zone::Leg, {4.2f, 1.75f}, {7.6f, 3.2f}, 0.011f);
        // The flap overlaps the top of the pocket and stands further out, 0.015 against 0.011,
        // with the button at 0.016.
        t.Pocket(Zone::Leg, {4.1f, 1.6f}, {7.7f, 2.05f}, 0.015f, 0.9f);
        t.Button({Zone::Leg, 5.9f, 1.88f}, 0.007f, kLeather, 0.016f);
    }
    if (has(kKneePatch)) t.Pocket(Zone::Leg, {0.5f, 3}, {3.8f, 6}, 0.003f, 0.9f);
    if (has(kStripes)) {
        t.Within(Mat4(1), [&] {
            t.Ink(cloth::kTrim, kCord);
            // Two stripes, 0.6 of a column wide, lie evenly about the outside at column 6 and take
            // the place of the side seam.
            for (const float column : {5.25f, 6.15f}) {
                t.Piece(Zone::Leg, {column, 0}, {column + 0.6f, hem}, 0.0035f);
                t.Piece(Zone::Torso, {column, 0}, {column + 0.6f, kBandFoot}, 0.002f);
            }
        });
    } else {
        t.Seam(Zone::Leg, {{leg::kOutside, 0}, {leg::kOutside, hem - cuff}});
    }
}

struct Socks {
    float top;  // the row of the leg
    int rings;
    float slouch;
};

// Leg rows count downwards, so a smaller top is a taller sock: 10.3 ends near the ankle, 5.6 just
// below the knee.
constexpr Socks kSocks[]{{10.3f, 0, 0}, {8.5f, 0, 0.005f}, {7.6f, 2, 0}, {5.6f, 3, 0}};

}  // namespace

Coverage SewPants(Tailor& t, const WearRequest& request) {
    // A copy, because the hem is changed below. The item must be a valid index into the table, as
    // nothing checks it here.
    Pants pants = kPants[request.item];
    const float size = SizeStep(request);
    // Only short legs get longer with size: a hem of 3.0 becomes 3.45 one step up. Full-length
    // hems stay put, since the leg's net ends at row 12.
    if (pants.hem < 10) pants.hem += 0.45f * size;

    // The seat is as snug in every size, so that any top goes over it.
    t.Cut({.chest = 0.004f,
           .hips = 0.0055f,
           .limb = 0.009f + 0.002f * size,
           .middle = pants.knee + 0.007f * size,
           .end = pants.ankle + 0.006f * std::max(size, pants.ankle < 0.055f ? 0.f : -1.f),
           .gathered = (pants.features & kCuffed) != 0,
           .folds = pants.folds,
           .plainTorso = true});
    t.BothSides([&] {
        t.Band(Zone::Torso, 0, torso::kWaist);
        t.Hem(Zone::Torso, torso::kWaist, 0);
        // The fade touches only what sewLeg sews. Stripe pieces on the torso start at its lowest
        // row, where the fade has no effect.
        t.Retouch([&] { sewLeg(t, pants); }, fade);
        if (pants.features & kFivePocket) sewFivePocket(t);
        if (pants.features & kDrawstring) sewDrawstring(t);
    });
    // This seam lies on the middle line, so it is sewn once, outside BothSides.
    t.Seam(Zone::Torso, {{torso::kSpine, 0}, {torso::kSpine, kBandFoot}});

    // Takes the hem after sizing, by value, since `pants` is gone when the function returns.
    // Coverage ends 0.3 of a row above the hem, so what is underneath continues a little way
    // inside the leg.
    return {Tier::Pants, [hem = pants.hem](Place place) {
                return place.zone == Zone::Torso ? place.row <= torso::kWaist
                                                 : place.zone == Zone::Leg && place.row <= hem - 0.3f;
            }};
}

Coverage SewSocks(Tailor& t, const WearRequest& request) {
    constexpr Color kRings[]{Color::Hex(0xc8352e), Color::Hex(0x23407a)};
    const Socks socks = kSocks[request.item];
    // With no least radius the sock follows the leg, 0.0025 off the skin and well inside the 0.009
    // of medium trousers.
    t.Cut({.limb = 0.0025f, .folds = socks.slouch});
    t.BothSides([&] {
        t.Band(Zone::Leg, socks.top, socks.top + 0.3f, 0, 0.88f);
        t.Band(Zone::Leg, socks.top + 0.3f, leg::kAnkle);
        t.Hem(Zone::Leg, socks.top, 0);
        for (int ring = 0; ring < socks.rings; ++ring) {
            // The first ring lies 0.12 of a row below the sock's top band, and gaps of 0.14
            // follow. A top of 5.6 puts three rings at 6.02, 6.36 and 6.70, coloured red, blue,
            // red.
            const float row = socks.top + 0.42f + 0.34f * static_cast<float>(ring);
            t.Ink(cloth::kTrim, kRings[ring % 2]);
            t.Near([&] { t.Band(Zone::Leg, row, row + 0.2f, 0.001f); });
        }
    });
    return {Tier::Socks, [top = socks.top](Place place) { return place.zone == Zone::Leg && place.row >= top; }};
}

}  // namespace velmora
