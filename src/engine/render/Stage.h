// The renderers, cameras and lights that are running. For the renderer's own use.
#pragma once

#include <vector>

#include "engine/render/Sky.h"
#include "engine/render/Sun.h"

namespace velmora {

class Camera;
class Renderer;

struct Lighting {
    Vec3 sunDirection;  // the way its light travels
    Sunlight sun;
    Atmosphere atmosphere;
};

// Each list is in the order of enabling.
struct Stage {
    static Stage& Current();

    Lighting CurrentLighting() const;
    // Those under the screens or those over them, first drawn first.
    std::vector<Camera*> CamerasInOrder(bool overScreens) const;

    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<const Sun*> suns;
    std::vector<const Sky*> skies;
    std::uint64_t lastSerial = 0;  // for whatever needs a number of its own
};

}  // namespace velmora
