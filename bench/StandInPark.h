// A scene as heavy as a park, made of plain shapes, so that the renderer can be measured apart from the content.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace velmora {

struct StandInLoad {
    int skaters = 0;
    int balls = 0;
    bool hud = false;
};

// A textured ground of 1000 m, a skyline, 200 jibs and a camera, in the current scene.
class StandInPark : public Tracked {
public:
    explicit StandInPark(StandInLoad load);

    // Puts the camera, the skaters and the balls where they are at that time of an endless ride round the park.
    void Ride(float seconds);

private:
    void addSkater();
    void addBalls(int count);
    void addHud();

    Object& camera_;
    std::vector<Object*> skaters_;
    std::vector<Object*> bones_;
    std::vector<Object*> balls_;
};

}  // namespace velmora
