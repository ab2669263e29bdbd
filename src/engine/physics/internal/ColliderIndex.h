// Every running collider, sorted in space. A change only leaves a note; the work is done when someone next asks.
#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/Bullet.h"

namespace velmora::physics {

class ColliderIndex {
public:
    struct Hit {
        const Fixture* fixture;
        Impact impact;
    };

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    void MarkStale(Fixture& fixture);

    // A body takes over the colliders at and below its object, and gives them up again.
    void Add(BodyState& body);
    void Remove(BodyState& body);
    // The nearest at or above the object.
    BodyState* BodyOf(const Object* object) const;

    // Brings the stale colliders up to date. Searches see the colliders as they were then.
    void Refresh();

    // Those refreshed since ForgetChanges; null where one has been removed since.
    std::span<Fixture* const> Changed() const { return changed_; }
    void ForgetChanges();
    // Works out how fast the changed solids are being moved. `frameTime` is the time of the last frame.
    void MeasureMotion(double frameTime);

    void SetLayersCollide(Layer a, Layer b, bool collide);
    bool LayersCollide(Layer a, Layer b) const { return !passes_[std::size_t(a)][std::size_t(b)]; }

    template <class Visit>
    void ForEachIn(const Bounds& region, unsigned groups, Visit&& visit) const {
        const auto enters = [&](Vec3 min, Vec3 max) { return Intersect({min, max}, region); };
        search(groups, enters, visit);
    }

    // The visitor may shorten the cast as it goes.
    template <class Visit>
    void ForEachAlong(const Cast& cast, unsigned groups, Visit&& visit) const {
        const BoxProbe probe(cast.ray, Vec3(cast.radius));
        const auto enters = [&](Vec3 min, Vec3 max) { return probe.Reaches(min, max, cast.length); };
        search(groups, enters, visit);
    }

    std::optional<Hit> FirstHit(Cast cast, unsigned groups, LayerMask mask) const;

private:
    template <class Enters, class Visit>
    void search(unsigned groups, Enters& enters, Visit& visit) const {
        for (std::size_t i = 0; i < trees_.size(); ++i) {
            if ((groups >> i & 1) && trees_[i].m_root) descend(trees_[i].m_root, enters, visit);
        }
    }

    template <class Enters, class Visit>
    static void descend(const btDbvtNode* node, Enters& enters, Visit& visit) {
        for (; enters(FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
            descend(node->childs[0], enters, visit);
        }
    }

    btDbvt& treeOf(Group group);
    void refresh(Fixture& fixture);
    void assign(Fixture& fixture, BodyState* body);
    void file(Fixture& fixture);
    void unfile(Fixture& fixture);
    void rouseBodiesNear(const Fixture& fixture);

    const FrameTiming& timing_ = FrameTiming::Current();
    std::array<btDbvt, 4> trees_;  // one for each group
    int filedSinceBalancing_ = 0;
    std::vector<Fixture*> stale_;
    std::vector<Fixture*> changed_;
    std::unordered_map<const Object*, BodyState*> bodies_;
    std::array<std::bitset<32>, 32> passes_;  // pairs of layers that don't collide
    std::uint64_t lastId_ = 0;
};

}  // namespace velmora::physics
