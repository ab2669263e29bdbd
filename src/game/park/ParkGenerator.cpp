/*
 * Builds a random park by placing scaled and turned jibs through the editor. Generate() draws a
 * height for each of five blocks, then finishes one block at a time: the block itself, the jibs
 * along its four sides, its corners, and last the rails and ledges on top. A Section carries the
 * block's measurements through these steps and gathers the spots that the last one fills, so their
 * order matters. Materials follow once everything is placed and nothing is selected, because the
 * editor then paints the whole park. toBattlePark() places a fixed arena and draws nothing at
 * random.
 */
#include "game/park/ParkGenerator.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/park/ParkEditor.h"

namespace velmora {
namespace {

// What can line the side of a block.
enum SideType { kSteepBank, kBank, kLongBank, kKicker, kTransition, kQuarterPipe, kRolledBank, kStairs, kLongStairs };

struct SideShape {
    int sideId;    // the kind along a side
    int kadoId;    // the kind at a corner
    float depth;   // z scale, for each unit of block height
    float offset;  // m from the block's side to the jib's origin, likewise
    float height;  // y scale, likewise: it brings the top level with the block
};

// clang-format off
constexpr SideShape kSideShapes[] = {
    // side  corner  depth  offset  height
    {  5,     6,     1,     2,      1    },  // kSteepBank
    {  5,     7,     1.5f,  3,      1    },  // kBank
    {  5,     7,     2,     4,      1    },  // kLongBank
    {  8,    11,     1.5f,  3.75f,  1    },  // kKicker
    {  9,    12,     1,     2.5f,   0.75f},  // kTransition
    { 10,    13,     1,     1.5f,   0.6f },  // kQuarterPipe
    { 17,    18,     1,     4,      1    },  // kRolledBank
    { 30,    31,     1,     2,      1    },  // kStairs
    { 32,    33,     1,     4,      1    },  // kLongStairs
};
// clang-format on
constexpr SideShape kCentreKicker{8, 11, 1, 2.5f, 1};  // the centre block's kickers are shorter

constexpr int kBlockKind = 2;
constexpr float kBlockHalfWidth = 6;  // m at scale 1
constexpr int kEntranceSection = 1;   // the block that a new player rides up to, at +x

using Heights = std::array<float, 5>;

// 0 .. floor(multiplier). The multipliers lie just under a whole number, because a draw can be exactly 1.
int pick(float multiplier) {
    return FloorToInt(Random::Value() * multiplier);
}

// This test and the two below rely on the order of SideType, as kSideShapes does. kRolledBank
// belongs to none of the three groups.
bool isBank(int type) {
    return type <= kLongBank;
}

bool isCurved(int type) {
    return type >= kKicker && type <= kQuarterPipe;
}

bool isStairs(int type) {
    return type >= kStairs;
}

// A quarter turn of the compass, exactly: the rules below compare positions with 0.
Vec3 turned(Vec3 v, int yaw) {
    // Each step turns +z to +x, and yaw must be 0, 90, 180 or 270. A jib placed at -z for yaw 0
    // thus lands at -x for 90, at +z for 180 and at +x for 270.
    for (; yaw > 0; yaw -= 90) v = {v.z, v.y, -v.x};
    return v;
}

// Swaps a random one of the first n heights to the end of that range, then shrinks the range. It
// only reorders, so the five heights stay distinct.
Heights Shuffle(Heights heights, RandomSource& random) {
    for (int n = std::ssize(heights); n > 1; --n) std::swap(heights[random.Range(0, n)], heights[n - 1]);
    return heights;
}

// The entrance block should be low enough to ride onto; three tries nearly always make it so.
Heights drawHeights() {
    RandomSource random(Launch::Current().random.Bits());
    Heights heights = Shuffle({1, 1.5f, 2, 2.5f, 3}, random);
    // Each shuffle leaves 2.5 or 3 at the entrance in 2 cases of 5, so all three fail in about 6
    // of 100.
    for (int retry = 0; retry < 2 && heights[kEntranceSection] > 2; ++retry) heights = Shuffle(heights, random);
    return heights;
}

// Size steps along x and z. A block is never long both ways.
glm::ivec2 drawBlockSize() {
    const int a = pick(5.999f);
    const int b = pick(5.999f);
    // With a = 5 and b = 4, x is drawn again as 1 or 2 and z stays 5. In each branch one side ends
    // up as 1 or 2, while the other can reach 6 (a = 0, b = 5).
    if (a > b) return {std::max(b < 3 ? b : pick(2.999f), 1), a < 3 ? a + 1 : a};
    if (a < 3) return {b + 1, std::max(a, 1)};
    return {b, std::max(pick(2.999f), 1)};
}

int drawSideType(float blockHeight, int jibsOnSide, bool isEntrance) {
    constexpr SideType kReplacements[] = {kBank, kLongBank, kRolledBank};

    int type = pick(8.999f);
    // The second draw stops at kRolledBank, so blocks higher than 1.5 get no stairs.
    if (isStairs(type) && blockHeight > 1.5f) type = pick(6.999f);

    int replacement = -1;
    if (jibsOnSide == 2 && type == kQuarterPipe) replacement = pick(2.999f);
    // The entrance gets neither a quarter pipe nor stairs, and none of the replacements is one of
    // these.
    if (isEntrance && (type == kQuarterPipe || isStairs(type))) replacement = pick(2.999f);
    return replacement < 0 ? type : kReplacements[replacement];
}

struct TopPiece {
    // How generateUwamono() offsets and scales the piece: kLying sinks it, kOnTop shifts it with
    // the block's height, and kStanding moves it out from the spot.
    enum Fit { kLying, kOnTop, kStanding };
    int kind;
    float pitch;
    Fit fit;
};

TopPiece ledgeOrRail(float railChance, int ledge, int rail, float pitch) {
    return Random::Value() > railChance ? TopPiece{ledge, pitch, TopPiece::kLying}
                                        : TopPiece{rail, pitch, TopPiece::kOnTop};
}

TopPiece drawTopPiece(const InfoUwamonoPosition& spot) {
    // Exact comparison works for yaws cast from whole quarter turns. A corner between two equal
    // flights of stairs has a yaw such as 45, and its diagonal is longer for the same rise, so it
    // takes another rail at a flatter pitch.
    const bool onAxis = spot.rot == 0 || spot.rot == 90 || spot.rot == 180 || spot.rot == 270;
    switch (spot.baseN) {
        case kSteepBank: return ledgeOrRail(0.5f, 20, 25, -20.5f);
        case kBank: return ledgeOrRail(0.5f, 21, 26, -14);
        case kLongBank: return ledgeOrRail(0.5f, 21, 26, -10.5f);
        case kKicker:
        case kRolledBank: return ledgeOrRail(0.3f, 21, 26, Random::Value() > 0.3f ? -14 : 0);
        case kTransition: return {36, Random::Value() > 0.5f ? -15.f : 0.f, TopPiece::kStanding};
        case kQuarterPipe: return {36, -15, TopPiece::kStanding};
        case kStairs: return {onAxis ? 25 : 26, onAxis ? -20.5f : -14, TopPiece::kOnTop};
        case kLongStairs: return {onAxis ? 26 : 27, onAxis ? -10.5f : -8, TopPiece::kOnTop};
        default: return {28, 0, TopPiece::kOnTop};
    }
}

}  // namespace

// One block and what surrounds it.
struct ParkGenerator::Section {
    int index = 0;
    float height = 1;
    Vec3 center;
    Vec3 halfSize;
    std::vector<InfoUwamonoPosition> spots;

