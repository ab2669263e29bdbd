/*
 * Holds the settings of three particle effects. Sparks flow at a steady rate for as long as they
 * are wanted, while an impact and a splash are single bursts. Fields that a style doesn't name
 * keep the defaults of ParticleStyle.
 */
#include "content/skater/Effects.h"

namespace velmora {

// The camera keeps up with the skater, so sparks are thrown forwards: left standing, they would be behind it at once.
ParticleStyle SparkStyle(int level) {
    struct Shower {
        float rate;
        float speed;
        float cone;
        Color color;
    };
    constexpr Shower kShowers[] = {{260, 5, 60, Color::Hex(0xffc81e)},
                                   {520, 11.5f, 34, Color::Hex(0xffdc32)},
                                   {900, 19, 26, Color::Hex(0xfff070)}};
    // The level is used as an index as it stands, so callers must keep it within 0 to 2.
    const Shower& shower = kShowers[level];
    // Rate and speed grow with the level while the cone narrows. At 0.4 s of life a slow spark
    // covers about 2 m and a fast one about 7.6, before variation.
    return {.rate = shower.rate,
            .cone = shower.cone,
            .radius = 0.05f,
            .speed = shower.speed,
            .life = 0.4f,
            .variation = 0.35f,
            .startSize = 0.06f,
            .endSize = 0.03f,
            .startColor = shower.color,
            .endColor = Color::Hex(0xff6a10, 0.9f),
            .stretch = 0.022f};
}

ParticleStyle ImpactStyle() {
    return {.burst = 60,
            .cone = 180,
            .radius = 0.15f,
            .speed = 11,
            .life = 0.35f,
            .gravity = 0,
            .drag = 4,
            .startSize = 0.14f,
            .endSize = 0.03f,
            .startColor = Color::Hex(0xfff6c8),
            .endColor = Color::Hex(0xff9a20, 0.3f),
            .stretch = 0.05f};
}

// The drops grow from 0.22 to 0.5 as their colour fades to nothing, so the spray thins into mist
// instead of vanishing at once.
ParticleStyle SplashStyle() {
    return {.burst = 220,
            .cone = 28,
            .radius = 0.5f,
            .speed = 8.5f,
            .life = 1.5f,
            .variation = 0.7f,
            .startSize = 0.22f,
            .endSize = 0.5f,
            .startColor = Color::Hex(0xffffff, 0.95f),
            .endColor = Color::Hex(0xbfe6ff, 0),
            .stretch = 0.03f};
}

}  // namespace velmora
