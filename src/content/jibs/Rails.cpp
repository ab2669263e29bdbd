/*
 * Draws the jibs made for grinding, each as a draft of what is seen, what is solid and which lines
 * can be ground. Rails start from points along the top of the bar, and each pair of neighbouring
 * points gives a solid beam and a grind line. Edged boxes start from a size and get steel along
 * the edges that are named. Their walls are shaded before the steel goes on, so the steel keeps
 * its own brightness. Grind lines are named either by the caller or by AddGrind's count.
 */
#include "content/jibs/Rails.h"

#include "content/jibs/Profile.h"
#include "content/jibs/Props.h"
#include "content/park/Finishes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/skater/WireGapCol.h"

namespace velmora {
namespace {

constexpr float kBarRadius = 0.05f;
constexpr float kPostRadius = 0.04f;
constexpr float kAngleIron = 0.09f;  // m; the steel along a box's edges
constexpr float kEdgeLine = 0.06f;   // m in from an edge, so that the skater's sphere rests on the top

enum class Bar { Round, Square };

// A box from one point to another, with its top on that line.
void beam(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 section) {
    // The box's z axis is turned along the line, so the two points must differ. Lowering it by
    // half its height happens in that turned frame, which keeps the top on the line on a slope
    // too.
    mesh.Within(Compose((from + to) / 2.f, LookRotation(to - from)), [&] {
        mesh.Box(kDown * (section.y / 2), {section, Distance(from, to)});
    });
}

// It goes on under the ground, so that it still reaches down when a park tilts the rail or stands it over a slope.
void addPost(JibDraft& jib, Vec3 top) {
    constexpr float kBuried = 3.2f;
    const Vec3 foot = Horizontal(top);
    // Ends at the middle of a round bar, 0.05 below its top, so the joint is hidden inside. Posts
    // are drawn but never made solid.
    jib.look.Cylinder(foot + kDown * kBuried, top + kDown * kBarRadius, kPostRadius, 6);
    jib.look.Cylinder(foot, foot + kUp * 0.07f, 1.7f * kPostRadius, 6);
}

// A bar whose top follows the line. A sphere would roll off a round one, so what is solid is flat on top.
JibDraft rail(const std::vector<Vec3>& line, Bar bar, GrindType type = GrindType::RAIL) {
    JibDraft jib{.materials = {JibFinish(kDefaultRail)}, .isThin = true};
    std::vector<Vec3> middle = line;
    // The points give the top of the bar, while a tube is drawn about its middle.
    for (Vec3& point : middle) point.y -= kBarRadius;
    if (bar == Bar::Round) jib.look.Tube(middle, kBarRadius, 8);

    // Starts at 1 because each piece needs the point before it: four points give three beams and
    // three grind lines.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (bar == Bar::Square) beam(jib.look, line[i - 1], line[i], {0.11f, 0.08f});
        beam(jib.solid, line[i - 1], line[i], {0.12f, 0.1f});
        jib.AddGrind(type, line[i - 1], line[i]);
    }
    return jib;
}

JibDraft straightRail(float length, float height, Bar bar, GrindType type = GrindType::RAIL) {
    constexpr float kOverhang = 0.35f;
    const Vec3 end(0, height, length / 2);
    JibDraft jib = rail({end * Vec3(1, 1, -1), end}, bar, type);

    // A post about every 4 m. A length of 8 gives two spans, with posts at -3.65, 0 and 3.65. The
    // length must round to at least one span, since spans is a divisor below.
    const int spans = RoundToInt(length / 4);
    for (int i = 0; i <= spans; ++i) {
        addPost(jib,
                {0, height, (length - 2 * kOverhang) * (static_cast<float>(i) / static_cast<float>(spans) - 0.5f)});
    }
    return jib;
}

JibDraft bentRail(const std::vector<Vec3>& line, std::size_t postEvery) {
    JibDraft jib = rail(line, Bar::Round);
    // Pulls the end posts slightly in from the tips, from 6 to 5.97 for example. postEvery must be
    // above 0, or the loop never advances.
    for (std::size_t i = 0; i < line.size(); i += postEvery) addPost(jib, line[i] * Vec3(1, 1, 0.995f));
    return jib;
}

// A solid box on the ground, of bank material.
JibDraft boxOf(Vec3 size) {
    // The order sets the slots: 0 is the box itself and 1 is the steel that steelEdge draws.
    JibDraft jib{.materials = {JibFinish(kDefaultBank), JibFinish(kDefaultRail)}};
    jib.AddBox(kUp * (size.y / 2), size);
    ShadeWalls(jib.look);
    return jib;
}

// Steel along a top edge, and the line to grind it by. The top lies to the right of the way from one end to the other.
GrindLine steelEdge(JibDraft& jib, std::string name, Vec3 from, Vec3 to) {
    constexpr float kProud = 0.012f;  // m, so that it never flickers against the box
    const Vec3 along = Normalized(to - from);
    // Going towards +z this gives +x, so a left edge must run from near to far. Run the other way,
    // the steel and the grind line would end up outside the box.
    const Vec3 inwards = Cross(kUp, along);
    // The beam is centred on its line, so it moves in by 0.045 - 0.012 = 0.033. Its outer face
    // then stands 0.012 out from the box, and its top 0.012 above.
    const Vec3 shift = inwards * (kAngleIron / 2 - kProud) + kUp * kProud;
    jib.look.Within(Mat4(1), [&] {
        jib.look.slot = 1;
        beam(jib.look, from + shift - along * kProud, to + shift + along * kProud, Vec2(kAngleIron));
    });
    // The line is returned, not added, so that each caller can choose how it is named.
    return {std::move(name), GrindType::EDGE, from + inwards * kEdgeLine, to + inwards * kEdgeLine};
}

// Edges of a box's top, in the order left, right, far, near, for as many names as there are.
void steelEdges(JibDraft& jib, Vec3 size, std::initializer_list<const char*> names, Vec3 offset = kZero) {
    // Corner signs as (x, z), clockwise from above, as steelEdge needs. There are four pairs, so
    // at most four names may be given.
    constexpr Vec2 kEnds[][2] = {{{-1, -1}, {-1, 1}}, {{1, 1}, {1, -1}}, {{-1, 1}, {1, 1}}, {{1, -1}, {-1, -1}}};
    // y is the whole height because boxes stand on the ground: for 8 by 0.4 by 8, the corner (-1,
    // -1) is at (-4, 0.4, -4).
    const auto corner = [&](Vec2 at) { return offset + size * Vec3(at.x / 2, 1, at.y / 2); };
    for (std::size_t i = 0; const char* name : names) {
        jib.grinds.push_back(steelEdge(jib, name, corner(kEnds[i][0]), corner(kEnds[i][1])));
        ++i;
    }
}

JibDraft edgedBox(Vec3 size, std::initializer_list<const char*> names) {
    JibDraft jib = boxOf(size);
    steelEdges(jib, size, names);
    return jib;
}

// Upright ribs over a wall that faces -z.
void corrugate(MeshBuilder& mesh, Vec2 size) {
    constexpr float kPitch = 0.4f;
    constexpr float kDepth[] = {0, 0, 0.05f, 0.05f};
    // Whole ribs of four folds each, stretched to fit: a width of 2.44 gives 6 ribs, or 24 folds.
    // Both ends therefore have depth 0 and meet the frame alike.
    const int folds = 4 * RoundToInt(size.x / kPitch);
    const auto foot = [&](int i) {
        return Vec3(size.x * (static_cast<float>(i) / static_cast<float>(folds) - 0.5f), 0, kDepth[i % 4]);
    };
    for (int i = 0; i < folds; ++i) {
        // The outer face is brightest, the recessed one a little darker, and the two slanting
        // folds between them darkest.
        mesh.color = kWhite.Shaded(i % 4 == 0 ? 1 : i % 4 == 2 ? 0.9f : 0.78f);
        mesh.Polygon({foot(i), foot(i) + kUp * size.y, foot(i + 1) + kUp * size.y, foot(i + 1)});
    }
}

}  // namespace