    // With its measurements scaled to this block.
    SideShape Shape(int type) const {
        // A kBank on a block of height 2 gets depth 3, offset 6 and height 2. Only the centre
        // block, index 0, uses the shorter kicker.
        SideShape shape = index == 0 && type == kKicker ? kCentreKicker : kSideShapes[type];
        shape.depth *= height;
        shape.offset *= height;
        shape.height *= height;
        return shape;
    }

    // The half size as a side sees it: x along the side, z towards the block.
    Vec3 HalfSizeFrom(int yaw) const { return glm::abs(turned(halfSize, yaw)); }
};

void ParkGenerator::Generate(bool isMatRandom) {
    constexpr Vec3 kArms[] = {kZero, kRight, kForward, kLeft, kBack};
    const auto reach = [](float height) { return 5 * height + 22; };

    const Heights heights = drawHeights();
    for (int i = 0; i < std::ssize(heights); ++i) {
        // The centre's arm is zero, so it stays at the origin. With a centre of height 2 and an
        // arm of height 3, the arm's block lies 32 + 37 = 69 m out; higher blocks need more room
        // for their deeper ramps.
        Section section{i, heights[i], kArms[i] * (reach(heights[0]) + reach(heights[i]))};
        generate(section);
    }
    generateNnJibs();

    constexpr int kFirstBankMaterial = 11;
    if (isMatRandom) return settingMaterials();
    editor->ToChangeTex(ParkEditor::kTabBank, kFirstBankMaterial);
}

void ParkGenerator::generate(Section& section) {
    // Neighbours in this list share a corner: the side at yaw 180 faces +z, then come +x, -z and
    // -x. The corner loop below depends on this order.
    constexpr std::array kYaws{180, 270, 0, 90};

    const glm::ivec2 size = drawBlockSize();
    // A size of 1 gives scale 1 and a size of 6 gives 3.5, so a block is 12 to 42 m long on each
    // axis.
    const Vec3 scale(static_cast<float>(size.x) * 0.5f + 0.5f, section.height,
                     static_cast<float>(size.y) * 0.5f + 0.5f);
    editor->PlaceJib(kBlockKind, section.center, kZero, scale);
    section.halfSize = Horizontal(scale) * kBlockHalfWidth;

    std::array<int, 4> counts{};
    // Even i are the sides along x, odd i those along z. Size 1 always gives 2 jibs and size 3
    // gives 2 or 3; size 6 can give 5, which generateSideJibs() cuts to 4.
    for (int i = 0; i < 4; ++i)
        counts[i] = FloorToInt(Random::Value() * static_cast<float>(size[i % 2] + 1) / 2.001f) + 2;
    std::array<Side, 4> sides;
    for (int i = 0; i < 4; ++i) sides[i] = generateSideJibs(section, counts[i], kYaws[i]);
    // A corner needs the last type of its own side and the first type of the next, so all four
    // sides must exist before this loop. The last side wraps round to the first.
    for (int i = 0; i < 4; ++i) generateKadoJibs(section, kYaws[i], sides[i].last, sides[(i + 1) % 4].first);

    // One piece goes on top of the block, along its longer side. Blocks of 1 by 1 and those longer
    // than 4 steps get none.
    if (const int longer = std::max(size.x, size.y); longer >= 2 && longer <= 4) {
        section.spots.push_back({section.center + kUp * section.height, -1, size.y > size.x ? 0.f : 90.f});
    }
    generateUwamono(section);
}

ParkGenerator::Side ParkGenerator::generateSideJibs(Section& section, int div, int rot) {
    const bool isEntrance = rot == 270 && section.index == kEntranceSection;
    // With three jibs the middle one sits exactly on the axis, where the check for a clear way in
    // can find it by z == 0.
    const int count = isEntrance ? 3 : std::min(div, 4);
    const Vec3 half = section.HalfSizeFrom(rot);
    const float width = 2 * half.x / static_cast<float>(count);
    // Jibs are 4 m wide at scale 1. A side of 24 m with 3 jibs gives a width of 8 m and a scale of
    // 2, or 1 for the types that are twice as wide.
    const float widthScale = width / 4;
    const auto yaw = static_cast<float>(rot);

    Side side;
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        const int type = drawSideType(section.height, count, isEntrance);
        if (i == 0) side.first = type;
        side.last = type;

        const SideShape shape = section.Shape(type);
        // Runs from +x to -x in the side's frame: 8, 0 and -8 for three jibs of 8 m. The last one
        // therefore ends at the corner that generateKadoJibs() fills.
        const float along = width * static_cast<float>(count - 1 - 2 * i) / 2;
        const Vec3 position = section.center + turned({along, 0, -(half.z + shape.offset)}, rot);
        const bool isDoubleWidth = type == kRolledBank || type == kLongStairs;
        editor->PlaceJib(shape.sideId, position, {0, yaw, 0},
                         {isDoubleWidth ? widthScale / 2 : widthScale, shape.height, shape.depth});

        // The way in from the start stays clear.
        if (position.x > 50 && position.z == 0) continue;

        // A piece in the middle needs a wide jib: stairs get one from scale 3, for example when
        // two of them share a side of 24 m.
        const float roomForAPiece = type == kRolledBank ? 8 : isStairs(type) ? 3 : 6;
        if (widthScale >= roomForAPiece) section.spots.push_back({position, type, yaw});

        // The second kind of spot lies on the seam with the previous jib, 0.1 m inside this one,
        // so the first jib has none.
        if (i > 0 && type != kSteepBank && type != kStairs) {
            if (previous == kLongStairs && isBank(type)) continue;
            section.spots.push_back({position + turned({width / 2 - 0.1f, 0, 0}, rot), type, yaw});
        }
        previous = type;
    }
    return side;
}

