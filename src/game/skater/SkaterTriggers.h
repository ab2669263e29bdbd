// The trigger volumes that a skater carries, each on a child of its object.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ParticleEffect;
class Skater;

// At the middle of the body: loses its balance against obstacles, and bumps other skaters.
class CenterCol : public Component {
public:
    Handle<Skater> skater;
    Handle<ParticleEffect> effImpact;

    // Of two who meet, the one who ranks lower is knocked away.
    void rankMatch(Skater& opponent);

private:
    void onTriggerEnter(Collider& other) override;
    void touchSkaterDef(const Object& other);
    void touchSkaterBattle(const Object& other);
    void fly(const Object& other, int strength);
    void flyPeerAhead(Skater& opponent);

    Handle<Object> lastMet_;
};

// Under the board: lands the skater.
class UnderCol : public Component {
public:
    Handle<Skater> skater;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void checkRand(const Object& touched);

    int frameSpan_ = 0;
};

// Round the upper body, which the riding sphere does not cover: backs the skater out of obstacles.
class PenetrateGuard : public Component {
public:
    Handle<Skater> skater;

private:
    void onTriggerEnter(Collider& other) override { touchJib(other); }
    void onTriggerStay(Collider& other) override { touchJib(other); }
    void touchJib(const Collider& other);
};

// At each end of the board: remembers what it has just touched, which names the grind.
class NoseTailCol : public Component {
public:
    bool IsTouched() const { return cnt_ > 0; }
    bool IsTouchObject() const { return cntObj_ > 0; }

private:
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;

    float cnt_ = 0;     // s for which a grind part is remembered
    float cntObj_ = 0;  // and an obstacle
};

}  // namespace velmora