JibDraft HandRail(float length) {
    return straightRail(length, 1.5f, Bar::Round);
}

JibDraft FlatBar(float length) {
    return straightRail(length, 0.6f, Bar::Square);
}

JibDraft LongRail() {
    return straightRail(34, 0.8f, Bar::Round);
}

JibDraft BoostRail(float length) {
    JibDraft jib = straightRail(length, 0.6f, Bar::Square, GrindType::BOOST);
    // Replaces the finish that rail() chose. The grind type has to be passed in earlier, because
    // the lines are made there.
    jib.materials = {MakeMaterial({.name = "boostRail", .color = Color::Hex(0x39ffd0), .unlit = true})};
    jib.layer = Layer::Glow;
    return jib;
}

JibDraft RainbowRail(float length, float height) {
    constexpr int kPieces = 8;
    constexpr float kEndHeight = 0.35f;
    std::vector<Vec3> line;
    for (int i = 0; i <= kPieces; ++i) {
        const float along = 2 * static_cast<float>(i) / kPieces - 1;
        // A parabola with its top in the middle: at a height of 2, halfway to an end it is 2 -
        // 0.25 * 1.65, about 1.59.
        line.emplace_back(0, Lerp(height, kEndHeight, along * along), along * length / 2);
    }
    // Eight pieces have nine points, so taking every second one puts a post at both ends and three
    // between.
    return bentRail(line, 2);
}

