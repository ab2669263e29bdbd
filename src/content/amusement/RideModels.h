// The amusement park's rides and play objects, as meshes. Each is made at the size the scene places it, with its
// origin where the scene's notes say, and carries its colours in its vertices unless it names a slot.
#pragma once

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace velmora {

class JibModel;

// ---- Measurements that the scene builds its volumes and locators on ----

inline constexpr float kCarouselRadius = 8;     // m, of the turning floor
inline constexpr float kCarouselFloor = 0.35f;  // m high, reached up a bevelled rim
inline constexpr float kWheelAxle = 16;         // m above the ground
inline constexpr float kWheelRadius = 13;       // m to the gondolas' pivots
inline constexpr int kWheelGondolas = 12;
inline constexpr float kGondolaDrop = 2.6f;   // m from a gondola's pivot down to its floor
inline constexpr float kGondolaWidth = 3.2f;  // m across its open sides, room to brake in
inline constexpr float kWheelDeck = kWheelAxle - kWheelRadius - kGondolaDrop;  // m: a cabin's floor at the bottom
inline constexpr float kWheelDeckLength = 8;  // m along the cabins' way, to wait on for the next
inline constexpr float kShipPivot = 11;       // m above the ground
inline constexpr float kShipDeckDrop = 9.5f;  // m from the pivot down to the deck
inline constexpr float kShipLength = 12;
inline constexpr float kGlobeRadius = 6;
inline constexpr float kGlobeCentre = 8;       // m above the ground
inline constexpr float kGlobeRampRise = 7.8f;  // m, to the deck beside the globe
inline constexpr float kGlobeRampLength = 44;
inline constexpr float kHillRise = 2.2f;  // m: enough to roll down past 10 m/s from a push on the top
inline constexpr float kHillRun = 8;      // m of slope each side
inline constexpr float kHillTop = 6;
inline constexpr float kHillWidth = 7;
inline constexpr float kPitSide = 10.5f;  // m inside the ball pit's walls
inline constexpr float kPitWall = 1.1f;
inline constexpr float kBallRadius = 0.21f;
inline constexpr float kMoundWidth = 9;      // m, at the foot
inline constexpr float kMoundHeight = 1.2f;  // m at scale 1; the mounds swell to 2.5 times that

// ---- Meshes ----

MeshPtr CarouselBase();     // the plinth and its rim, solid
MeshPtr CarouselTurning();  // the floor's stripes, the horses, the poles and the canopy; turns about y
MeshPtr CarouselColumn();   // the middle column, solid
MeshPtr WheelStand();       // legs in the y-z planes wide of the cabins, the axle at kWheelAxle
MeshPtr WheelRim();         // turns about x; its origin on the axle
MeshPtr GondolaShell();     // open to ±x, floor at -kGondolaDrop below its pivot
MeshPtr GondolaFloor();
MeshPtr WheelDecks();        // a loading deck each side of the bottom cabin, up broad ramps along x; solid
MeshPtr ShipFrame();         // an A-frame each side, the pivot at kShipPivot
MeshPtr ShipHull();          // hangs from its origin on the pivot; the deck kShipDeckDrop below
MeshPtr ShipDeck();          // solid
MeshPtr ShipBoardingDeck();  // both sides, solid, with ramps down
MeshPtr Globe();             // the sphere, painted with seas and lands; its origin at the centre
MeshPtr GlobeStand();
MeshPtr GlobeRamp();      // from the ground at -z up to a deck at +z beside the globe; solid
MeshPtr Hill();           // a hump to ride over along x: up, a flat top and down again; solid
MeshPtr TornadoFunnel();  // see-through bands round the vertical axis, from the ground up
MeshPtr TornadoPad();
MeshPtr FloatPlatform();  // a raft with a bevelled rim; its origin at its middle
MeshPtr PondWater();
MeshPtr PitWalls();  // round (0, 0, 0), solid
MeshPtr PitDeck();   // a deck at the wall's height with a ramp up to it from +x; solid
MeshPtr Ball();
MeshPtr PopBear();  // a bear on a long striped pole that reaches 11 m under the ground
MeshPtr PopBearHatch();
MeshPtr ThrowBear();  // a big seated bear with open arms, facing -z
MeshPtr Mound();      // a smooth dome, kMoundWidth across and kMoundHeight high
MeshPtr KartMesh();   // nose towards +x, the origin under the seat
// A low ledge that curves one way and then the other, along +z from its origin; grinds as an edge.
std::shared_ptr<const JibModel> CurvingLedge();

// Painted surfaces, for slots.
MaterialPtr GlossPaint(Color color);
MaterialPtr SeeThroughPaint(Color color);
MaterialPtr GlobeFinish();
MaterialPtr FunnelFinish();
MaterialPtr WaterFinish();

}  // namespace velmora
