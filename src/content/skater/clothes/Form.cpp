/*
 * Builds the right half of a figure as three grids of knots, let out by a Fit, and works out how
 * its bones pull on each place. The constructor shapes the torso first, because the arm starts
 * from knots around its armhole and the leg from its lowest row. Normals follow, then optional
 * folds pushed out along them, then normals again. At() blends finished knots into a Spot for a
 * fractional place. WeightsAt() blends bone shares over the same triangles but needs no Form, so
 * its row and column numbers must stay in step with the measurement tables.
 */
#include "content/skater/clothes/Form.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "content/skater/Sculptor.h"

namespace velmora {
namespace {

// ---- The measurements, a man's and then a woman's ----

struct Girth {
    // Metres from the body's axis to the side, to the front and to the back; front and back
    // differ, so a slice is not symmetrical.
    float halfWidth, front, back;
};
// The index of a row is its row number in the net, and code below tests those numbers directly, so
// inserting a row means changing every such test. The girth is indexed by the `woman` flag: false
// picks 0, true picks 1.
struct TorsoRow {
    float y;
    float dip;  // how much lower the front is than the sides
    Girth girth[2];
};
// A limb's slice is an ellipse, whose middle may lie ahead of the bone.
struct Slice {
    // Radii in metres. On the arm `across` runs towards the back of the hand, on the leg towards
    // the outside; `deep` runs from back to front on both.
    float across, deep, ahead;
};
struct LimbRow {
    float at;  // along the arm, or above the ground
    Slice slice[2];
};

// clang-format off
constexpr TorsoRow kTorso[]{
    {0.865f, 0,      {{0.168f, 0.080f, 0.100f}, {0.176f, 0.070f, 0.098f}}},
    {0.920f, 0,      {{0.162f, 0.085f, 0.112f}, {0.174f, 0.078f, 0.120f}}},  // seat
    {0.975f, 0,      {{0.152f, 0.087f, 0.103f}, {0.158f, 0.083f, 0.110f}}},
    {1.030f, 0,      {{0.141f, 0.087f, 0.084f}, {0.133f, 0.080f, 0.082f}}},
    {1.090f, 0,      {{0.136f, 0.088f, 0.076f}, {0.113f, 0.075f, 0.064f}}},  // waist
    {1.160f, 0,      {{0.142f, 0.094f, 0.083f}, {0.116f, 0.078f, 0.068f}}},
    {1.215f, 0,      {{0.152f, 0.099f, 0.093f}, {0.127f, 0.084f, 0.078f}}},
    {1.265f, 0,      {{0.161f, 0.104f, 0.101f}, {0.137f, 0.089f, 0.086f}}},
    {1.315f, 0,      {{0.167f, 0.105f, 0.106f}, {0.145f, 0.089f, 0.091f}}},  // armpit
    {1.385f, 0,      {{0.172f, 0.094f, 0.104f}, {0.154f, 0.076f, 0.090f}}},
    {1.458f, 0.024f, {{0.158f, 0.068f, 0.088f}, {0.146f, 0.054f, 0.074f}}},  // shoulder
    {1.484f, 0.028f, {{0.102f, 0.053f, 0.076f}, {0.090f, 0.042f, 0.064f}}},
    {1.506f, 0.034f, {{0.061f, 0.046f, 0.066f}, {0.051f, 0.037f, 0.057f}}},  // neckline
    {1.545f, 0.020f, {{0.052f, 0.046f, 0.059f}, {0.044f, 0.038f, 0.051f}}},
    {1.610f, 0,      {{0.053f, 0.050f, 0.062f}, {0.046f, 0.044f, 0.056f}}},
};

// The first three rows curve from the hole to the fourth; the second's slice gives the round of the shoulder.
constexpr LimbRow kArm[]{
    {0,      {}},
    {0.012f, {{0.068f, 0.068f, 0},      {0.053f, 0.053f, 0}}},
    {0,      {}},
    {0.150f, {{0.047f, 0.052f, 0},      {0.038f, 0.041f, 0}}},
    {0.215f, {{0.044f, 0.049f, 0.002f}, {0.035f, 0.038f, 0}}},
    {0.268f, {{0.039f, 0.041f, 0},      {0.031f, 0.033f, 0}}},  // the elbow lies between these two
    {0.312f, {{0.040f, 0.042f, 0},      {0.031f, 0.033f, 0}}},
    {0.365f, {{0.041f, 0.044f, 0},      {0.032f, 0.035f, 0}}},
    {0.430f, {{0.033f, 0.038f, 0},      {0.027f, 0.030f, 0}}},
    {0.500f, {{0.024f, 0.030f, 0},      {0.020f, 0.025f, 0}}},
    {0.545f, {{0.020f, 0.027f, 0},      {0.017f, 0.023f, 0}}},  // wrist
    {0.575f, {{0.020f, 0.037f, 0.002f}, {0.017f, 0.031f, 0.002f}}},
    {0.615f, {{0.018f, 0.046f, 0.001f}, {0.015f, 0.039f, 0.001f}}},
    {0.646f, {{0.014f, 0.045f, 0},      {0.012f, 0.038f, 0}}},
    {0.656f, {{0,      0.034f, 0},      {0,      0.029f, 0}}},
};

// The first row has no slice because shapeLeg replaces its knots with those of the torso's lowest
// row. The thirteen rows make the twelve steps that WeightsAt counts on.
constexpr LimbRow kLeg[]{
    {0.865f, {}},
    {0.790f, {{0.079f, 0.088f,  0},      {0.081f, 0.084f, -0.003f}}},
    {0.700f, {{0.072f, 0.080f,  0.004f}, {0.073f, 0.076f,  0.002f}}},
    {0.610f, {{0.062f, 0.067f,  0.004f}, {0.060f, 0.063f,  0.003f}}},
    {0.528f, {{0.052f, 0.056f,  0.005f}, {0.048f, 0.052f,  0.004f}}},  // the knee lies between these two
    {0.472f, {{0.049f, 0.053f,  0.001f}, {0.045f, 0.048f,  0}}},
    {0.410f, {{0.053f, 0.057f, -0.009f}, {0.048f, 0.052f, -0.008f}}},
    {0.340f, {{0.054f, 0.058f, -0.013f}, {0.048f, 0.052f, -0.011f}}},
    {0.270f, {{0.044f, 0.047f, -0.009f}, {0.039f, 0.042f, -0.008f}}},
    {0.210f, {{0.035f, 0.038f, -0.005f}, {0.031f, 0.034f, -0.005f}}},
    {0.165f, {{0.031f, 0.035f, -0.003f}, {0.027f, 0.031f, -0.003f}}},
    {0.125f, {{0.030f, 0.035f, -0.002f}, {0.026f, 0.031f, -0.002f}}},
    {0.080f, {{0.031f, 0.038f,  0},      {0.028f, 0.035f,  0}}},
};

// Closer together at the sides, so that four columns make the armhole.
constexpr float kTorsoBearings[]{0, 14, 28, 43, 60, 76, 90, 104, 120, 137, 152, 166, 180};

// The torso's (column, row) for each column of the arm.
constexpr int kArmhole[][2]{{6, 8}, {5, 8}, {4, 8}, {4, 9}, {4, 10}, {5, 10}, {6, 10},
                            {7, 10}, {8, 10}, {8, 9}, {8, 8}, {7, 8}, {6, 8}};
// clang-format on

constexpr int kArmColumns = 12, kLegColumns = 14, kTorsoColumns = 12;

// In radians from the front towards the outside.
float legBearing(int column) {
    // Column 6 faces straight out at 90 degrees and column 12 reaches 232.2. Column 13 is the
    // inseam at 270, halfway to column 14, which wraps to column 0 at -52.2, the same as 307.8.
    return Radians(column == 13 ? 270 : 90 + static_cast<float>(column % kLegColumns - 6) * 23.7f);
}

float armBearing(int column) {
    // Column 0 is the underside, 3 the front and 6 the outside. The remainder makes column 12 give
    // exactly the bearing of column 0, so that the closing knots coincide to the last bit, as
    // findNormals needs.
    return Radians(static_cast<float>(column % kArmColumns) * 30);
}

// ---- Between the knots ----

// Blends the corners of the triangle that a place lies in, so that what is sewn on lies flat on the cloth.
template <class Visit>
void forEachCorner(Place place, int columns, int rows, const Visit& visit) {
    // The cell stops one short of the last knot, so the far edge is reached with u or v at 1 and
    // no corner lies outside the net. A place beyond the edge is held to it.
    const int column = std::clamp(static_cast<int>(place.column), 0, columns - 1);
    const int row = std::clamp(static_cast<int>(place.row), 0, rows - 1);
    const float u = Clamp01(place.column - static_cast<float>(column));
    const float v = Clamp01(place.row - static_cast<float>(row));
    visit(column, row, 1 - std::max(u, v));
    // The diagonal from the first corner to the last splits the cell, and this is the corner on
    // the place's own side. At column 2.3, row 5.8, u is 0.3 and v is 0.8: knot (2, 5) gets 0.2,
    // (2, 6) gets 0.5 and (3, 6) gets 0.3, which add up to 1.
    visit(column + (u > v), row + (u <= v), std::abs(u - v));
    visit(column + 1, row + 1, std::min(u, v));
}

// ---- Weights ----

struct Pull {
    // One share for each bone. They add up to 1 once the first Give has handed out a full share,
    // and each later Give keeps that sum.
    std::array<float, kBoneCount> shares{};

