// Where everything stands, and how its parts are wired. The skater starts in the middle of the entrance plaza at
// (0, 0, 30), facing -x down the main avenue: the carousel and the big wheel to the right, the ball pit and the
// mounds to the left, the tornado and the pond at the far end. The kart circuit lies to the north, the coaster to the
// east, the ship and the throwing bear to the south, and the globe with its long ramp to the south-west.
#include "scenes/AmusementPark.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "content/amusement/Coaster.h"
#include "content/amusement/Decor.h"
#include "content/amusement/Grounds.h"
#include "content/amusement/RideModels.h"
#include "content/jibs/JibModel.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/park/Obstacles.h"
#include "game/park/ParkEditor.h"
#include "game/park/Rides.h"
#include "game/replay/CameraController.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIController.h"
#include "scenes/Scenes.h"

namespace velmora {
namespace {

// ---- Places ----

constexpr Vec3 kCarousel{-28, 0, 42};
constexpr Vec3 kWheel{-72, 0, 56};
constexpr Vec3 kPit{-50, 0, 9};  // the balls go back to 2 above it
constexpr Vec3 kTornado{-104, 0, 30};
constexpr Vec3 kPond{-100, 0, -14};
constexpr Vec3 kGlobe{-62, kGlobeCentre, -38};
constexpr Vec3 kPopBear{2, 0, -38};  // past the foot of the hill, where a skater who rides down it is fastest
constexpr Vec3 kHill{19, 0, -38};    // on the way from the plaza to the globe: over it, and past the bear
constexpr Vec3 kThrowBear{-6, 0, 6};
constexpr Vec3 kShip{24, 0, -54};
constexpr Vec3 kLedge{-8, 0, 14};
constexpr Vec3 kKart{10, 0, 66};
constexpr std::array kMounds{Vec3{-22, 0, -14}, Vec3{-33, 0, -20}, Vec3{-44, 0, -13}};

constexpr float kWheelTurn = 0.2f;  // degrees a step: once round in 36 s, the cabins passing the deck at 2.3 m/s

constexpr Color kGondolaColors[] = {Color::Hex(0xe8412f), Color::Hex(0xf2c230), Color::Hex(0x2b7bea),
                                    Color::Hex(0x22b8b0), Color::Hex(0xff6fb1), Color::Hex(0x8b5be8)};

Object& addLook(Object& parent, const char* name, MeshPtr mesh, MaterialPtr material, Vec3 at = kZero) {
    Object& look = parent.AddChild(name, at);
    look.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return look;
}

// Tagged as a jib's, so that a skater rides on it as on any ramp.
Object& addSolid(Object& parent, const char* name, const MeshPtr& mesh, MaterialPtr material, Vec3 at = kZero) {
    Object& solid = addLook(parent, name, mesh, std::move(material), at);
    solid.tag = "Jib";
    solid.Add<MeshCollider>(mesh);
    return solid;
}

Object& addVolume(Object& parent, const char* name, Vec3 at, Vec3 size, Vec3 center = kZero) {
    Object& volume = parent.AddChild(name, at);
    volume.Add<BoxCollider>(size, center).SetTrigger(true);
    return volume;
}

MaterialPtr plain() {
    return Resources::Load<const Material>("Material/plain");
}

void addJib(Scene& scene, int kind, Vec3 at, float yaw = 0, Vec3 scale = kOne) {
    const auto prefab = Resources::Load<const Prefab>(fmt::format("Prefab/jib/{:03}", kind));
    if (!prefab) return;
    Object& jib = scene.Instantiate(*prefab);
    jib.SetPosition(at);
    jib.SetEulerAngles({0, yaw, 0});
    jib.SetLocalScale(scale);
}

// ---- The ground ----

void addLawn(Object& parent, std::span<const Vec2> outline, const MaterialPtr& grass) {
    Object& lawn = parent.AddChild("grass");
    lawn.tag = "Ground";
    const MeshPtr mesh = LawnMesh(outline);
    MeshRenderer& look = lawn.Add<MeshRenderer>(mesh, grass);
    look.castShadows = false;
    lawn.Add<MeshCollider>(mesh);
}

void addGrounds(Scene& scene, ParkEditor& park) {
    park.goGround->Require<MeshRenderer>().materials = {MeadowFinish()};
    Object& lawns = scene.AddObject("lawns");
    const MaterialPtr grass = GrassFinish();
    const auto rectangle = [&](Vec2 center, Vec2 size, float radius) {
        addLawn(lawns, RoundedRectangle(center, size, radius), grass);
    };
    rectangle({-28, 52}, {36, 16}, 6);                          // behind the carousel
    rectangle({-72, 50}, {30, 36}, 8);                          // under the big wheel
    rectangle({-104, 4}, {34, 72}, 10);                         // the west lawn with the pond and the tornado
    rectangle({-34, -16}, {40, 16}, 7);                         // the mounds
    rectangle({-38, -52}, {64, 18}, 8);                         // along the globe's ramp
    rectangle({30, 46}, {34, 18}, 7);                           // east of the plaza
    rectangle({24, -56}, {30, 26}, 9);                          // round the ship
    rectangle({-20, 6}, {20, 14}, 5);                           // beside the throwing bear
    addLawn(lawns, Blob({88, -8}, {18, 26}, 0.25f, 3), grass);  // the coaster's middle

    Object& circuit = scene.AddObject("kartCircuit");
    circuit.AddChild("track").Add<MeshRenderer>(KartTrack(), std::vector{AsphaltFinish(), plain()}).castShadows = false;
    for (const MeshPtr& mesh : {KartInfield(), KartOuterLawn()}) {
        Object& lawn = circuit.AddChild("grass");
        lawn.tag = "Ground";
        lawn.Add<MeshRenderer>(mesh, grass).castShadows = false;
        lawn.Add<MeshCollider>(mesh);
    }

    // Trees on the lawns, lamps along the avenue, tables to sit at.
    for (const Vec3& tree : {Vec3{-14, 0, 52}, Vec3{-44, 0, 62}, Vec3{-88, 0, 40}, Vec3{-116, 0, -30},
                             Vec3{-118, 0, 18}, Vec3{42, 0, 50}, Vec3{20, 0, 44}, Vec3{42, 0, -24}, Vec3{18, 0, 6},
                             Vec3{-60, 0, -56}, Vec3{-20, 0, -54}, Vec3{-85, 0, 66}, Vec3{-4, 0, 52}})
        addJib(scene, 67, tree);
    for (float x = -84; x <= 12; x += 16) {
        addJib(scene, 69, {x, 0, 21}, 0);
        addJib(scene, 69, {x + 8, 0, 39}, 180);
    }
    addJib(scene, 70, {26, 0, 40}, 90);
    addJib(scene, 70, {-96, 0, 44}, 30);
    addJib(scene, 70, {-26, 0, -6}, 0);
}

// ---- Between the rides ----

// The paved ways (x, z) from the plaza to every attraction, and on from one to the next.
const std::vector<std::vector<Vec2>> kPaths = {
    {{0, 30}, {-96, 30}},                                 // the avenue, to the tornado
    {{0, 30}, {-6, 44}, {-14, 58}, {-9, 65}},             // to the kart circuit, behind its grid
    {{0, 30}, {14, 20}, {30, 4}, {42, -8}, {50, -14}},    // to the coaster's station
    {{0, 30}, {6, 12}, {14, -10}, {34, -26}, {40, -38}},  // to the hill, the bear and the globe
    {{8, -38}, {-9, -38}},                                // from the hill's foot past the bear to the globe's ramp
    {{40, -38}, {44, -46}, {41, -54}},                    // on to the ship
    {{-30, 30}, {-30, 12}, {-34, 9}},                     // to the ball pit
    {{-30, 12}, {-28, -4}, {-32, -10}},                   // and on to the mounds
    {{-60, 30}, {-56, 48}, {-60, 56}},                    // to the big wheel's deck
    {{-84, 30}, {-82, 8}, {-84, -6}},                     // to the pond
};
constexpr Vec2 kPlaza{0, 30};
constexpr float kPlazaRadius = 14;

struct Placed {
    Vec3 at;
    float yaw;  // degrees; a prop faces +z at 0
};

// Stalls round the plaza, facing it.
constexpr Placed kStalls[] = {{{-12, 0, 45}, 165}, {{11, 0, 45.5f}, 200}, {{18, 0, 35}, 250}, {{17, 0, 14}, 300}};
// Benches along the avenue and the ways, facing them.
constexpr Placed kBenches[] = {{{-16, 0, 25}, 0},   {{-48, 0, 25}, 0},   {{-80, 0, 25}, 0},  {{-40, 0, 35}, 180},
                               {{-72, 0, 35}, 180}, {{9, 0, 4}, 290},    {{-26, 0, 20}, 90}, {{-52, 0, 44}, 80},
                               {{22, 0, -31}, 0},   {{-4, 0, -34}, 180}, {{-86, 0, 14}, 90}, {{36, 0, 10}, 220}};
constexpr Vec3 kFlowerBeds[] = {{-22, 0, 2},  {-16, 0, 1},  {8, 0, 41},   {-8, 0, 42},   {-40, 0, 58}, {30, 0, 50},
                                {36, 0, 44},  {24, 0, 48},  {-98, 0, 40}, {-110, 0, 36}, {18, 0, -64}, {30, 0, -66},
                                {-34, 0, -2}, {-78, 0, 62}, {-66, 0, 44}, {-20, 0, 56},  {88, 0, -10}};
// Fences along lawns' edges that no way crosses: x from, x to, z.
constexpr std::array<Vec3, 3> kFenceRuns{Vec3{10, 38, -69}, Vec3{-118, -90, -31}, Vec3{-86, -58, 75}};

// Poles round the plaza, and pairs along the avenue that the bunting hangs between.
std::vector<Placed> flagPoles() {
    std::vector<Placed> poles;
    for (int i = 0; i < 12; ++i) {
        const float a = 360.f * static_cast<float>(i) / 12 + 15;
        const Vec3 out = Yaw(a) * kForward;
        poles.push_back({Vec3(kPlaza.x, 0, kPlaza.y) + out * (kPlazaRadius + 0.8f), a});
    }
    for (float x = -10; x >= -90; x -= 16) {
        poles.push_back({{x, 0, 26.2f}, 0});
        poles.push_back({{x, 0, 33.8f}, 0});
    }
    return poles;
}

std::vector<std::pair<Vec3, Vec3>> buntingStrings(const std::vector<Placed>& poles) {
    constexpr float kHang = 6.4f;
    std::vector<std::pair<Vec3, Vec3>> strings;
    for (int i = 0; i < 12; ++i) {
        const Vec3 a = poles[static_cast<std::size_t>(i)].at, b = poles[static_cast<std::size_t>((i + 1) % 12)].at;
        strings.emplace_back(a + kUp * kHang, b + kUp * kHang);
    }
    for (std::size_t i = 12; i + 1 < poles.size(); i += 2) {
        strings.emplace_back(poles[i].at + kUp * kHang, poles[i + 1].at + kUp * kHang);
        if (i + 3 < poles.size()) strings.emplace_back(poles[i + 1].at + kUp * kHang, poles[i + 2].at + kUp * kHang);
    }
    return strings;
}

// One mesh and one material for every copy: they are drawn as instances.
Object& addProp(Object& parent, const char* name, const MeshPtr& mesh, const MaterialPtr& material, Placed placed,
                float maxDistance = 110) {
    Object& prop = parent.AddChild(name, placed.at);
    prop.SetLocalEulerAngles({0, placed.yaw, 0});
    MeshRenderer& look = prop.Add<MeshRenderer>(mesh, material);
    look.maxDistance = maxDistance;
    return prop;
}

// Trees round the coaster, only where its course is not overhead and away from the way to its station.
void addCoasterTrees(Scene& scene) {
    const CoasterCourse& course = TheCoasterCourse();
    std::vector<Vec3> track;
    for (float d = 0; d < course.Length(); d += 2) track.push_back(Horizontal(course.PoseAt(d).position));
    constexpr float kClear = 7;  // m from the track, for a crown of about 4
    for (float x = 46; x <= 108; x += 16) {
        for (float z = -46; z <= 26; z += 15) {
            const Vec3 at(x + std::fmod(z * 7.3f, 5.f) - 2.5f, 0, z + std::fmod(x * 3.1f, 4.f) - 2);
            const bool isUnder = std::ranges::any_of(track, [&](Vec3 t) { return Distance(t, at) < kClear; });
            const bool isOnTheWay = at.x < 80 && std::abs(at.z + 14) < 12;
            if (!isUnder && !isOnTheWay) addJib(scene, 67, at);
        }
    }
}

void addDecor(Scene& scene) {
    Object& root = scene.AddObject("decor");
    const MaterialPtr paint = plain();

    const MaterialPtr paving = PavingFinish();
    for (const MeshPtr& mesh : {PathMesh(kPaths, 6), PlazaMesh(kPlaza, kPlazaRadius)}) {
        MeshRenderer& look = root.AddChild("paving").Add<MeshRenderer>(mesh, paving);
        look.castShadows = false;
    }

    const MeshPtr balloons = Balloons();
    for (int i = 0; const Placed& stall : kStalls) {
        Object& each = addProp(root, "stall", FoodStall(i), paint, stall);
        each.Add<BoxCollider>(Vec3(kStallWidth, 2.6f, kStallDepth), kUp * 1.3f);
        addProp(root, "balloons", balloons, paint, {stall.at + Yaw(stall.yaw) * Vec3(kStallWidth / 2 + 0.5f, 0, 1), 0},
                60);
        ++i;
    }
    const MeshPtr bench = ParkBench();
    for (const Placed& at : kBenches)
        addProp(root, "bench", bench, paint, at, 50).Add<BoxCollider>(Vec3(1.8f, 0.9f, 0.6f), kUp * 0.45f);
    const MeshPtr bed = FlowerBed();
    for (const Vec3& at : kFlowerBeds) addProp(root, "flowers", bed, paint, {at, 0}, 55).Add<SphereCollider>(0.8f);
    const MeshPtr fence = FenceSection();
    for (const Vec3& run : kFenceRuns) {
        for (float x = run.x; x + kFenceSpan <= run.y + 0.01f; x += kFenceSpan)
            addProp(root, "fence", fence, paint, {{x, 0, run.z}, 0}, 70)
                .Add<BoxCollider>(Vec3(kFenceSpan, 1, 0.2f), Vec3(kFenceSpan / 2, 0.5f, 0));
    }

    const std::vector<Placed> poles = flagPoles();
    const std::array<MeshPtr, 4> flags{FlagPole(0), FlagPole(1), FlagPole(2), FlagPole(3)};
    for (std::size_t i = 0; i < poles.size(); ++i)
        addProp(root, "flag", flags[i % flags.size()], paint, {poles[i].at, poles[i].yaw - 90}, 90)
            .Require<MeshRenderer>()
            .castShadows = false;  // too thin to show
    root.AddChild("bunting").Add<MeshRenderer>(Bunting(buntingStrings(poles)), paint).castShadows = false;

    // A hedge all round, so that the park ends where it is dressed.
    std::vector<Vec2> bounds = RoundedRectangle({-12, 28}, {256, 228}, 30);
    std::vector<Vec2> around;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const Vec2 a = bounds[i], b = bounds[(i + 1) % bounds.size()];
        const int pieces = std::max(1, static_cast<int>(glm::length(b - a) / 6));
        for (int k = 0; k < pieces; ++k)
            around.push_back(Lerp(a, b, static_cast<float>(k) / static_cast<float>(pieces)));
    }
    // In stretches, each culled on its own; the far ones are a line on the horizon.
    constexpr std::size_t kStretch = 12;
    around.push_back(around.front());
    for (std::size_t first = 0; first + 1 < around.size(); first += kStretch) {
        const std::size_t end = std::min(first + kStretch + 1, around.size());
        const MeshPtr hedge = Hedge(std::span(around).subspan(first, end - first));
        Object& stretch = root.AddChild("hedge");
        MeshRenderer& look = stretch.Add<MeshRenderer>(hedge, paint);
        look.castShadows = false;
        look.maxDistance = 180;
        stretch.Add<MeshCollider>(hedge);
    }

