// The amusement park's rides: trigger volumes that carry the one skater, and the drivers that keep them moving.
//
// Each reacting component sits on a trigger volume and heeds only a collider whose object is tagged "Skater" (the
// skater's main body). It remembers the first skater that comes in and keeps it for the scene's life. The drivers move
// their object once a physics step. What the scene sets is marked so; the rest starts as written here.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace velmora {

class Body;
class CameraController;
class ClipPlayer;
class MeshRenderer;
class Skater;

// ---- Seated rides ----

// A cart that the skater sits in and steers along a course; an ollie jumps out of it.
class Cart : public Component {
public:
    Handle<Object> locator;       // scene-set: the camera's place on the cart
    Handle<Object> underLocator;  // scene-set: the camera's place for steep descents

    Handle<Skater> sk;
    Vec3 basePos;  // where the cart stands when nobody rides it
    Vec3 toVec;    // a unit ahead of the skater at boarding

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;
    void keepCameraInTheOpen(Object& camera) const;
};

// The coaster's train: a clip that runs it once round the track.
class JetCoaster : public Component {
public:
    static constexpr const char* kClip = "Jet|CubeAction";

    Handle<ClipPlayer> Anm;
    std::string nameAnm = kClip;

    // Rewinds the clip when it has run to its end, then plays it.
    void StartCoaster();

private:
    void onStart() override;
};

// The coaster's seat: boarding starts the train and puts the camera on it, shaking with its speed.
class JetCollider : public Component {
public:
    Handle<JetCoaster> jc;         // scene-set
    Handle<Object> locator;        // scene-set: the camera's place on the train
    Handle<CameraController> cam;  // scene-set
    Handle<Object> goColliders;    // scene-set: switched off while the skater rides

    Handle<Object> Tra;  // the seat, this object
    Handle<Skater> sk;
    Vec3 prePos;
    float deltaMove = 0;
    Vec3 bure;  // the camera's shake

    // Puts the skater and the camera back into the park after the skater has jumped off.
    void outJet();

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// ---- Rides that carry whoever stands on them ----

// Turns the skater with the carousel, 15 degrees a second about its centre.
class RideCarousel : public Component {
public:
    Handle<Object> TraC;
    Handle<Object> TraSk;
    Handle<Skater> sk;
    Vec3 prePos, nowPos, axs;
    float agl = 0;

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

// Holds the skater against the globe's surface; a crouch and then an ollie jump off it.
class RideEarth : public Component {
public:
    Handle<Object> TraC;
    Handle<Body> RigiSk;
    Handle<Object> TraSk;
    Handle<Skater> sk;
    Vec3 vecDown;
    Vec3 vecUpForce{0, 11, 0};
    bool outmode = false;

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

// Keeps the skater on the rocking ship's deck, and lets its swing throw a jump.
class RideShip : public Component {
public:
    Handle<Object> TraC;
    Handle<Object> TraR, TraL;  // scene-set: two points on the deck, right and left
    Handle<Body> RigiSk;
    Handle<Object> TraSk;
    Handle<Skater> sk;
    Vec3 prePosR, prePosL;
    Vec3 delPosR, delPosL, delPos;
    float disR = 0, disL = 0;
    Vec3 vecShipDown;
    Vec3 vecUpForce{0, 9.81f, 0};

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

// Rocks its object to and fro about its local x axis.
class Ship : public Component {
public:
    float rf = 0;

private:
    void onStep() override;
};

// A platform that carries the skater standing on it.
class Riding : public Component {
public:
    Handle<Object> TraSk;
    Vec3 prePos, delPos;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

// Lifts the skater, spins it round its axis and draws it in.
class Tornado : public Component {
public:
    Handle<Object> TraC;
    Handle<Object> TraSk;
    Handle<Body> RigiSk;
    Vec3 vecToC;

    static Vec3 repYvec(Vec3 vec, float ny) { return {vec.x, ny, vec.z}; }

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

// ---- Drivers and looks ----

// A big wheel's gondola, which turns see-through while the skater is inside.
class Gondora : public Component {
public:
    Handle<MeshRenderer> GonRen;  // scene-set
    MaterialPtr DefMat, AlpMat;   // scene-set

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// Turns its object about one of its local axes.
class KanRot : public Component {
public:
    int jiku = 0;        // 0 x, 1 y, any other z
    float speed = 0.1f;  // degrees a physics step

private:
    void onStep() override;
};

// Bobs its object up and down by 2 about where it was made.
class Plane : public Component {
public:
    float rf = 0;
    Vec3 posDef;

private:
    void onCreate() override;
    void onStep() override;
};

}  // namespace velmora
