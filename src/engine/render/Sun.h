// The one light, which shines along its object's +z. The sun that was enabled last counts; a scene without one is lit
// by a default sun, from kAfternoonSun.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

inline constexpr Vec3 kAfternoonSun{44, -38, 0};  // Euler angles

struct Sunlight {
    Color color{1, 0.955f, 0.86f};
    float intensity = 1.2f;
    bool shadows = true;
};

class Sun : public Component, public Sunlight {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace velmora
