// Going on foot, with the board under one arm. Its step takes the place of the riding one.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Skater;

class SkaterRun : public Component {
public:
    Handle<Skater> skater;
    bool OnRun = false;

    void Init();
    void RunStart();
    void RunEnd();
    // The unseen slopes over stairs. Only the local player switches them.
    void ActivateRunPlate(bool isa);
    void RunUpdate();

private:
    void steerInTheAir();
    void spin();
    bool followTheGround();
    void readPushStick();
    void runAhead(float turn);
    void standStill();
    void standUpright();
};

}  // namespace velmora
