// Sparks, dust and spray. Particles leave the object along its +z and then fly free, in the world.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace velmora {

struct ParticleStyle {
    int burst = 0;               // particles at the moment of Play
    float rate = 0;              // particles a second after it
    float duration = kInfinity;  // s for which the rate keeps up

    float cone = 25;         // degrees from +z; 180 is every way
    float radius = 0;        // m around the object in which they start
    float speed = 3;         // m/s
    float life = 0.6f;       // s
    float variation = 0.4f;  // the share by which a particle's speed, life and size may fall short
    float gravity = 9.8f;    // m/s² downwards
    float drag = 0;          // the share of its speed that a particle loses in a second, roughly

    float startSize = 0.1f;  // m across
    float endSize = 0.1f;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float stretch = 0;  // s of its flight that a particle is smeared over: sparks
    bool additive = false;
    TexturePtr texture;  // a soft dot when null
};

class ParticleEffect : public Renderer {
public:
    explicit ParticleEffect(ParticleStyle look = {}) : style(std::move(look)) {}

    ParticleStyle style;
    bool playOnEnable = false;

    // Sends out the burst and starts the rate. Does nothing while it is still emitting.
    void Play();
    // Emits no more. Those in the air live on.
    void Stop() { emitFor_ = 0; }
    // Emitting; or, if it is only a burst, with particles in the air.
    bool IsPlaying() const { return style.rate > 0 ? emitFor_ > 0 : !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    void Submit(DrawList& list) override;

    void onEnable() override;
    void onDisable() override;
    void onAfterAnimation() override;

private:
    // Its flight is a formula of its age, so a particle costs nothing until it is drawn.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double bornAt = 0;
        float life = 0;
        float scale = 1;
    };

    void emit(Vec3 origin, double time);

    std::vector<Particle> particles_;
    RandomSource random_{0};
    float emitFor_ = 0;  // s
    float owed_ = 0;     // the fraction of a particle left over from the last frame
    Vec3 lastOrigin_;
};

}  // namespace velmora
