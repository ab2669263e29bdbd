// The sky, the light that it sheds and the haze. The sky that was enabled last counts; a scene without one has the
// default: a sunny afternoon.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

struct Atmosphere {
    Color zenith = Color::Hex(0x2f74dc);
    Color horizon = Color::Hex(0xcde3f5);
    Color ground = Color::Hex(0xa39a8c);  // far below the horizon, and the light thrown back up from there
    float ambient = 1;                    // scales the light from all three

    float cloudCover = 0.45f;  // 0 is a clear sky, 1 overcast
    Color cloudColor;
    float sunGlow = 1;  // 0 hides the sun's disc and its halo

    float hazeDistance = 2000;  // m at which things have faded wholly into the horizon's colour

    // One colour all round, and nothing in it.
    static Atmosphere Void(Color color, float hazeDistance = 2000) {
        return {.zenith = color,
                .horizon = color,
                .ground = color,
                .ambient = 0.75f,
                .cloudCover = 0,
                .sunGlow = 0,
                .hazeDistance = hazeDistance};
    }
};

class Sky : public Component {
public:
    explicit Sky(const Atmosphere& look = {}) : atmosphere(look) {}

    Atmosphere atmosphere;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace velmora
