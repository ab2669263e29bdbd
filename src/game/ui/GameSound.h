// The scene's one sound player, on the object "Attach". It is silent while the player's sound setting is off.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace velmora {

class AudioSource;

class GameSound : public Component {
public:
    // ---- Set by the scene ----

    Handle<AudioSource> audioSe;
    Handle<AudioSource> audioSeRide;
    Handle<AudioSource> audioSeCart, audioSeTorocco;   // in the amusement park
    Handle<AudioSource> audioBgmWait, audioBgmBattle;  // in battles

    // Plays an effect, cutting off the one before. A name without a sound only does the cutting off.
    void put(std::string_view name, float volume);
    // Swallows the next effect.
    void MuteOnetime() { oneMute_ = true; }
    void pushAdjust(float speed);
    // Stops the effect and the wheels.
    void stop();

    // ---- Sounds that go on, and follow the speed ----

    void switchRide(bool on, float speed);
    void switchGrind(float speed);
    void switchCart(bool on, float speed);
    void switchTorocco(bool on, float speed);

    // ---- A battle's music ----

    void StartWait();
    void EndWait();
    void StartBattle();

private:
    // Passing from one rail's trigger to the next asks for "railto" and then "rail" in one frame, and should sound like
    // neither. So a "railto" waits a frame, to see whether a "rail" cancels it.
    enum class RailTo { None, Waiting, Cancelled };

    void onFrame() override;

    std::string currentClipName_;
    bool oneMute_ = false;
    RailTo flgRailTo_ = RailTo::None;
};

}  // namespace velmora