JibDraft KinkedRail() {
    return bentRail({{0, 0.55f, -6}, {0, 0.55f, -2}, {0, 1.3f, 2}, {0, 1.3f, 6}}, 1);
}

JibDraft Wire(float length) {
    constexpr float kHeight = 2.6f;
    const Vec3 end(0, kHeight, length / 2);
    JibDraft jib{.materials = {MakeMaterial({.name = "wire", .gloss = 0.4f})}, .isThin = true};
    jib.look.color = Color::Hex(0x30343c);
    jib.look.Cylinder(end * Vec3(1, 1, -1) + kDown * 0.025f, end + kDown * 0.025f, 0.025f, 6);
    beam(jib.solid, end * Vec3(1, 1, -1), end, {0.12f, 0.05f});
    jib.AddGrind(GrindType::RAIL, end * Vec3(1, 1, -1), end);

    for (const float z : {-end.z, end.z}) {
        jib.look.color = Color::Hex(0x8a6a4a);
        jib.look.Cylinder({0, 0, z}, {0, kHeight - 0.04f, z}, 0.11f, 8);
        jib.look.Box({0, kHeight - 0.35f, z}, {1.1f, 0.09f, 0.09f});
        // Stops at 2.5, just under the wire's own solid, so that the pole's top doesn't stand in
        // the way of a grind.
        jib.solid.Box({0, kHeight / 2 - 0.05f, z}, {0.2f, kHeight - 0.1f, 0.2f});
    }
    // Copies the length, as this runs after Wire has returned. The trigger hangs 0.5 below the
    // wire and ends 0.5 short of each pole.
    jib.finish = [length](Object& object) {
        Object& gap = object.AddChild("wireGap", kUp * (kHeight - 0.5f));
        gap.SetLayer(Layer::NoQueries);
        gap.Add<BoxCollider>(Vec3(0.1f, 0.15f, length - 1)).SetTrigger(true);
        gap.Add<WireGapCol>();
    };
    return jib;
}

JibDraft Ledge(float length) {
    JibDraft jib = edgedBox({1, 2, length}, {"col", "col (1)"});
    jib.isThin = true;
    return jib;
}

JibDraft GrindBox(float length) {
    return edgedBox({1.6f, 0.6f, length}, {"colYoko1", "colYoko2"});
}

JibDraft ThreeSidedBox() {
    constexpr float kHeight = 0.6f;
    // Clockwise from above, so that steelEdge finds the inside on its right. The sides are about 4
    // m each.
    const Vec3 corners[] = {{-2, kHeight, -1.73f}, {0, kHeight, 1.73f}, {2, kHeight, -1.73f}};
    JibDraft jib{.materials = {JibFinish(kDefaultBank), JibFinish(kDefaultRail)}};
    for (MeshBuilder* mesh : {&jib.look, &jib.solid}) {
        mesh->Polygon(corners);
        for (int i = 0; i < 3; ++i)
            mesh->Polygon({corners[i], Horizontal(corners[i]), Horizontal(corners[(i + 1) % 3]), corners[(i + 1) % 3]});
    }
    ShadeWalls(jib.look);
    for (int i = 0; i < 3; ++i) {
        // The name is left empty here because AddGrind gives the line its own.
        const GrindLine line = steelEdge(jib, "", corners[i], corners[(i + 1) % 3]);
        jib.AddGrind(line.type, line.from, line.to);
    }
    return jib;
}

JibDraft Planter() {
    constexpr float kHeight = 0.7f;
    JibDraft jib = edgedBox({8, kHeight, 8}, {"colTate1", "colTate2", "colYoko1", "colYoko2"});

    MeshBuilder bed;
    bed.color = Color::Hex(0x5f9e45);
    // Its top is at 0.75, just above the rim at 0.7. The bed and bushes are a detail, so what is
    // ridden stays a flat box.
    bed.RoundedBox(kUp * (kHeight - 0.1f), {6.2f, 0.3f, 6.2f}, 0.14f, 2);
    RandomSource random(42);
    for (int i = 0; i < 7; ++i) {
        // One bush in the middle, then six round it, 60 degrees apart.
        const Vec3 at = i == 0 ? kZero : Yaw(60 * static_cast<float>(i)) * kForward * random.Range(1.3f, 2.1f);
        AddFoliage(bed, at + kUp * (kHeight + 0.1f), Vec3(1, 0.6f, 1) * random.Range(0.55f, 0.85f), random, 7);
    }
    jib.details = {{bed.Build(), PlainFinish()}};
    return jib;
}