    // Lamps along the ways away from the avenue.
    for (const Vec3& lamp :
         {Vec3{10, 0, 2}, Vec3{26, 0, -16}, Vec3{47, 0, -22}, Vec3{26, 0, 8}, Vec3{40, 0, -4}, Vec3{-26, 0, 8},
          Vec3{-25, 0, -6}, Vec3{-54, 0, 42}, Vec3{-79, 0, 10}, Vec3{-3, 0, -42}, Vec3{47, 0, -46}})
        addJib(scene, 69, lamp);
    for (const Vec3& tree :
         {Vec3{0, 0, 92}, Vec3{-22, 0, 102}, Vec3{28, 0, 96}, Vec3{50, 0, 24}, Vec3{-100, 0, 60}, Vec3{-120, 0, -6}})
        addJib(scene, 67, tree);
}

// ---- The seated rides ----

void addKart(Scene& scene) {
    Object& kart = scene.AddObject("cart", kKart);
    kart.Add<MeshRenderer>(KartMesh(), std::vector{plain(), GlossPaint(Color::Hex(0xe8412f))});
    kart.Add<BoxCollider>(Vec3(2.2f, 1.4f, 1.4f), kUp * 0.7f).SetTrigger(true);
    Cart& cart = kart.Add<Cart>();

    // Behind and above the driver, looking along +x; a little higher and steeper for the descents.
    Object& locator = kart.AddChild("locator", {-3.6f, 1.9f, 0});
    locator.SetLocalRotation(LookRotation(Normalized(Vec3(1, -0.2f, 0))));
    Object& under = kart.AddChild("underLocator", {-2.8f, 3.4f, 0});
    under.SetLocalRotation(LookRotation(Normalized(Vec3(1, -0.6f, 0))));
    cart.locator = locator;
    cart.underLocator = under;
}

void addCoaster(Scene& scene, CameraController* camera) {
    Object& root = scene.AddObject("jetCoaster");
    Object& structure = root.AddChild("structure");
    structure.AddChild("track").Add<MeshRenderer>(
        CoasterTrackMesh(), std::vector{GlossPaint(Color::Hex(0xf4f4f0)), GlossPaint(Color::Hex(0xe8412f))});
    addSolid(structure, "supports", CoasterSupportsMesh(), plain());

    // What a skater could land on: off while someone rides through it.
    Object& colliders = root.AddChild("colliders");
    Object& surface = colliders.AddChild("trackSurface");
    surface.tag = "Jib";
    surface.Add<MeshCollider>(CoasterTrackSurface());

    // The station: a platform level with the car floors, up ramps from the north and from the west, the second
    // straight at the seat, under a striped roof.
    Object& station = root.AddChild("station");
    MeshBuilder build;
    build.color = Color::Hex(0xf7e4a0);
    build.Box({65.6f, 0.95f, -19}, {6.4f, 1.9f, 22});
    build.color = Color::Hex(0xf9c9a4);
    build.Polygon({{62.4f, 1.9f, -8}, {62.4f, 0, 6}, {68.8f, 0, 6}, {68.8f, 1.9f, -8}});
    build.Polygon({{50, 0, -21.f}, {50, 0, -8}, {62.4f, 1.9f, -8}, {62.4f, 1.9f, -21.f}});
    build.color = Color::Hex(0xe8412f);
    build.Polygon({{62.4f, 0, 6}, {62.4f, 1.9f, -8}, {62.4f, 0, -8}});
    build.Polygon({{50, 0, -8}, {62.4f, 0, -8}, {62.4f, 1.9f, -8}});
    build.Polygon({{62.4f, 1.9f, -21.f}, {62.4f, 0, -21.f}, {50, 0, -21.f}});
    const MeshPtr platform = build.Build();
    addSolid(station, "platform", platform, plain());
    MeshBuilder roof;
    for (int i = 0; i < 8; ++i) {
        roof.color = i % 2 ? Color::Hex(0xf6f3ea) : Color::Hex(0x2b7bea);
        const float z0 = -31 + static_cast<float>(i) * 3;
        roof.Polygon({{61.5f, 6.2f, z0 + 3}, {72.5f, 6.6f, z0 + 3}, {72.5f, 6.6f, z0}, {61.5f, 6.2f, z0}});
        roof.Polygon({{61.5f, 6.2f, z0}, {72.5f, 6.6f, z0}, {72.5f, 6.6f, z0 + 3}, {61.5f, 6.2f, z0 + 3}});
    }
    roof.color = Color::Hex(0xf2c230);
    for (const float z : {-30.5f, -19.f, -7.5f}) {
        roof.Cylinder({62, 1.9f, z}, {62, 6.2f, z}, 0.16f, 8);
        roof.Cylinder({72.4f, 0, z}, {72.4f, 6.6f, z}, 0.16f, 8);
    }
    addLook(station, "roof", roof.Build(), plain());

    // The train: four cars under one clip player, the seat and the camera's place in the second.
    Object& jet = root.AddChild("Jet");
    Object& train = jet.AddChild("Cube");
    train.Add<ClipPlayer>(kAmusementClips);
    JetCoaster& coaster = train.Add<JetCoaster>();
    const CoasterCourse& course = TheCoasterCourse();
    const MaterialPtr paint = GlossPaint(Color::Hex(0x22b8b0));
    for (int i = 0; i < kCoasterCars; ++i) {
        const CoasterPose pose = course.PoseAt(CoasterCarOffset(i));
        Object& car = train.AddChild(CoasterCarName(i), pose.position);
        car.SetLocalRotation(pose.rotation);
        car.Add<MeshRenderer>(CoasterCarMesh(i == 0), std::vector{plain(), paint});
        if (i != kSeatCar) continue;

        Object& seat = addVolume(car, "seat", {0, 0.9f, -0.2f}, {2.4f, 1.6f, 1.8f}, kUp * 0.5f);
        JetCollider& ride = seat.Add<JetCollider>();
        Object& locator = car.AddChild("locator", {0, 2.2f, -2.1f});
        locator.SetLocalEulerAngles({9, 0, 0});
        ride.jc = coaster;
        ride.locator = locator;
        ride.cam = camera;
        ride.goColliders = colliders;
    }
}

// ---- The rides that carry ----

void addCarousel(Scene& scene) {
    Object& carousel = scene.AddObject("carousel", kCarousel);
    addSolid(carousel, "base", CarouselBase(), plain());
    addSolid(carousel, "column", CarouselColumn(), plain());
    Object& turning = addLook(carousel, "turning", CarouselTurning(), plain());
    KanRot& turn = turning.Add<KanRot>();
    turn.jiku = 1;
    turn.speed = 0.3f;  // 15 degrees a second, as the ride carries its skater
    // Round the floor and well up over it, so that a jump is still felt to be on the ride.
    Object& volume = carousel.AddChild("ride");
    volume.Add<CapsuleCollider>(kCarouselRadius, 26.f, kUp * 4.f).SetTrigger(true);
    volume.Add<RideCarousel>();
}

void addWheel(Scene& scene) {
    Object& root = scene.AddObject("bigWheel", kWheel);
    addSolid(root, "stand", WheelStand(), plain());
    Object& wheel = addLook(root, "wheel", WheelRim(), plain(), kUp * kWheelAxle);
    KanRot& turn = wheel.Add<KanRot>();
    turn.jiku = 0;
    turn.speed = kWheelTurn;
    const MeshPtr shell = GondolaShell(), floor = GondolaFloor();
    for (int i = 0; i < kWheelGondolas; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kWheelGondolas;
        Object& hanger = wheel.AddChild("gondola", (kUp * std::cos(a) + kForward * std::sin(a)) * kWheelRadius);
        KanRot& upright = hanger.Add<KanRot>();  // turns back as the wheel turns on, so the cabin hangs level
        upright.jiku = 0;
        upright.speed = -kWheelTurn;
        const Color color = kGondolaColors[i % std::size(kGondolaColors)];
        MeshRenderer& look = hanger.Add<MeshRenderer>(shell, GlossPaint(color));
        addSolid(hanger, "floor", floor, plain());

        Object& cabin = addVolume(hanger, "cabin", {0, -kGondolaDrop + 1.1f, 0}, {kGondolaWidth, 2.2f, 2.5f});
        Gondora& gondola = cabin.Add<Gondora>();
        gondola.GonRen = look;
        gondola.DefMat = look.materials[0];
        gondola.AlpMat = SeeThroughPaint(color);
        cabin.Add<Riding>();
    }
    addSolid(root, "decks", WheelDecks(), plain());
}

void addShip(Scene& scene) {
    Object& root = scene.AddObject("ship", kShip);
    addSolid(root, "frame", ShipFrame(), plain());
    addSolid(root, "boarding", ShipBoardingDeck(), plain());
    Object& ship = addLook(root, "rocking", ShipHull(), plain(), kUp * kShipPivot);
    ship.Add<Ship>();
    addSolid(ship, "deck", ShipDeck(), plain());

    Object& volume = addVolume(ship, "ride", {0, -kShipDeckDrop + 1.6f, 0}, {4.6f, 3.2f, kShipLength + 0.6f});
    RideShip& ride = volume.Add<RideShip>();
    ride.TraR = ship.AddChild("deckR", {0, -kShipDeckDrop + 0.25f, kShipLength / 2 - 1.5f});
    ride.TraL = ship.AddChild("deckL", {0, -kShipDeckDrop + 0.25f, -kShipLength / 2 + 1.5f});
}

void addGlobe(Scene& scene) {
    Object& root = scene.AddObject("globe", kGlobe);
    addLook(root, "stand", GlobeStand(), plain(), kDown * kGlobeCentre);
    Object& sphere = addLook(root, "earth", Globe(), GlobeFinish());
    KanRot& spin = sphere.Add<KanRot>();
    spin.jiku = 1;
    spin.speed = 0.2f;
    root.tag = "Jib";
    root.Add<MeshCollider>(Globe());
    root.AddChild("hold").Add<SphereCollider>(kGlobeRadius + 1.8f).SetTrigger(true);
    root.FindChild("hold")->Add<RideEarth>();

    // The ramp climbs from the east to a deck beside the globe, a little below its middle.
    Object& ramp = scene.AddObject("globeRamp", {kGlobe.x + kGlobeRadius + 3.3f, 0, kGlobe.z});
    ramp.SetEulerAngles({0, 270, 0});
    addSolid(ramp, "slope", GlobeRamp(), plain());
}

void addTornado(Scene& scene) {
    Object& root = scene.AddObject("tornado", kTornado);
    addLook(root, "pad", TornadoPad(), plain()).Require<MeshRenderer>().castShadows = false;
    Object& funnel = addLook(root, "funnel", TornadoFunnel(), FunnelFinish());
    funnel.Require<MeshRenderer>().castShadows = false;
    KanRot& swirl = funnel.Add<KanRot>();
    swirl.jiku = 1;
    swirl.speed = 5;
    Object& volume = root.AddChild("wind");
    volume.Add<CapsuleCollider>(3.5f, 18.f, kUp * 8.f).SetTrigger(true);
    volume.Add<Tornado>();
}

// Rafts on the pond that rise and fall by 2, each in its own time, and carry whoever stands on them.
void addPond(Scene& scene) {
    Object& pond = scene.AddObject("pond", kPond);
    addLook(pond, "water", PondWater(), WaterFinish()).Require<MeshRenderer>().castShadows = false;
    const MeshPtr raft = FloatPlatform();
    constexpr std::array kRafts{Vec3{-9, 0, -3}, Vec3{0, 0, 2}, Vec3{9, 0, -2}};
    for (std::size_t i = 0; i < kRafts.size(); ++i) {
        Object& platform = addSolid(pond, "raft", raft, plain(), kRafts[i] + kUp * 1.9f);
        Plane& bob = platform.Add<Plane>();
        bob.rf = -kPi / 2 + static_cast<float>(i) * 2.1f;  // the first starts at its lowest
        addVolume(platform, "ride", kZero, {6, 2.4f, 6}, kUp * 1.1f).Add<Riding>();
    }
}

// ---- The play objects ----

void addBallPit(Scene& scene) {
    Object& pit = scene.AddObject("ballPit", kPit);
    addLook(pit, "walls", PitWalls(), plain());
    const float out = kPitSide / 2 + 0.3f;
    for (int side = 0; side < 4; ++side) {
        Object& wall = pit.AddChild("wall", Yaw(90.f * static_cast<float>(side)) * kForward * out);
        wall.SetLocalEulerAngles({0, 90.f * static_cast<float>(side), 0});
        wall.tag = "Jib";
        wall.Add<BoxCollider>(Vec3(kPitSide + 1.2f, kPitWall, 0.6f), kUp * (kPitWall / 2));
    }
    addSolid(pit, "deck", PitDeck(), plain());

    Object& poolObject = pit.AddChild("pool", kUp * 2.f);
    BallPool& pool = poolObject.Add<BallPool>();
    const MeshPtr ball = Ball();
    const MaterialPtr paint = GlossPaint(kWhite);
    Object& balls = pit.AddChild("balls");
    constexpr int kRow = 24;
    constexpr float kSpacing = kPitSide / kRow;
    for (int i = 0; i < BallPool::kBalls; ++i) {
        const int layer = i / (kRow * kRow), cell = i % (kRow * kRow), column = cell % kRow, row = cell / kRow;
        const float shift = layer % 2 ? kSpacing / 2 : 0;
        const Vec3 at{-kPitSide / 2 + kSpacing * (static_cast<float>(column) + 0.5f) + shift * 0.5f,
                      kBallRadius + 0.01f + static_cast<float>(layer) * kBallRadius * 1.75f,
                      -kPitSide / 2 + kSpacing * (static_cast<float>(row) + 0.5f) + shift * 0.5f};
        Object& each = balls.AddChild("ball", at);
        each.tag = "Ball";
        each.SetLocalEulerAngles({static_cast<float>(i * 67 % 360), static_cast<float>(i * 137 % 360), 0});
        MeshRenderer& look = each.Add<MeshRenderer>(ball, paint);
        look.castShadows = false;
        look.maxDistance = 90;
        each.Add<SphereCollider>(kBallRadius);
        pool.rigiBalls.emplace_back(each.Add<Body>(BodyOptions{.mass = 0.2f, .gravity = false, .kinematic = true}));
    }
    addVolume(pit, "inside", kZero, {kPitSide, 4, kPitSide}, kUp * 2.f).Add<PoolCollider>().pool = pool;
    // A ring round the outside of the walls: a ball that lands there goes back in.
    for (int side = 0; side < 4; ++side) {
        Object& ring = addVolume(pit, "ballOut", Yaw(90.f * static_cast<float>(side)) * kForward * (out + 3.5f),
                                 {kPitSide + 14, 2.5f, 5.5f}, kUp * 1.25f);
        ring.SetLocalEulerAngles({0, 90.f * static_cast<float>(side), 0});
        ring.Add<PoolColBall>().posCenter = kPit + kUp * 2.f;
    }
}

void addHill(Scene& scene) {
    addSolid(scene.AddObject("hill", kHill), "slopes", Hill(), plain());
}

void addBears(Scene& scene) {
    // The pop-up bear stands in its hatch on a pole that reaches far down; the volume is the bear's grandchild.
    Object& hatch = scene.AddObject("bearHatch", kPopBear);
    addLook(hatch, "rim", PopBearHatch(), plain()).Require<MeshRenderer>().castShadows = false;
    Object& bear = scene.AddObject("popBear", kPopBear);
    Object& body = addLook(bear, "body", PopBear(), plain());
    addVolume(body, "touch", kZero, {2.4f, 3.4f, 2.2f}, kUp * 1.7f).Add<DBearCollider>();

    // The throwing bear sits facing the plaza, and its lap throws.
    Object& thrower = scene.AddObject("throwBear", kThrowBear);
    thrower.SetEulerAngles({0, 180, 0});
    addLook(thrower, "body", ThrowBear(), plain());
    thrower.Add<CapsuleCollider>(1.9f, 5.f, Vec3(0, 2.5f, 1.2f));
    addVolume(thrower, "lap", {0, 0, -2.4f}, {3.6f, 1.6f, 2.2f}, kUp * 0.8f).Add<RBearCollider>();
}

void addMounds(Scene& scene) {
    const MeshPtr mesh = Mound();
    float phase = 0;
    for (const Vec3& at : kMounds) {
        Object& mound = scene.AddObject("mound", at);
        mound.tag = "Jib";
        mound.Add<MeshRenderer>(mesh, plain());
        mound.Add<MeshCollider>(mesh);
        Mount& swelling = mound.Add<Mount>();
        swelling.h = phase;
        phase += 2.1f;
        Object& volume = scene.AddObject("moundVolume", at);
        volume.Add<BoxCollider>(Vec3(kMoundWidth, 4, kMoundWidth), kUp * 2.f).SetTrigger(true);
        volume.Add<MountCollider>().mt = swelling;
    }
}

void addLedge(Scene& scene) {
    static const std::shared_ptr<const JibModel> model = CurvingLedge();
    Object& ledge = scene.AddObject("curvingLedge", kLedge);
    ledge.SetEulerAngles({0, 270, 0});
    model->BuildOn(ledge, /*isSectionPart=*/false);
}

void addRideSounds(Object& attach) {
    GameSound& sound = attach.Require<GameSound>();
    sound.audioSeCart = attach.Add<AudioSource>(Resources::Load<const Sound>("Sound/cart"), /*loop=*/true);
    sound.audioSeTorocco = attach.Add<AudioSource>(Resources::Load<const Sound>("Sound/torocco"), /*loop=*/true);
}

}  // namespace

void AddAttractions(Scene& scene, ParkEditor& park, CameraController* camera) {
    addGrounds(scene, park);
    addDecor(scene);
    addCoasterTrees(scene);
    addKart(scene);
    addCoaster(scene, camera);
    addCarousel(scene);
    addWheel(scene);
    addShip(scene);
    addGlobe(scene);
    addTornado(scene);
    addPond(scene);
    addBallPit(scene);
    addHill(scene);
    addBears(scene);
    addMounds(scene);
    addLedge(scene);
}

void BuildAmusementPark(Scene& scene) {
    Object& attach = BuildPlayScene(scene);
    addRideSounds(attach);
    const UIController& controller = attach.Require<UIController>();
    AddAttractions(scene, *controller.parkEditor, controller.cameraController.Get());
}

}  // namespace velmora
