// Records the last 500 frames of the local player's riding, and plays them back on the skater in a loop.
//
// The window holds the skater's pose for every frame, and sparse lists of what the pose alone does not show: clips
// with their fades, the stance mirror, sparks, the arm swing, falls, tricks and smooth landings. An event's stamp is
// the queue index of the frame recorded first after it, so that playback frame `pf` shows entry `pf` and fires the
// events stamped `pf`. docs/replays.md tells more.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/park/ParkJson.h"
#include "game/replay/DataRepFrames.h"
#include "game/replay/InfoMyVideo.h"

namespace velmora {

class Skater;

class SkaterReplay : public Component {
public:
    enum class Phase { NONE = 0, RECORD = 1, PLAY = 2 };

    Phase phase = Phase::NONE;
    bool onPause = false;
    Handle<Skater> sk;

    std::deque<Vec3> positions;  // oldest first
    std::deque<Vec3> rotations;  // Euler angles in degrees, in step with positions

    // Stance, sparks, arms, falls and clips begin with the state at the start of the window, stamped 1; every later
    // entry is a change. Tricks and smooth landings hold only the events.
    std::vector<int> f_mots;
    std::vector<std::string> mots;
    std::vector<float> motTimes;    // s of cross-fade
    std::vector<int> f_rgds, rgds;  // 1 falls, 0 gets up
    Vec3 velRgd;                    // at the last fall recorded, which every replayed fall starts with
    int rgdnow = 0;
    std::vector<int> f_sparks, sparks;  // -1 none, 0 any kind
    int spanow = -1;
    std::vector<int> f_scales, scales;  // 1 normal, -1 mirrored
    int scaxnow = 1;
    std::vector<int> f_arms, arms;  // arm pose types 0..4
    int armnow = 0;
    std::vector<int> f_tricks, tricks;      // trick ids
    std::vector<int> f_smoothes, smoothes;  // 1 smooth, 2 smooth with a spin of over 30 degrees

    // Playback cursors into the lists above
    int indSpa = 0, indSca = 0, indArm = 0, indRgd = 0, indMot = 0;
    int pf = 0;  // the frame shown
    int fmax = 500;
    bool onRgd = false;     // a recorded fall is being played, and physics moves the body
    float currentTime = 0;  // s into the replay, 0.02 a frame

    // The fixed camera looks from A, and from B after frame fCamMove; -1 never. The directions point to its side.
    Vec3 camPa, camPb;
    Vec3 vecPa, vecPb;
    int fCamMove = -1;

    InfoMyVideo CurrentInfo;
    DataRepFrames currentReplayData;  // the window ridden, kept while saved or shared replays play
    JibListForJson CurrentParkData;   // the park as it stood when a saved replay was first loaded over it
    std::string wearOnPlay;           // of the replay last loaded from a file

    // ---- Control ----

    void Init();
    // Starts a fresh window.
    void ToRecord();
    bool IsPlayable() const { return std::ssize(positions) == fmax; }
    // Into playback of the window, or back to recording into it.
    void ToPlay(bool isp);
    void ToPause(bool isp);

    // ---- Hooks, which the skater's parts call only while recording ----

    void SaveTrick(int id);
    // 0, 1 and 2 are the spark kinds by speed; -1 stops them.
    void SaveGrindEffect(int s);
    void SaveFadeAnimation(std::string_view clip, float time);
    void SaveSmooth(bool isspin);
    void SaveArm(int a);
    void SaveRgd(bool isr);

    // ---- Saving and loading (SkaterReplayFiles.cpp) ----

    // Takes a copy of the window ridden, for saving it and for coming back to it.
    void SaveToData();
    // Into the selected slot's file, with the park. False, and a log line, when the file could not be written: the
    // slot keeps what it held.
    bool SaveToJson();
    // The replay loaded from a file, with the camera as it is set now.
    bool SaveToJsonEdit();
    // Play a saved or a shared replay. False when it is refused, and the window is then as it was.
    bool ReplayFromJson(int n);
    bool ReplayFromShJson(std::string_view json);
    // Back to the copy of the window ridden, and to the park and the outfit as they were before any replay was loaded.
    void BackCurrentReplay();

private:
    static constexpr int kNewStamp = 500;

    bool isLoaded_ = false;  // a saved or shared replay stands in for the window ridden
    std::string ownWear_;    // the player's outfit from before it

    // SkaterReplayFiles.cpp
    void putCamera(DataRepFrames& frames) const;
    DataRepFrames toData(std::string wear) const;
    bool writeSlot(const DataRepFrames& frames);
    bool deployReplayData(std::string_view text);
    void takeFrames(const DataRepFrames& frames);
    void takeLook(const DataRepFrames& frames);
    // The replay screen's camera sliders.
    Vec2 sliders() const;
    void setSliders(float h, float v);

    void onStep() override;
    void onAfterAnimation() override;

    void updRecord();
    void updPlay();
    void updLatePlay();
    void playEvents();
    // Past the events that fell within a replayed fall, which would otherwise hold up every later one of their lists.
    void skipPast(int frame);
    void moveCamera();
    void resetFrameInds();
    void adjustFrame();
    // The summary of the window ridden, for the slot list.
    void setCurrentInfo();
    void getPointCam();
    void rgdOut();
    bool isMenuShowing() const;
    // Entry n of the window, held to the frames that are there.
    Vec3 entry(int n) const;
    // A landing's look-back: the point `back` frames before frame f, and the side direction along the way to f.
    bool lookBack(int f, int back, Vec3& point, Vec3& side) const;
};

}  // namespace velmora
