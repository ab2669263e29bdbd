// The particles that a skater throws up.
#pragma once

#include "engine/render/ParticleEffect.h"

namespace velmora {

// Of a grind, by level: 0 slow, 1 brisk, 2 fast.
ParticleStyle SparkStyle(int level);
// Of two skaters who collide.
ParticleStyle ImpactStyle();
// Of a fall into water.
ParticleStyle SplashStyle();

}  // namespace velmora
