/*
 * Finds what a sphere touches among the fixed solids near one body. Gather fills facets_ with
 * triangles and volumes_ with the round and boxed solids; ContactsOf and Allowed then read those
 * lists, so they know nothing outside the last region gathered. A box is in both: its facets serve
 * while the center is outside, its volume once the center is inside. Contacts are sorted before
 * hidden ones are dropped, since only those already kept, or the last support, can hide one.
 */
#include "engine/physics/internal/Surroundings.h"

#include <tuple>

namespace velmora::physics {
namespace {

// The way out of a box for a point inside it. Never through the bottom: the box is likely to stand on the ground.
Contact throughNearestSide(const Fixture& box, Vec3 point) {
    constexpr float kUnderside = -0.5f;  // the y of its normal
    const Vec3 local = TransformPoint(box.shape.toLocal, point);
    // Each column is the gradient of one local coordinate, and its length is how much that changes
    // per metre. In a box 4 m wide, with local x at 0.8, the near side is 0.2 / 0.5 = 0.4 m away.
    const Mat3 gradients = glm::transpose(Mat3(box.shape.toLocal));
    Contact nearest{.gap = -kInfinity};
    for (int i = 0; i < 3; ++i) {
        const float steepness = Length(gradients[i]);
        for (const float side : {-1.f, 1.f}) {
            const float depth = (1 - side * local[i]) / steepness;
            const Vec3 normal = gradients[i] * (side / steepness);
            // Opposite sides have opposite normals, so at most one of a pair is skipped here and
            // some way out is always found.
            if (normal.y < kUnderside || -depth <= nearest.gap) continue;
            nearest = {point + normal * depth, normal, -depth, true, &box};
        }
    }
    return nearest;
}

}  // namespace

bool Surroundings::Blocks(const Fixture& solid, const BodyState& body, Layer layer) const {
    if (!colliders_.LayersCollide(layer, solid.layer)) return false;
    // body.family is the topmost body of its hierarchy, so solids of the same family don't block
    // it. A static solid has no body and skips the loop.
    for (const BodyState* above = solid.body; above; above = colliders_.BodyOf(above->Owner().Parent())) {
        if (above == body.family) return false;
    }
    return true;
}

void Surroundings::Gather(const Bounds& region, const BodyState& body, Layer layer) {
    facets_.clear();
    volumes_.clear();
    colliders_.ForEachIn(region, kFixedSolids, [&](const Fixture& solid) {
        if (!Blocks(solid, body, layer)) return;
        if (solid.shape.kind != Shape::Kind::Surface) volumes_.push_back(&solid);
        if (solid.shape.kind == Shape::Kind::Round) return;
        solid.shape.SearchTriangles(region, [&](const Triangle& triangle) {
            // Triangles without area have no normal to push along.
            if (const Vec3 normal = triangle.Normal(); normal != kZero) facets_.push_back({triangle, normal, &solid});
            return false;
        });
    });
}

std::span<const Contact> Surroundings::ContactsOf(Vec3 center, float radius, float margin,
                                                  const std::optional<Plane>& lastSupport) {
    contacts_.clear();
    for (const Facet& facet : facets_) touchFacet(facet, center, radius, margin);
    for (const Fixture* volume : volumes_) touchVolume(*volume, center, radius, margin);
    std::ranges::sort(contacts_, {}, [](const Contact& contact) { return std::tuple(!contact.onFace, contact.gap); });
    dropHiddenContacts(lastSupport);
    return contacts_;
}

Vec3 Surroundings::Allowed(Vec3 from, Vec3 move) const {
    constexpr float kClearance = 0.002f;  // m; more than rounding can take away
    for (const Facet& facet : facets_) {
        const float height = Dot(from - facet.triangle.a, facet.normal);
        const float descent = -Dot(move, facet.normal);
        // Also catches a move that would stop short of the face but within the clearance.
        if (height - descent > kClearance || !RayToTriangle({from, move}, facet.triangle)) continue;
        // With a height of 0.1 and a descent of 0.2, the move keeps 0.098 / 0.2 = 0.49 of its
        // length. Later facets judge the shortened move.
        move *= Clamp01((height - kClearance) / descent);
    }
    return move;
}

void Surroundings::touchFacet(const Facet& facet, Vec3 center, float radius, float margin) {
    constexpr float kRounding = 1e-5f;  // m; on the line between two triangles, rounding may put it over neither
    const float height = Dot(center - facet.triangle.a, facet.normal);
    // Faces are one-sided: a center on or behind the plane gets no contact from them.
    if (height <= 0 || height > radius + margin) return;

    if (!facet.triangle.Covers(center, facet.normal)) {
        const Vec3 point = facet.triangle.ClosestOnEdges(center);
        const float distance = Distance(center, point);
        if (distance > radius + margin) return;
        // When the edge is no farther than the plane, the center is as good as over the triangle,
        // and the contact counts as a face.
        if (distance > height + kRounding) {
            return contacts_.push_back({point, (center - point) / distance, distance - radius, false, facet.fixture});
        }
    }
    contacts_.push_back({center - facet.normal * height, facet.normal, height - radius, true, facet.fixture});
}

void Surroundings::touchVolume(const Fixture& fixture, Vec3 center, float radius, float margin) {
    if (fixture.shape.kind == Shape::Kind::Round) {
        const Capsule& capsule = fixture.shape.capsule;
        const Vec3 core = ClosestOnSegment(center, capsule.a, capsule.b);
        const float gap = Distance(center, core) - capsule.radius - radius;
        if (gap > margin) return;
        const Vec3 away = Normalized(center - core);
        // A center exactly on the axis has no direction out, so it goes up.
        const Vec3 normal = away == kZero ? kUp : away;
        contacts_.push_back({core + normal * capsule.radius, normal, gap, false, &fixture});
    } else if (fixture.shape.BoxContains(center)) {
        contacts_.push_back(throughNearestSide(fixture, center));
        // The way out was measured from the center, and the radius has to come out too.
        contacts_.back().gap -= radius;
    }
}

void Surroundings::dropHiddenContacts(const std::optional<Plane>& lastSupport) {
    constexpr float kSameWay = 0.99999f;  // the cosine of a quarter of a degree
    std::size_t kept = 0;
    for (const Contact& contact : contacts_) {
        const auto isSeamIn = [&](Vec3 point, Vec3 normal) {
            // True for points below the plane as well. Of two edges 0.015 and 0.03 above a floor,
            // only the first is a seam.
            return !contact.onFace && Dot(contact.point - point, normal) < kSeamHeight;
        };
        const auto hides = [&](const Contact& other) {
            // A face that is still far off hides nothing that the sphere would meet first.
            if (other.gap > std::max(contact.gap, 0.f) + 2 * kSeamHeight) return false;
            return Dot(other.normal, contact.normal) > kSameWay || isSeamIn(other.point, other.normal);
        };
        if (lastSupport && isSeamIn(lastSupport->point, lastSupport->normal)) continue;
        if (std::ranges::any_of(std::span(contacts_).first(kept), hides)) continue;
        // Compacts in place: kept never passes the contact being read, so nothing unread is
        // overwritten.
        contacts_[kept++] = contact;
        if (kept == kMostContacts) break;
    }
    contacts_.resize(kept);
}

}  // namespace velmora::physics