// In the frame of the side that ends here, the corner lies at (-x, -z).
void ParkGenerator::generateKadoJibs(Section& section, int rot, int jn, int je) {
    // A flat bank and a curved ramp have no corner piece in common, so the corner stays open.
    if ((isBank(jn) && isCurved(je)) || (isCurved(jn) && isBank(je))) return;

    const int k = getKadoJibId(jn, je);
    if (isBank(k) && (jn == kLongStairs || je == kLongStairs)) return;

    const SideShape shape = section.Shape(k);
    const auto cornerAt = [&](float acrossOffset, float outwardOffset) {
        return section.center + turned(-section.HalfSizeFrom(rot) - Vec3(acrossOffset, 0, outwardOffset), rot);
    };
    const auto yaw = static_cast<float>(rot);

    // A bank's corner stretches to meet both neighbours; the others keep their own profile.
    if (isBank(k)) {
        // Take height 2, jn = kBank and je = kSteepBank: the kBank corner gets z scale 3 and
        // offset 6 from the side before it, and x scale 2 and offset 4 from the side after it.
        const SideShape before = section.Shape(jn);
        const SideShape after = section.Shape(je == kRolledBank ? kSteepBank : je);
        return editor->PlaceJib(shape.kadoId, cornerAt(after.offset, before.offset), {0, yaw, 0},
                                {after.depth, section.height, before.depth});
    }

    const Vec3 corner = cornerAt(shape.offset, shape.offset);
    editor->PlaceJib(shape.kadoId, corner, {0, yaw + 90, 0}, {shape.depth, shape.height, shape.depth});
    addCornerSpots(section, corner, rot, k, jn, je);
}

