// The amusement park's play objects that act on a skater passing through: the ball pit, the two bears and the
// swelling mounds. The reacting parts are trigger volumes; each remembers the first skater it meets.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Body;
class Skater;

// ---- The ball pit ----

// A thousand balls that lie frozen until a skater comes into the pit.
class BallPool : public Component {
public:
    static constexpr int kBalls = 1000;

    std::vector<Handle<Body>> rigiBalls;  // scene-set: kBalls of them
    Vec3 myPos;
    bool onof = false;  // the balls are awake

    void SkaterEnterCol();          // wakes the balls
    void SkaterOutCol();            // freezes them where they are
    void BallOut(Object& traBall);  // puts a ball back in the middle of the pit

private:
    void onStart() override;
};

// The pit's volume, which wakes and freezes its pool.
class PoolCollider : public Component {
public:
    Handle<BallPool> pool;  // scene-set

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// A volume round the pit that sends a ball that got out (tag "Ball") back in.
class PoolColBall : public Component {
public:
    Vec3 posCenter{-50, 2, 9};

private:
    void onTriggerEnter(Collider& other) override;
};

// ---- The bears ----

// A bear that pops up 10 when a fast skater touches it, and sinks back.
class DBearCollider : public Component {
public:
    Handle<Object> Tra;  // the bear: the volume's grandparent
    Handle<Body> skRigi;
    float deltaY = 0;  // risen so far in this pop-up

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;
};

// A bear that throws the skater into a ragdoll for two seconds.
class RBearCollider : public Component {
public:
    Handle<Skater> sk;

    void rgdBack();  // ends the throw

private:
    void onTriggerEnter(Collider& other) override;
};

// ---- The mounds ----

// A mound that swells and shrinks, between half and two and a half of its height.
class Mount : public Component {
public:
    float h = 0;
    float speed = 0.05f;
    float ScaleHeight = 1;

private:
    void onStep() override;
};

// The mound's volume, which pushes up a skater standing on it as it swells.
class MountCollider : public Component {
public:
    Handle<Mount> mt;  // scene-set
    Handle<Skater> sk;
    Handle<Object> TraSk;
    Handle<Body> RigiSk;
    float preH = 0;
    float delH = 0;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

}  // namespace velmora
