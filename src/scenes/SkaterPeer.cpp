// Much of how riding feels is in these sizes. docs/riding.md gives the reasons.
#include "scenes/SkaterPeer.h"

#include "content/skater/Effects.h"
#include "content/skater/Wardrobe.h"
#include "engine/core/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "game/modes/SkaterAI.h"
#include "game/online/RoomView.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/BillBoarder.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterTriggers.h"
#include "game/skater/ThirdPersonNetwork.h"

namespace velmora {
namespace {

constexpr float kMass = 60;      // kg; with it, a held ollie rises 1.8 m
constexpr float kRadius = 0.4f;  // m, of the sphere that is ridden on

// The skater's own rays must pass over it.
template <class Shape, class... Sizes>
Object& addTrigger(Object& root, const char* name, Vec3 position, Sizes... sizes) {
    Object& trigger = root.AddChild(name, position);
    trigger.SetLayer(Layer::NoQueries);
    // A trigger reports overlaps but pushes nothing, so these shapes leave the ride itself to the
    // root's sphere.
    trigger.Add<Shape>(sizes...).SetTrigger(true);
    return trigger;
}

void addTriggers(Object& root, Skater& skater) {
    // With its centre 0.7 m up and a radius of 0.43 m, it spans heights from 0.27 to 1.13 m and is
    // 3 cm wider all round than the ridden sphere.
    Object& center = addTrigger<SphereCollider>(root, "CenterOfBalance", kUp * 0.7f, kRadius + 0.03f);
    CenterCol& centerCol = center.Add<CenterCol>();
    centerCol.skater = skater;
    centerCol.effImpact = root.AddChild("impact", kUp).Add<ParticleEffect>(ImpactStyle());

    Object& under = addTrigger<SphereCollider>(root, "UnderOfBalance", kUp * 0.15f, 0.24f);
    under.Add<UnderCol>().skater = skater;
    // It starts inactive, as penetrateGuard does, so neither reports contacts until its object is
    // switched on.
    under.SetActive(false);

    Object& guard = addTrigger<CapsuleCollider>(root, "penetrateGuard", kUp * 0.95f, 0.12f, 0.7f);
    guard.Add<PenetrateGuard>().skater = skater;
    guard.SetActive(false);

    // They hang below the board, so as to meet a rail a step before the sphere does.
    constexpr Vec3 kEndSize(0.25f, 0.4f, 0.3f);
    // Each box reaches from 0.3 m below the root to 0.1 m above it, and from 0.2 to 0.5 m out
    // along the board, which is 0.1 m beyond the sphere's 0.4 m.
    addTrigger<BoxCollider>(root, "colNose", {0, -0.1f, 0.35f}, kEndSize).Add<NoseTailCol>();
    addTrigger<BoxCollider>(root, "colTail", {0, -0.1f, -0.35f}, kEndSize).Add<NoseTailCol>();
}

void addSparks(Object& root, SkaterGrind& grind) {
    // The size of grind.sparks sets the number of levels, and each slot's index picks its style.
    for (int level = 0; level < std::ssize(grind.sparks); ++level) {
        grind.sparks[level] = root.AddChild("sparks", kUp * 0.02f).Add<ParticleEffect>(SparkStyle(level));
    }
}

Text3D& addLine(Object& root, const char* name, float size, bool isRank) {
    Object& line = root.AddChild(name, kUp * 2.f);
    Text3D& text = line.Add<Text3D>();
    text.size = size;
    line.Add<BillBoarder>().IsRankNumber = isRank;
    return text;
}

void build(Object& root) {
    root.tag = "Skater";
    Skater& skater = root.Add<Skater>();
    addSparks(root, root.Add<SkaterGrind>());
    root.Add<SkaterRun>();
    root.Add<SkaterScore>();
    root.Add<SkaterReplay>();
    root.Add<SkaterAI>();
    root.Add<RoomView>();
    root.Add<ThirdPersonNetwork>();
    AddOutfit(root).skater = skater;

    root.SetLayer(Layer::NoQueries);
    // Lifted by its own radius, the sphere has its lowest point at the root's origin: 0.4 - 0.4 =
    // 0.
    root.Add<SphereCollider>(kRadius, kUp * kRadius);
    // While the body is kinematic, forces don't move it. kMass counts once it is made dynamic, and
    // the engine's gravity is off even then.
    root.Add<Body>(BodyOptions{.mass = kMass, .gravity = false, .kinematic = true, .rider = true});
    addTriggers(root, skater);

    skater.txmName = addLine(root, "txName", 0.36f, /*isRank=*/false);
    skater.txmRank = addLine(root, "txRank", 0.55f, /*isRank=*/true);
    // Both locators look towards the skater: this one from 2.4 m behind, the menu one from 2.2 m
    // in front, turned by 180 degrees to look back.
    root.AddChild("defCamLocator", {0, 1.6f, -2.4f}).SetLocalEulerAngles({2, 0, 0});
    root.AddChild("menuCamLocator", {0, 1.15f, 2.2f}).SetLocalEulerAngles({4, 180, 0});
}

}  // namespace

void RegisterSkaterPeer() {
    // The lambda only describes the prefab; build does the work, on the root object of an
    // instance.
    Resources::Add<const Prefab>("SkaterPeer", [] { return std::make_shared<Prefab>(Prefab{"SkaterPeer", build}); });
}

}  // namespace velmora