void ParkGenerator::addCornerSpots(Section& section, Vec3 corner, int rot, int k, int jn, int je) {
    if (jn == je) {
        // Equal neighbours leave no step to hide, so only stairs get a piece here, a rail down the
        // diagonal.
        if (isStairs(k)) section.spots.push_back({corner, k, static_cast<float>(rot + 45)});
        return;
    }
    // k is always jn or je, so this is the type that the corner does not match.
    const int other = k == jn ? je : jn;
    if (k == kStairs && other != kSteepBank) return;

    // A piece hides the step where the corner meets the side that it does not match.
    struct Joint {
        float x, z;  // which way the corner lies from the block
        float yawAlongZ, yawAlongX;
    };
    // Indexed by the side's quarter turn, so rot must be 0, 90, 180 or 270.
    constexpr Joint kJoints[] = {{-1, -1, 0, 90}, {-1, 1, 180, 90}, {1, 1, 180, 270}, {1, -1, 360, 270}};
    const Joint& joint = kJoints[rot / 90];

    // From the corner's origin almost to its edge, with the depth cut by 0.02. A kicker's corner
    // at an outer block of height 2 has depth 3, which gives 2.5 * 2.98 = 7.45 m.
    const float toEdge = (isCurved(k) ? 2.5f : k == kStairs ? 2.f : 4.f) * (section.Shape(k).depth - 0.02f);
    // At yaw 0 and 180 the side before the corner runs along x and the one after it along z; at 90
    // and 270 it is the other way round. If the corner matches the side along z, the step is where
    // it meets the side along x, so the piece moves along x and lies along z.
    if (k == (rot % 180 == 0 ? je : jn)) {
        section.spots.push_back({corner - kRight * (joint.x * toEdge), k, joint.yawAlongZ});
    } else {
        section.spots.push_back({corner - kForward * (joint.z * toEdge), k, joint.yawAlongX});
    }
}

// Puts one piece on each spot gathered so far, so it has to run after the sides and corners.
// Offsets are in the spot's own frame and turn with its yaw.
void ParkGenerator::generateUwamono(const Section& section) {
    const float s = section.height;
    for (const InfoUwamonoPosition& spot : section.spots) {
        const auto [kind, pitch, fit] = drawTopPiece(spot);
        const bool level = pitch == 0;
        const auto placeAt = [&, kind = kind, pitch = pitch](Vec3 offset, Vec3 scale) {
            editor->PlaceJib(kind, spot.pos + Yaw(spot.rot) * offset, {pitch, spot.rot, 0}, scale);
        };

        switch (fit) {
            // The height grows more slowly than the block: at s = 3 the y scale is 2.4, not 3. A
            // pitched ledge sinks by 2.7 m there, a level one by 0.6 m.
            case TopPiece::kLying: placeAt(kDown * (s * (level ? 0.2f : 0.9f)), {1, (s - 1) * 0.7f + 1, s}); break;
            case TopPiece::kOnTop:
                // At s = 1 nothing moves. At s = 3 a level piece rises by 1 m and a pitched one
                // sinks by 0.5 m. The piece on the block itself keeps scale 1, and the others stop
                // at 2.
                placeAt(kUp * ((s - 1) * (level ? 0.5f : -0.25f)), Vec3(spot.baseN < 0 ? 1 : std::min(s, 2.f)));
                break;
            case TopPiece::kStanding: placeAt(level ? Vec3(0, s - 0.08f, -2) : Vec3(0.5f, 0, -6), {1, 1, s}); break;
        }
    }
}

