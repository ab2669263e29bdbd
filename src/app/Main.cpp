// velmora: the game, in a window.
#include <random>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "engine/audio/Speaker.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {
namespace {

int play(const Locations& locations) {
    std::random_device entropy;
    const Game game(locations, std::make_shared<SystemClock>(), std::uint64_t{entropy()} << 32 | entropy(),
                    Device::Detect());
    Display::Current().OpenWindow("Velmora", 1280, 720);
    Speaker::Current().OpenSoundCard();

    FrameLoop& loop = FrameLoop::Current();
    loop.FinishLoading();

    WindowEvents events;
    FramePacer pacer;
    while (!loop.IsQuitRequested()) {
        const double seconds = pacer.WaitForFrame();
        events.Pump();
        if (!loop.IsAppPaused()) loop.RunFrame(seconds);
    }
    loop.SetAppPaused(true);  // closing is the last pause, and what a pause saves is saved
    return 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::RunProgram("velmora", "Velmora, a skateboarding game.", argc, argv, {}, velmora::play);
}
