/*
 * Draws ramps, stairs, corners and a full pipe. shapeOf turns a slope into a side outline, and
 * draftOf has its caller draw that outline coarsely for the eye and finely for riding. The callers
 * differ in the path they sweep it along: straight across for a ramp, or fanned about a pivot for
 * a round corner or a bowl. Corners draw one half and mirror it. Block and FullPipe need no
 * outline and are built directly.
 */
#include "content/jibs/Ramps.h"

#include <algorithm>
#include <optional>

#include "content/jibs/Profile.h"
#include "content/park/Finishes.h"

namespace velmora {
namespace {

constexpr float kBlockHeight = 1.5f;
constexpr float kTrim = 0.16f;  // m of edge material along a lip
constexpr float kCopingRadius = 0.055f;
constexpr float kCopingLine = 0.05f;  // m behind the lip at which a board locks on

// Facets to a quarter circle. The eye is content with few; a skater feels each one.
enum Detail { kSeen = 10, kRidden = 32 };

struct RampShape {
    Profile profile;
    std::optional<Vec2> coping;  // the lip, where it can be ground
    std::optional<Profile> runPlate;
};

Stretch curve(int segments, const std::function<Vec2(float)>& point) {
    Stretch stretch;
    for (int i = 0; i <= segments; ++i)
        stretch.points.push_back(point(static_cast<float>(i) / static_cast<float>(segments)));
    return stretch;
}

// An arc that leaves the ground level at `foot`.
Stretch arc(float foot, Vec2 lip, Detail detail) {
    const float run = lip.x - foot;
    // The circle that touches the ground at the foot and passes through the lip, which must be
    // above the ground. The kicker's run of 4 and height of 1.5 give a radius of 6.08 and a sweep
    // of about 41 degrees.
    const float radius = (run * run + lip.y * lip.y) / (2 * lip.y);
    const float sweep = 2 * std::atan2(lip.y, run);
    // For the kicker, 10 facets to a quarter circle would give 5, so the minimum of 7 applies; at
    // 32 it gets 15.
    Stretch stretch = curve(std::max(7, RoundToInt(sweep / (kPi / 2) * static_cast<float>(detail))), [&](float t) {
        return Vec2(foot + radius * std::sin(sweep * t), radius * (1 - std::cos(sweep * t)));
    });
    // Removes rounding, so that what follows starts exactly at the lip.
    stretch.points.back() = lip;
    return stretch;
}

Profile withDeck(Profile profile, float back) {
    const Vec2 lip = profile.Back();
    // The deck begins with a strip of edge material, so `back` has to lie more than 0.16 behind
    // the lip.
    return profile.LineTo({lip.x + kTrim, lip.y}, /*isEdge=*/true).LineTo({back, lip.y});
}

RampShape quarterPipe(float radius, float deck, Detail detail) {
    constexpr float kVertical = 0.5f;
    const float half = (radius + deck) / 2;
    // Centres the whole outline on z = 0: a radius of 2 and a deck of 1 run from -1.5 to 1.5, with
    // the lip at (0.5, 2.5).
    const Vec2 lip(radius - half, radius + kVertical);
    Profile wall{{arc(-half, {lip.x, radius}, detail)}};
    // Joins the upright part to the arc's own stretch, so that the shading runs on smoothly from
    // the curve into it.
    wall.stretches[0].points.emplace_back(lip.x, lip.y - kTrim);
    return {withDeck(wall.LineTo(lip, /*isEdge=*/true), half), lip};
}

// Level at both ends, and steepest in the middle.
RampShape swell(float half, float deck, float height, int segments) {
    const Stretch slope = curve(
        segments, [&](float t) { return Vec2(Lerp(-half, half - deck, t), height * (1 - std::cos(kPi * t)) / 2); });
    return {withDeck({{slope}}, half)};
}

RampShape stairs(float half, int steps) {
    // Seven steps over 4 m are each about 0.57 deep and 0.21 high.
    const Vec2 step = Vec2(2 * half, kBlockHeight) / static_cast<float>(steps);
    Profile profile{{{{{-half, 0}, {-half, step.y}}, false, 0.88f}}};
    for (int i = 1; i <= steps; ++i) {
        const Vec2 nose = profile.Back();
        profile.LineTo(nose + Vec2(0.09f, 0), /*isEdge=*/true).LineTo(nose + Vec2(step.x, 0));
        // The last tread already ends at the back, so no riser follows it.
        if (i < steps) profile.LineTo(nose + step, false, 0.88f);
    }
    // Starts one step before the stairs, so that the slope passes just over each nose instead of
    // cutting through it.
    Profile plate{{{{{-half - step.x, 0}, {half - step.x, kBlockHeight + 0.01f}}}}};
    return {profile, std::nullopt, plate.LineTo({half, kBlockHeight + 0.01f})};
}

RampShape bank() {
    const auto along = [](float share) { return Lerp(Vec2(-2, 0), Vec2(2, kBlockHeight), share); };
    return {Profile{{{{along(0), along(0.96f)}}}}.LineTo(along(1), /*isEdge=*/true)};
}

RampShape shapeOf(Slope slope, Detail detail) {
    switch (slope) {
        case Slope::Bank: return bank();
        case Slope::Kicker: return {withDeck({{arc(-2.5f, {1.5f, 1.5f}, detail)}}, 2.5f)};
        case Slope::Transition: return {withDeck({{arc(-1.7f, {1.5f, 2}, detail)}}, 2.5f), Vec2(1.5f, 2)};
        case Slope::QuarterPipe: return quarterPipe(2, 1, detail);
        case Slope::LargeQuarterPipe: return quarterPipe(5, 2, detail);
        case Slope::RolledBank: return swell(4, 2, kBlockHeight, detail);
        case Slope::RollIn: return swell(24, 6, 12, 2 * detail);
        case Slope::LongRollIn: return swell(28, 6, 22, 2 * detail);
        case Slope::Stairs: return stairs(2, 7);
        case Slope::LongStairs: return stairs(4, 9);
        case Slope::GrandStairs: return stairs(6, 11);
    }
    // An empty profile has no foot or back to read, so a new slope needs a case above.
    return {};
}

std::vector<Vec3> pointsAlong(const SweepPath& path, Vec2 point) {
    std::vector<Vec3> points;
    for (const Station& station : path) points.push_back(station.At(point));
    return points;
}

void addCoping(MeshBuilder& look, const SweepPath& path, Vec2 lip) {
    look.Within(Mat4(1), [&] {
        look.slot = 1;
        // Sits 0.03 behind the lip and 0.035 below it, so the pipe stands out 0.025 from the face
        // and 0.02 above the deck.
        look.Tube(pointsAlong(path, lip + Vec2(0.03f, -0.035f)), kCopingRadius, 6);
    });
}

void addCopingGrinds(JibDraft& jib, const SweepPath& path, Vec2 lip) {
    const std::vector<Vec3> line = pointsAlong(path, lip + Vec2(kCopingLine, 0));
    for (std::size_t i = 1; i < line.size(); ++i) jib.AddGrind(GrindType::PIPE, line[i - 1], line[i]);
}

// Draws a slope twice: as it is seen, and as it is ridden.
JibDraft draftOf(Slope slope, const std::function<void(MeshBuilder&, const RampShape&, Detail)>& draw) {
    JibDraft jib{.materials = {JibFinish(kDefaultBank), JibFinish(kDefaultEdge)}};
    const RampShape ridden = shapeOf(slope, kRidden);
    draw(jib.look, shapeOf(slope, kSeen), kSeen);
    // Passes the profile alone, which leaves the coping out of what is ridden.
    draw(jib.solid, {ridden.profile}, kRidden);
    if (ridden.runPlate) draw(jib.runPlate, {*ridden.runPlate}, kSeen);
    ShadeWalls(jib.look);
    return jib;
}

// Stations that fan out about `pivot`, which lies `pivotZ` along each of them, turning from +z by up to `degrees`.
SweepPath fan(Vec3 pivot, float pivotZ, float degrees, int segments) {
    SweepPath path;
    for (int i = 0; i <= segments; ++i) {
        const Vec3 back =
            i == 0 ? kForward : Yaw(degrees * static_cast<float>(i) / static_cast<float>(segments)) * kForward;
        // Puts the outline's point at z = pivotZ on the pivot for each station, so nearer points
        // swing round it in circles.
        path.push_back({pivot - back * pivotZ, back});
    }
    return path;
}

// A corner is two halves that mirror one another, so that the texture runs square to both of its neighbours.
void inBothHalves(MeshBuilder& mesh, float diagonal, const std::function<void()>& drawHalf) {
    drawHalf();
    // Swaps x and z, so (3, y, 1) becomes (1, y, 3), or (-1, y, -3) when `diagonal` is -1.
    mesh.Within(Mat3(kForward * diagonal, kUp, kRight * diagonal), drawHalf);
}

}  // namespace

JibDraft Block(float side) {
    JibDraft jib{.materials = {JibFinish(kDefaultBank)}};
    jib.look.color = kWhite.Shaded(0.9f);  // tells the flat from the slopes round it
    jib.AddBox(kUp * (kBlockHeight / 2), {side, kBlockHeight, side});
    ShadeWalls(jib.look);
    return jib;
}

JibDraft Ramp(Slope slope, float width) {
    const SweepPath path{{kLeft * (width / 2)}, {kRight * (width / 2)}};
    JibDraft jib = draftOf(slope, [&](MeshBuilder& mesh, const RampShape& shape, Detail) {
        Sweep(mesh, shape.profile, path);
        AddBackWall(mesh, shape.profile, path[0], path[1]);
        AddEnd(mesh, shape.profile, path[0], /*isLeftEnd=*/true);
        AddEnd(mesh, shape.profile, path[1], /*isLeftEnd=*/false);
        if (shape.coping) addCoping(mesh, path, *shape.coping);
    });
    // The lip is the same at either detail, so the coarse shape will do.
    if (const auto lip = shapeOf(slope, kSeen).coping) addCopingGrinds(jib, path, *lip);
    return jib;
}

JibDraft OuterCorner(Slope slope, Corner corner, Peak peak) {
    return draftOf(slope, [&](MeshBuilder& mesh, const RampShape& shape, Detail detail) {
        const float half = shape.profile.Back().x;
        // The back of the deck shrinks to a single point at the pivot, so no back wall is needed.
        const SweepPath path = corner == Corner::Round ? fan({-half, 0, half}, half, -45, detail == kSeen ? 4 : 8)
                                                       : SweepPath{{kLeft * half}, {kZero, {-1, 0, 1}}};
        mesh.placement = Compose(kZero, kNoRotation, {peak == Peak::BackLeft ? 1 : -1, 1, 1});
        inBothHalves(mesh, -1, [&] {
            Sweep(mesh, shape.profile, path);
            // The other end lies on the diagonal, where the mirrored half joins on.
            AddEnd(mesh, shape.profile, path[0], /*isLeftEnd=*/true);
            if (shape.coping) addCoping(mesh, path, *shape.coping);
        });
    });
}

JibDraft BowlCorner(Slope slope, float side) {
    const Vec3 hub(-side / 2, 0, -side / 2);
    const RampShape outline = shapeOf(slope, kSeen);
    const Vec2 back = outline.profile.Back();
    // Puts the back of the deck `side` away from the hub. A quarter pipe with a back of 1.5 and a
    // side of 4 gets -2.5, so its foot is 1 m from the hub and its lip 3 m.
    const float hubZ = back.x - side;

    JibDraft jib = draftOf(slope, [&](MeshBuilder& mesh, const RampShape& shape, Detail detail) {
        const SweepPath path = fan(hub, hubZ, 45, detail / 2);
        std::vector<Vec3> infill = pointsAlong(path, back);
        std::ranges::reverse(infill);
        // The flat piece between the deck's curved back and the square's far corner, at deck
        // height.
        infill.emplace_back(side / 2, back.y, side / 2);

        inBothHalves(mesh, 1, [&] {
            Sweep(mesh, shape.profile, path);
            mesh.Polygon(infill);
            AddBackWall(mesh, shape.profile, path[0], {path[0].origin + kRight * side});
            AddEnd(mesh, shape.profile, path[0], /*isLeftEnd=*/true);
            if (shape.coping) addCoping(mesh, path, *shape.coping);
        });
    });
    // Added once for the whole quarter turn, in six pieces of 15 degrees. The slope must have a
    // coping, since it is read here without a check.
    addCopingGrinds(jib, fan(hub, hubZ, 90, 6), *outline.coping);
    return jib;
}

// Its floor is as high as parks sink it: 2 m at a scale of 1.5 brings it level with the ground.
JibDraft FullPipe() {
    constexpr float kInner = 5.7f, kOuter = 6, kFloor = 1.32f, kHalfLength = 6;
    JibDraft jib{.materials = {JibFinish(kDefaultBank), JibFinish(kDefaultEdge)}};

    const auto draw = [&](MeshBuilder& mesh, int quarter) {
        const auto turn = [&](int slot, Vec2 from, Vec2 to) {
            mesh.slot = slot;
            mesh.Lathe(std::array{from, to}, 4 * quarter);
        };
        mesh.Within(Compose(kUp * (kFloor + kInner), Euler(90, 0, 0)), [&] {
            // These four turns go round the wall's section in one direction, so the inner face
            // looks inwards and the outer one outwards.
            turn(0, {kInner, kHalfLength}, {kInner, -kHalfLength});
            turn(0, {kOuter, -kHalfLength}, {kOuter, kHalfLength});
            turn(1, {kInner, -kHalfLength}, {kOuter, -kHalfLength});
            turn(1, {kOuter, kHalfLength}, {kInner, kHalfLength});
        });
        // The base ends 0.05 below the pipe's floor, so it never shows inside, and 0.5 short of
        // each end.
        mesh.Box(kUp * (kFloor - 0.05f) / 2.f, {3.4f, kFloor - 0.05f, 2 * kHalfLength - 1});
    };
    draw(jib.look, 12);
    draw(jib.solid, kRidden);
    return jib;
}

}  // namespace velmora
