// The order of a frame, and the current scene. The other parts of the engine join in through its signals.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace velmora {

struct FrameTiming;

class FrameLoop : public Tracked {
public:
    static FrameLoop& Current();

    // It starts with an empty scene that has no name.
    FrameLoop();
    ~FrameLoop();

    // Runs one frame that lasted `seconds`. A very long one counts as shorter: the game slows down rather than
    // spending ever more time catching up.
    void RunFrame(double seconds);

    // Carries out a waiting Scene::Load now. For the host, between frames.
    void FinishLoading();

    // The app went to the background, or came back. For the host, between frames.
    void SetAppPaused(bool paused);
    bool IsAppPaused() const { return appPaused_; }

    // Asks the host to close the game after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    Signal<> simulate;       // in each physics step, after the components' onStep
    Signal<> poll;           // before the components' onFrame: input, and completions from outside
    Signal<> present;        // after the components' onAfterAnimation: drawing and sound
    Signal<bool> appPaused;  // after the components' onAppPause

private:
    friend class Scene;

    void runSteps(double frameEnd);

    FrameTiming& timing_;
    std::map<std::string, Scene::Builder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> nextScene_;
    bool appPaused_ = false;
    bool quitRequested_ = false;
};

}  // namespace velmora