void ParkGenerator::generateNnJibs() {
    constexpr int nnIds[] = {40, 500, 503, 504, 505, 506, 507, 508, 509};
    const int first = pick(8.999f);
    int second = pick(8.999f);
    // Drawn again just once, so both places can still get the same kind, in about 1 park of 81.
    if (second == first) second = pick(8.999f);

    editor->PlaceJib(nnIds[first], {55, 0, -55}, {0, -135, 0});
    editor->PlaceJib(nnIds[second], {-55, 0, 55}, {0, -135, 0});
    for (const float shift : {5.f, 0.f, -5.f})
        editor->PlaceJib(70, {50 + shift, 0, 50 - shift}, {0, 45, 0}, {1.7f, 1, 1});
    editor->PlaceJib(511, {-65, 0, -65}, {0, 225, 0});
    editor->PlaceWelcomeJibs();
    // Generate() changes materials right after this, and a jib still selected would be the only
    // one painted.
    editor->SelectEnd();
}

void ParkGenerator::settingMaterials() {
    constexpr int kBanks[] = {1, 2, 3, 9, 10, 11};
    constexpr int kEdges[] = {0, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
    // Runs parallel to kEdges: it is indexed by the position in that list, not by the material's
    // id.
    constexpr int kRailOffsets[] = {1, 1, 8, 7, 5, 4, 3, 1, 1, 10, 12, 6};

    const int bank = pick(5.999f);
    int edge = pick(11.999f);
    int rail = 16;
    if (bank == 0 || bank == 3) {
        // Positions 0 and 7, ids 0 and 9, give way to position 1, id 3, which pairs with rail 16.
        // Position 9 would give rail 25.
        if (edge == 0 || edge == 7) edge = 1;
        rail = 15 + kRailOffsets[edge];
    }
    // Bank and edge must differ: bank 3 with edge 3 moves on to edge 4. For banks 1 and 9 no clash
    // is left by now, so the rail chosen above still belongs to the edge.
    if (kEdges[edge] == kBanks[bank]) edge = (edge + 1) % std::ssize(kEdges);

    editor->SelectEnd();
    editor->ToChangeTex(ParkEditor::kTabFloor, 2);
    editor->ToChangeTex(ParkEditor::kTabBank, kBanks[bank]);
    editor->ToChangeTex(ParkEditor::kTabEdge, kEdges[edge]);
    editor->ToChangeTex(ParkEditor::kTabRail, rail);
}

void ParkGenerator::toBattlePark() {
    constexpr int kWallKind = 10;
    // A side jib is 4 m wide at scale 1, so each of these four walls is 200 m long. The next loop
    // closes the corners with 40 m walls set diagonally.
    for (const int yaw : {0, 90, 270, 180})
        editor->PlaceJib(kWallKind, turned({0, 0, 109}, yaw), {0, yaw, 0}, {50, 2, 2});
    for (const int yaw : {0, 270, 90, 180})
        editor->PlaceJib(kWallKind, turned({97, 0, 97}, yaw), {0, yaw + 45, 0}, {10, 2, 2});
    for (const int yaw : {0, 270, 90, 180}) {
        // The sign alternates so that the block's long z side, 36 m, lies across the diagonal at
        // each corner, parallel to the wall there.
        editor->PlaceJib(kBlockKind, turned({103, 0, 103}, yaw), {0, yaw % 180 == 0 ? -45 : 45, 0}, {1, 3.33f, 3});
    }

    editor->SelectEnd();
    editor->ToChangeTex(ParkEditor::kTabFloor, 2);
    editor->ToChangeTex(ParkEditor::kTabBank, 2);
    editor->ToChangeTex(ParkEditor::kTabEdge, 8);
    editor->ToChangeTex(ParkEditor::kTabRail, 18);
}

int ParkGenerator::getKadoJibId(int jn, int je) {
    // The order of the arguments matters: kBank before kLongBank gives kBank, and the reverse
    // gives kLongBank. Steep banks, transitions, quarter pipes and stairs leave the choice to je,
    // so kStairs before kBank gives kBank.
    return jn == kBank || jn == kLongBank || jn == kKicker || jn == kRolledBank ? jn : je;
}

}  // namespace velmora