    // Gives a bone its share, at the expense of all that had one.
    Pull& Give(Bone bone, float share) {
        // Later calls take from earlier ones, so the order matters. With Hips at 1, giving Spine
        // 0.25 leaves 0.75 and 0.25; giving any bone 1 wipes out the rest.
        for (float& other : shares) other *= 1 - share;
        shares[static_cast<std::size_t>(bone)] += share;
        return *this;
    }
};

// Goes up the body from the hips, each Give overlaying the one before. The arm and leg start from
// these weights too, so a change here also moves the shoulder and hip joins.
Pull torsoPull(int column, int row) {
    const float y = kTorso[row].y;
    const float side = std::sin(Radians(kTorsoBearings[column]));
    const float front = std::cos(Radians(kTorsoBearings[column]));
    constexpr float kThigh[]{0.50f, 0.24f, 0.06f};
    constexpr float kCollar[]{0.08f, 0.25f, 0.6f, 0.8f, 0.4f};  // from the row under the armpit
    constexpr float kUpperArm[]{0.03f, 0.16f, 0.3f, 0.3f, 0};

    Pull pull;
    pull.Give(Bone::Hips, 1)
        .Give(Bone::Spine, SmoothStep(0.97f, 1.13f, y))
        .Give(Bone::Chest, SmoothStep(1.13f, 1.3f, y));
    if (row < 3) {
        // The middle is shared between the legs.
        const float thighs = kThigh[row] * (1 + (front > 0 ? 0.1f : 0.45f) * front) * Lerp(0.7f, 1.f, side * 3);
        // The other leg's part fades out where `side` reaches a third. On the middle line it is
        // exactly half, so both halves of the figure bend alike there.
        const float left = thighs * std::max(0.f, 0.5f - side * 1.5f);
        // The second Give shrinks what the first gave, hence the division. At the front middle of
        // row 0, thighs is 0.385 and left 0.1925; ThighR is given 0.238, which shrinks to 0.1925,
        // equal to ThighL.
        pull.Give(Bone::ThighR, (thighs - left) / (1 - left)).Give(Bone::ThighL, left);
    }
    // Both tables hold five entries for rows 7 to 11, so these limits and the tables must change
    // together.
    if (row >= 7 && row <= 11) {
        pull.Give(Bone::CollarR, kCollar[row - 7] * side * side);
        pull.Give(Bone::ArmR, kUpperArm[row - 7] * SmoothStep(0.55f, 0.9f, side));
    }
    if (row == 12) pull.Give(Bone::Neck, 0.25f);
    // The full share for the neck drops everything from the trunk, and the head then takes 0.3 of
    // it, leaving 0.7. The row above belongs to the head alone.
    if (row == 13) pull.Give(Bone::Neck, 1).Give(Bone::Head, 0.3f);
    if (row == 14) pull.Give(Bone::Head, 1);
    return pull;
}

// No row lies on the elbow or the knee: one that two bones shared evenly would cave in as they fold.
Pull armPull(int column, int row) {
    // Row 0 gives the arm nothing extra, so its weights equal those of the torso knot it is joined
    // to and the seam cannot open. From row 3 on, the trunk has no share left.
    constexpr float kUpper[]{0, 0.55f, 0.9f};
    Pull pull = torsoPull(kArmhole[column][0], kArmhole[column][1]);
    pull.Give(Bone::ArmR, row < 3 ? kUpper[row] : 1);
    if (row >= 5) pull.Give(Bone::ForearmR, row == 5 ? 0.17f : row == 6 ? 0.83f : 1);
    if (row >= 9) pull.Give(Bone::HandR, row == 9 ? 0.08f : row == 10 ? 0.45f : 1);
    if (row >= 13) pull.Give(Bone::FingersR, row == 13 ? 0.25f : 0.5f);
    return pull;
}

// Columns 13 and 14 lie past the torso's spine and borrow the weights of its front middle, which
// both thighs share evenly. Row 0 thus moves with the torso's hem.
Pull legPull(int column, int row) {
    Pull pull = torsoPull(column > kTorsoColumns ? 0 : column, 0);
    // Just under the hip the thigh bone takes more of the front, 0.88, than of the back, 0.60.
    // From the next row it takes everything, until the shin comes in.
    if (row >= 1) pull.Give(Bone::ThighR, row == 1 ? 0.74f + 0.14f * std::cos(legBearing(column)) : 1);
    if (row >= 4) pull.Give(Bone::ShinR, row == 4 ? 0.17f : row == 5 ? 0.83f : 1);
    if (row >= 11) pull.Give(Bone::FootR, row == 11 ? 0.3f : 0.85f);
    return pull;
}

}  // namespace

// At rest the arm points outwards and down at 45 degrees: 0.1 along moves the point by 0.0707 in x
// and -0.0707 in y, while `out` moves it up and outwards.
Vec3 OnArm(float along, float out, float ahead) {
    constexpr float kDiagonal = 0.70711f;
    return Info(Bone::ArmR).joint + Vec3((along + out) * kDiagonal, (out - along) * kDiagonal, ahead);
}

// Recomputes the pulls at the corners from the tables instead of reading a Form, which is why
// garments of different cuts get equal weights at equal places.
SkinWeights WeightsAt(Place place) {
    const bool isArm = place.zone == Zone::Arm, isLeg = place.zone == Zone::Leg;
    const auto pullAt = isArm ? armPull : isLeg ? legPull : torsoPull;
    std::array<float, kBoneCount> shares{};
    forEachCorner(place, isLeg ? kLegColumns : kTorsoColumns, isLeg ? 12 : 14, [&](int column, int row, float part) {
        if (part <= 0) return;
        const Pull pull = pullAt(column, row);
        for (std::size_t bone = 0; bone < kBoneCount; ++bone) shares[bone] += pull.shares[bone] * part;
    });

    // Picks the largest share once per slot and sets it to zero, so that the next pass finds the
    // next largest. Slots left over when few bones pull get a weight of 0.
    SkinWeights strongest;
    for (std::size_t i = 0; i < strongest.bones.size(); ++i) {
        const auto most = std::ranges::max_element(shares);
        strongest.bones[i] = static_cast<std::uint8_t>(most - shares.begin());
        strongest.weights[i] = std::exchange(*most, 0.f);
    }
    // Bones beyond the available slots were dropped, so what remains is scaled back to a sum of 1.
    const float sum = std::accumulate(strongest.weights.begin(), strongest.weights.end(), 0.f);
    for (float& weight : strongest.weights) weight /= sum;
    return strongest;
}

// The order is fixed: both limbs read torso knots, and addFolds needs normals to push along. Folds
// tilt the surface, so the normals are found again afterwards.
Form::Form(bool woman, const Fit& fit) {
    shapeTorso(woman, fit);
    shapeArm(woman, fit);
    shapeLeg(woman, fit);
    findNormals();
    if (fit.folds > 0) {
        addFolds(fit);
        findNormals();
    }
}

Spot Form::At(Place place) const {
    // Only Torso, Arm and Leg have a net; for Foot or Loose, at() throws std::out_of_range.
    const Net& knots = nets_.at(static_cast<std::size_t>(place.zone));
    // The back is a piece of its own, measured from the spine.
    const bool isBack = place.zone == Zone::Torso && place.column > torso::kSide;
    // The shade must start from 0 because the blend adds to it; the default of 1 would be counted
    // on top.
    Spot spot{.shade = 0};
    forEachCorner(place, knots.columns, knots.Rows(), [&](int column, int row, float part) {
        const Spot& knot = knots(column, row);
        spot.position += knot.position * part;
        spot.normal += knot.normal * part;
        // On the back the spine's own distance is taken off in each knot's row, so u is 0 at the
        // spine and negative towards the side: 0.40 round with the spine at 0.50 gives -0.10.
        spot.uv += (knot.uv - Vec2(isBack ? knots(knots.columns, row).uv.x : 0, 0)) * part;
        spot.shade += knot.shade * part;
    });
    spot.normal = Normalized(spot.normal);
    return spot;
}

// Knots are appended row by row, one for each bearing, which is the order that Net's indexing
// expects.
void Form::shapeTorso(bool woman, const Fit& fit) {
    Net& knots = net(Zone::Torso);
    knots.columns = kTorsoColumns;
    const Girth seat = kTorso[1].girth[woman], chest = kTorso[8].girth[woman];

    for (int row = 0; row < std::ssize(kTorso); ++row) {
        const float r = static_cast<float>(row);
        const TorsoRow& level = kTorso[row];
        Girth girth = level.girth[woman];
        if (row < 8) {
            const auto hang = [&](float Girth::*side) {
                const float straight = Lerp(seat.*side, chest.*side, (r - 1) / 7);
                girth.*side = Lerp(girth.*side, std::max(girth.*side, straight), fit.drape);
            };
            for (const auto side : {&Girth::halfWidth, &Girth::front, &Girth::back}) hang(side);
        }
        // Cloth rests on the shoulders, and flares a little over the thighs.
        float ease = Lerp(fit.hips * (row == 0 ? 1.35f : 1), fit.chest, SmoothStep(2.5f, 6, r));
        // The hip ease holds up to row 2, the chest ease from 6 to 8 and the neck ease from 11,
        // with a gradual change between them.
        ease = Lerp(ease, fit.neck, SmoothStep(8, 10.6f, r));
        // A power below 1 pushes the slice out between its axes, so the trunk is boxier than an
        // ellipse: at 45 degrees, 0.707 becomes 0.747. The neck stays elliptical.
        const float squareness = row >= 11 ? 1 : 0.84f;

        for (const float bearing : kTorsoBearings) {
            const float side = std::pow(std::abs(std::sin(Radians(bearing))), squareness);
            const float cosine = std::cos(Radians(bearing));
            // The power is taken of the absolute value, since a negative base with a fractional
            // power gives no number; the sign is put back afterwards.
            const float ahead = std::copysign(std::pow(std::abs(cosine), squareness), cosine);
            Vec3 p(side * (girth.halfWidth + ease), level.y, ahead * ((ahead > 0 ? girth.front : girth.back) + ease));
            // The sine of a rounded pi is not quite 0. The spine must lie exactly on the middle
            // line, where findNormals drops the sideways part of the normal.
            if (bearing == 180) p.x = 0;
            // The back dips too, by 0.3 of the front: at the neckline 0.034 in front and about
            // 0.010 behind.
            p.y -= level.dip * (ahead > 0 ? ahead : -0.3f * ahead);
            float shade = 1;

            if (row >= 9) p.z -= 0.01f * side;
            // The top of the shoulder faces upwards, so ease added sideways alone would not lift
            // the cloth off it.
            if (row >= 10 && row <= 12) p.y += ease * (row == 12 ? 0.3f : 0.9f) - (woman && row == 10 ? 0.006f : 0);
            // The armhole is rounded, and hangs lower in a loose cut.
            const float underArm = Bump(bearing - 90, 26);
            if (row == 8) p.y += 0.016f * Bump(std::abs(bearing - 90) - 32, 14) + (woman ? 0.014f * underArm : 0);
            // The drop grows through rows 6, 7 and 8. With a chest ease of 0.03, row 8 falls by
            // 0.036 times `underArm`.
            if (row >= 6 && row <= 8) p.y -= fit.chest * (r - 5) * 0.4f * underArm;
            if (row == 7 || row == 8) shade -= 0.1f * underArm;
            if (row == 13) shade -= 0.12f * Clamp01(cosine + 0.4f);

            // Cloth bridges the hollows that the skin has.
            const float bridged = Clamp01(fit.chest * 300);
            // Measured without the ease, so the chest stays in the same spot on the body however
            // loose the cut is.
            const float x = side * girth.halfWidth;
            if (cosine > 0) {
                const float below = level.y - (woman ? 1.275f : 1.31f);
                // Inwards of 0.068 cloth stays nearly as far forward as at the fullest point,
                // spanning the middle, while skin falls back between the two sides.
                const float across = Lerp(Bump(x - 0.068f, 0.056f), 1.f, x < 0.068f ? bridged * 0.9f : 0);
                p.z += (woman ? 0.041f : 0.012f) * across * Bump(below, below < 0 ? 0.055f + 0.1f * fit.drape : 0.08f);
                if (row == 6) shade -= (woman ? 0.07f : 0.03f) * across * (1 - 0.6f * fit.drape);
            }
            // Bare skin gets a darker line down the middle, front and back, and the spine is drawn
            // 0.008 inwards. Bridged cloth gets neither.
            if ((bearing == 180 || bearing == 0) && row < 10) {
                shade -= 0.05f * (1 - bridged);
                if (bearing == 180) p.z += 0.008f * (1 - bridged);
            }

            // Adds up distances from the breastbone, so the previous column must already be
            // stored. Bearing 0 restarts at 0, which also keeps back() off an empty list.
            const float round = bearing == 0 ? 0 : knots.spots.back().uv.x + Distance(knots.spots.back().position, p);
            // Above row 9 the surface turns in over the shoulder and height no longer measures
            // cloth, so each row counts as 0.05. Both formulas give -1.385 at row 9.
            const float down = row > 9 ? -1.385f - (r - 9) * 0.05f : -level.y;
            knots.spots.push_back({p, {}, {round, down}, shade});
        }
    }
}

void Form::shapeArm(bool woman, const Fit& fit) {
    Net& knots = net(Zone::Arm);
    knots.columns = kArmColumns;
    const auto onSlice = [&](int column, int row) {
        const Slice slice = kArm[row].slice[woman];
        const float r = static_cast<float>(row);
        const bool isCuff = fit.gathered && row >= 9;
        // The least radius goes from `middle` at row 5 to `end` at row 10. A cuff has none, so it
        // follows the wrist with only a small ease.
        const float least = isCuff ? 0 : Lerp(fit.middle, fit.end, (r - 5) / 5) * (woman ? 0.85f : 1);
        const float ease = isCuff ? std::min(fit.limb, row == 9 ? 0.014f : 0.009f) : fit.limb;
        const float bearing = armBearing(column);
        // The rows at the elbow stand apart on its inside, where the arm folds.
        const float fold = row == 5 ? -0.01f : row == 6 ? 0.01f : 0;
        return OnArm(kArm[row].at + fold * std::sin(bearing), -std::cos(bearing) * std::max(slice.across + ease, least),
                     slice.ahead + std::sin(bearing) * std::max(slice.deep + ease, least));
    };

    for (int row = 0; row < std::ssize(kArm); ++row) {
        for (int column = 0; column <= kArmColumns; ++column) {
            const Spot& hole = net(Zone::Torso)(kArmhole[column][0], kArmhole[column][1]);
            const float under = std::cos(armBearing(column));
            const float t = static_cast<float>(row) / 3;
            Vec3 p = onSlice(column, std::max(row, 3));
            if (row < 3) {
                Vec3 round = onSlice(column, 1);
                round.y -= fit.limb * 0.6f;
                // The bend point of a quadratic curve. On the underside it is halfway along a
                // straight line, and towards the top it moves out to the second row's slice,
                // giving the shoulder its round.
                const Vec3 bend = Lerp(Lerp(hole.position, p, 0.5f), round, SmoothStep(0.8f, -0.8f, under));
                p = Lerp(Lerp(hole.position, bend, t), Lerp(bend, p, t), t);
            }
            // Row 0 copies the torso's shade so that the join doesn't show. The darkening under
            // the arm has faded out by row 6.
            const float shade = row == 0 ? hole.shade : 1 - 0.1f * Clamp01(under) * Clamp01(1.3f - t * 0.7f);
            // Spreads the first three rows evenly from -0.02 to 0.15, because the table's own
            // distances there don't increase.
            const float along = row < 3 ? 0.15f - (1 - t) * 0.17f : kArm[row].at;
            knots.spots.push_back({p, {}, {static_cast<float>(column) / kArmColumns * 0.33f, along}, shade});
        }
    }
}

void Form::shapeLeg(bool woman, const Fit& fit) {
    Net& knots = net(Zone::Leg);
    knots.columns = kLegColumns;
    for (int row = 0; row < std::ssize(kLeg); ++row) {
        const float r = static_cast<float>(row);
        const Slice slice = kLeg[row].slice[woman];
        const bool isCuff = fit.gathered && row >= 10;
        // The least width is `middle` at row 5 and `end` at row 11, with some extra room up the
        // thigh: 0.015 more at row 1.
        const float width = row < 4 ? fit.middle + (4 - r) * 0.005f : Lerp(fit.middle, fit.end, (r - 5) / 6);
        const float least = isCuff ? 0 : width * (woman ? 0.92f : 1);
        const float ease = isCuff ? 0.007f : fit.limb;

        for (int column = 0; column <= kLegColumns; ++column) {
            const float bearing = legBearing(column);
            // The mirror of the elbow: the rows close up in front, to 0.516 and 0.484, and spread
            // behind, to 0.540 and 0.460, where the knee folds.
            const float fold = row == 4 ? -0.012f : row == 5 ? 0.012f : 0;
            const float y = kLeg[row].at + fold * std::cos(bearing);
            // The leg's middle line leans from the foot joint's x at a height of 0.095 to the
            // thigh joint's x at 0.915.
            const float bone = Lerp(Info(Bone::FootR).joint.x, Info(Bone::ThighR).joint.x, (y - 0.095f) / 0.82f);
            Vec3 p(bone + std::sin(bearing) * std::max(slice.across + ease, least * 0.94f), y,
                   slice.ahead + std::cos(bearing) * std::max(slice.deep + ease, least * 1.04f));
            // Keeps a wide leg on its own side of the middle line, so that it doesn't run into its
            // mirror image.
            p.x = std::max(p.x, 0.004f);
            // A trouser leg breaks over the instep.
            if (row >= 11 && least > 0) p.y += (r - 10) * 0.012f * Clamp01(std::cos(bearing) + 0.2f);
            float shade = 1 - 0.12f * Clamp01(-std::sin(bearing)) * Clamp01(1.2f - r * 0.3f);

            // The torso has no knot for the inseam, so the fork is set by hand on the middle line,
            // lower in a looser cut.
            if (row == 0 && column == 13) {
                p = {0, 0.825f - fit.limb, -0.005f};
            } else if (row == 0) {
                const Spot& hip = net(Zone::Torso)(column % kLegColumns, 0);
                p = hip.position;
                shade = hip.shade;
            }
            knots.spots.push_back({p, {}, {static_cast<float>(column) / kLegColumns * 0.5f, -kLeg[row].at}, shade});
        }
    }
}

// Knots that coincide share a normal, which hides the joins between the three nets and between the two halves.
void Form::findNormals() {
    // Keyed by exact coordinates, so joined knots must be copied or computed identically; the
    // smallest rounding difference would leave a visible seam.
    std::map<std::array<float, 3>, Vec3> sums;
    const auto sumAt = [&](const Spot& spot) -> Vec3& {
        return sums[{spot.position.x, spot.position.y, spot.position.z}];
    };

    for (const Zone zone : {Zone::Torso, Zone::Arm, Zone::Leg}) {
        const Net& knots = net(zone);
        for (int row = 0; row < knots.Rows(); ++row) {
            for (int column = 0; column < knots.columns; ++column) {
                // These quads are the armhole. Counting them would bend the shoulder's normals
                // towards a surface that the arm replaces.
                if (zone == Zone::Torso && column >= 4 && column < 8 && row >= 8 && row < 10) continue;
                const Spot *a = &knots(column, row), *b = &knots(column + 1, row);
                const Spot *c = &knots(column + 1, row + 1), *d = &knots(column, row + 1);
                // The cross product of the diagonals, scaled to length 1 so that large and small
                // quads count alike. Limb rows run the opposite way to the torso's, hence the
                // minus sign below.
                const Vec3 normal = glm::normalize(Cross(c->position - a->position, d->position - b->position));
                for (const Spot* corner : {a, b, c, d}) sumAt(*corner) += zone == Zone::Torso ? normal : -normal;
            }
        }
    }
    for (Net& knots : nets_) {
        for (Spot& spot : knots.spots) {
            // On the middle line the mirrored half would cancel the sideways part, so it is
            // dropped. That also keeps folds from pushing those knots off the line.
            const Vec3 sum = sumAt(spot) * Vec3(spot.position.x > 0, 1, 1);
            // Knots inside the armhole touch no counted quad, so their sum is zero and can't be
            // normalized.
            spot.normal = sum == kZero ? kRight : Normalized(sum);
        }
    }
}

// Folds only ever stand out, so they never reach what is worn underneath.
void Form::addFolds(const Fit& fit) {
    // Rows joined to another net are left out of every range below, because moving one side only
    // would tear the join.
    const float depth = fit.folds;
    const auto ripple = [&](Zone zone, int firstRow, int lastRow, const auto& wave) {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = 0; column <= net(zone).columns; ++column) {
                const auto [height, strength] = wave(column, static_cast<float>(row));
                Spot& spot = net(zone)(column, row);
                // A height of 1 moves a knot out by the full depth times strength, and -1 leaves
                // it in place. The next line darkens the valleys instead: with a depth of 0.008
                // and full strength, by 0.104.
                spot.position += spot.normal * (depth * strength * (0.5f + 0.5f * height));
                spot.shade -= depth * 13 * strength * (0.5f - 0.5f * height);
            }
        }
    };
    // With plainTorso the last row comes before the first, so nothing is rippled.
    ripple(Zone::Torso, 1, fit.plainTorso ? 0 : 6, [](int column, float row) {
        return std::pair(std::sin(static_cast<float>(column) * 2.1f - row * 0.75f), Bump(row - 3, 2.8f));
    });
    ripple(Zone::Arm, 3, 9, [](int column, float row) {
        return std::pair(std::sin(2 * armBearing(column) + row * 2.5f), 0.4f + 0.6f * Bump(row - 7, 2.5f));
    });
    // The wave depends on the column only through its bearing, so the first and last columns move
    // together and the leg stays closed. Folds gather at the knee and above the ankle.
    ripple(Zone::Leg, 2, 11, [](int column, float row) {
        const float height = std::sin(1.6f * std::sin(legBearing(column) + row) + row * 2.9f);
        return std::pair(height, 0.25f + 0.4f * Bump(row - 5, 1.5f) + Bump(row - 10, 2));
    });
}

}  // namespace velmora