JibDraft ManualPad() {
    return edgedBox({8, 0.4f, 8}, {"colTate1", "colTate2", "colYoko1", "colYoko2"});
}

JibDraft PicnicTable() {
    JibDraft jib{.materials = {JibFinish(kDefaultBank), JibFinish(kDefaultRail)}};
    const auto addBoard = [&](float x, Vec3 size, std::initializer_list<const char*> names) {
        jib.look.Box({x, size.y - 0.035f, 0}, {size.x, 0.07f, size.z});
        // Solid down to the ground, though just a thin board is seen, so nothing can slip in
        // underneath.
        jib.solid.Box({x, size.y / 2, 0}, size);
        steelEdges(jib, size, names, kRight * x);
    };
    addBoard(0, {0.9f, 0.8f, 4}, {"col", "col (1)"});
    addBoard(-0.85f, {0.36f, 0.46f, 4}, {"col (2)", "col (3)"});
    addBoard(0.85f, {0.36f, 0.46f, 4}, {"col (4)", "col (5)"});

    jib.look.color = kWhite.Shaded(0.75f);
    for (const float z : {-1.5f, 1.5f}) {
        jib.look.Box({0, 0.34f, z}, {2, 0.09f, 0.07f});
        for (const float side : {-1.f, 1.f})
            beam(jib.look, {side * 0.75f, 0.02f, z + 0.07f}, {side * 0.28f, 0.75f, z + 0.07f}, {0.07f, 0.1f});
    }
    return jib;
}

// Each edge of its roof is ground in two halves.
JibDraft Container() {
    constexpr Vec3 kSize(2.6f, 2.6f, 8);
    constexpr float kFrame = 0.16f;
    JibDraft jib{.materials = {JibFinish(kDefaultContainer)}};
    jib.solid.Box(kUp * (kSize.y / 2), kSize);

    MeshBuilder& look = jib.look;
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // The size as this wall sees it: at 90 and 270 degrees x and z change places, so the long
        // sides get a width of 8.
        const Vec3 size = glm::abs(Yaw(yaw) * kSize);
        look.Within(Compose(Yaw(yaw) * kBack * (size.z / 2 - 0.03f), Yaw(yaw)), [&] {
            look.color = kWhite.Shaded(0.8f);
            // One post for each wall, at its +x end, so the four turns give each corner exactly
            // one. Its face is 0.03 in front of the wall's origin, which brings it level with the
            // full size.
            look.Box({size.x / 2 - kFrame / 2, size.y / 2, kFrame / 2 - 0.03f}, {kFrame, size.y, kFrame});
            for (const float y : {kFrame / 2, size.y - kFrame / 2})
                look.Box({0, y, kFrame / 2 - 0.03f}, {size.x - 2 * kFrame, kFrame, kFrame});
            look.color = kWhite.Shaded(0.45f);
            for (const float x : {-0.75f, -0.2f, 0.2f, 0.75f}) {
                if (yaw == 0)
                    look.Cylinder({x, 0.1f, -0.03f}, {x, size.y - 0.1f, -0.03f}, 0.025f, 5);  // the doors' locking bars
            }
            corrugate(look, {size.x - kFrame, size.y - 0.02f});
        });
    }
    // Closes the roof and backs the ribs. Its sides are 0.1 in, just behind the deepest fold at
    // 0.08, so they don't show through.
    look.Box(kUp * (kSize.y / 2), kSize - Vec3(0.2f, 0.02f, 0.2f));

    const Vec3 reach = Horizontal(kSize / 2.f - kEdgeLine);
    const Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = corners[i] * reach + kUp * kSize.y;
        const Vec3 to = corners[(i + 1) % 4] * reach + kUp * kSize.y;
        // The left edge, for example, runs from z = -3.94 to 0 and then from 0 to 3.94, both at x
        // = -1.24.
        jib.AddGrind(GrindType::EDGE, from, (from + to) / 2.f);
        jib.AddGrind(GrindType::EDGE, (from + to) / 2.f, to);
    }
    return jib;
}

}  // namespace velmora
