/*
 * Emits particles over time and draws them as quads that face the camera. Play fires the burst and
 * arms emitFor_; onAfterAnimation then drops spent particles and sends out what the rate owes for
 * the frame. A particle keeps only its launch values, so Submit works out its place, size and
 * colour from its age.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr std::size_t kMostParticles = 2000;  // of one effect

struct SoftDot {
    SoftDot() {
        constexpr int kSide = 32;
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float radius = Length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f);
                image.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * SmoothStep(1, 0.2f, radius))};
            }
        }
        texture = std::make_shared<Texture>("soft dot", std::move(image), TextureOptions{.wrap = TextureWrap::Clamp});
    }

    TexturePtr texture;
};

// Evenly spread over the cone about +z.
Vec3 randomDirection(RandomSource& random, float coneDegrees) {
    // An even z gives an even spread, as equal slices along a sphere's axis cut equal areas; even
    // angles would crowd the middle.
    const float z = random.Range(std::cos(Radians(coneDegrees)), 1.f);
    const float turn = random.Range(0.f, 2 * kPi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.f)), z};
}

}  // namespace

void ParticleEffect::Play() {
    if (emitFor_ > 0) return;
    // A burst alone leaves this at 0, so Play can fire again while the last burst still flies.
    emitFor_ = style.rate > 0 ? style.duration : 0;
    lastOrigin_ = Owner().Position();
    for (int i = 0; i < style.burst; ++i) emit(lastOrigin_, FrameTiming::Current().now);
}

void ParticleEffect::onEnable() {
    Renderer::onEnable();
    // The base has just added this effect to the list, so effects enabled in a row start from
    // different seeds.
    random_ = RandomSource(Stage::Current().renderers.size());
    if (playOnEnable) Play();
}

void ParticleEffect::onDisable() {
    Renderer::onDisable();
    Stop();
    particles_.clear();
}

void ParticleEffect::onAfterAnimation() {
    if (emitFor_ <= 0 && particles_.empty()) return;
    const FrameTiming& timing = FrameTiming::Current();
    std::erase_if(particles_, [&](const Particle& particle) { return timing.now >= particle.bornAt + particle.life; });
    if (emitFor_ <= 0) return;

    // The last frame counts only the time left. At 10 a second, 0.25 s owes 2.5: two go now and
    // the half waits for the next frame.
    owed_ += style.rate * std::min(timing.delta, emitFor_);
    emitFor_ -= timing.delta;
    const int count = FloorToInt(owed_);
    owed_ -= static_cast<float>(count);

    // Spread over the frame and the way travelled in it, or a fast emitter would leave clumps.
    const Vec3 origin(Owner().DrawMatrix()[3]);
    for (int i = 0; i < count && particles_.size() < kMostParticles; ++i) {
        // For four particles this is 0, 0.25, 0.5 and 0.75, going back towards the last frame; the
        // matching birth time puts the older ones part way along already.
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        emit(Lerp(origin, lastOrigin_, earlier), timing.now - earlier * timing.delta);
    }
    lastOrigin_ = origin;
}

void ParticleEffect::emit(Vec3 origin, double time) {
    if (particles_.size() >= kMostParticles) return;
    const auto varied = [&](float value) { return value * (1 - style.variation * random_.Value()); };

    Particle& particle =
        particles_.emplace_back(Particle{.bornAt = time, .life = varied(style.life), .scale = varied(1)});
    const Vec3 outwards = randomDirection(random_, 180);
    particle.origin = origin + outwards * (style.radius * random_.Value());
    const Vec3 heading = Owner().Rotation() * randomDirection(random_, style.cone);
    particle.velocity = heading * varied(style.speed);
}

void ParticleEffect::Submit(DrawList& list) {
    const View& view = list.view;
    if (particles_.empty() || Distance(view.eye, Owner().Position()) > maxDistance) return;

    const TexturePtr& texture = style.texture ? style.texture : Launch::Current().Service<SoftDot>().texture;
    list.BeginSprites(Owner().GetLayer(), Owner().Position(), {.texture = texture, .additive = style.additive});
    for (const Particle& particle : particles_) {
        const auto positionAt = [&](float age) {
            // The integral of exp(-drag * t) over the age. Without drag it tends to the age
            // itself, and the other branch avoids dividing by 0. Drag 2 after 1 s gives 0.43.
            const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
            return particle.origin + particle.velocity * coasted + kDown * (style.gravity * age * coasted / 2);
        };
        const float age = std::max(static_cast<float>(list.now - particle.bornAt), 0.f);
        const float spent = age / particle.life;
        const float half = Lerp(style.startSize, style.endSize, spent) * particle.scale / 2;
        const Vec3 head = positionAt(age);
        const Vec3 tail = positionAt(std::max(age - style.stretch, 0.f));

        Vec3 side = Normalized(Cross(head - tail, view.forward));
        // With no stretch, or a path straight along the view, the cross product is zero and gives
        // no direction.
        if (side == kZero) side = view.right;
        const Vec3 along = Cross(view.forward, side) * half;
        side *= half;
        // Half a size is added beyond both ends, so an unstretched particle is still a square.
        list.AddSprite({head + along - side, head + along + side, tail - along + side, tail - along - side},
                       Lerp(style.startColor, style.endColor, spent));
    }
}

}  // namespace velmora
