// A skater's pose across a room: the client that drives the skater streams its position and rotation, and every other
// client's copy follows the stream, smoothly.
#pragma once

#include "engine/scene/Component.h"
#include "services/rooms/RoomClient.h"

namespace velmora {

class ThirdPersonNetwork : public Component {
public:
    bool firstTake = false;  // the next state received is taken at once
    float timeWait = 0;      // s; while above 0 the copy stays where it is
    Vec3 correctPlayerPos;
    Quat correctPlayerRot = kNoRotation;

    // Whether this client's copy follows the stream, rather than driving the skater and writing it.
    bool isFollowing = false;

    // ---- The stream ----

    rooms::Values WriteState() const;
    // False, and nothing changes, for a state that is not a position within 100 km of the origin and a unit rotation.
    bool ReadState(const rooms::Values& state);

    // Holds the copy where it is for that long, whatever arrives meanwhile.
    void WaitSync(float t) { timeWait = t; }

private:
    void onEnable() override { firstTake = true; }
    void onFrame() override;
};

}  // namespace velmora
