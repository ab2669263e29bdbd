// A real window on a real X server, worked by real mouse and key events.
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/input/WindowEvents.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Stick.h"
#include "engine/widgets/TextField.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

// Takes a free display, and makes it this process's.
class XServer {
public:
    // Xvfb picks a free display and writes its number and a newline to the pipe once it is ready,
    // so the read loop also waits for the start. An answer of "99" makes DISPLAY ":99".
    XServer() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        process_ = fork();
        if (process_ == 0) {
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ready[1]).c_str(), "-screen", "0", "800x600x24",
                   "-noreset", nullptr);
            // Reached only if Xvfb can't be run; _exit leaves without running the exit handlers
            // that the child inherited from the test process.
            _exit(1);
        }
        // With the parent's copy of the write end closed, the read below ends when Xvfb dies,
        // instead of blocking for ever.
        close(ready[1]);

        std::string display = ":";
        for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(ready[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~XServer() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

private:
    pid_t process_;
};

TEST(Window, MouseKeysAndResizingReachTheWidgets) {
    // Must come before OpenWindow, which needs the DISPLAY set here; declared first, it is also
    // destroyed after the sandbox.
    const XServer server;
    Sandbox sandbox;
    Display::Current().OpenWindow("Window test", 640, 360);
    WindowEvents events;
    const Input& input = Input::Current();

    Canvas& canvas = Scene::Current().AddObject("canvas").Add<Canvas>();
    int presses = 0;
    Widget& stick = canvas.AddChild("stick", Placement::At(anchor::kBottomLeft, {}, {600, 600}));
    stick.Add<Stick>(StickOptions{"X", "Y", 300, false, PadStick::Left});
    stick.Add<PressButton>(Key::Action).onPress.Add(&sandbox, [&](const Pointer&) { ++presses; });
    Widget& box = canvas.AddChild("box", Placement::At(anchor::kTopRight, {}, {600, 300}));
    const TextField& field = box.Add<TextField>(box.Add<Label>(), 20u);

    // Runs xdotool on the window, then pumps events and runs frames until the outcome holds, since
    // X delivers events some time after xdotool returns. It gives up after 2000 frames of at least
    // 5 ms, about ten seconds, or at once if xdotool fails.
    const auto leadsTo = [&](const std::string& actions, const std::function<bool()>& outcome) {
        if (std::system(("xdotool search --sync --name 'Window test' " + actions).c_str()) != 0) return false;
        for (int frame = 0; frame < 2000 && !outcome(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            events.Pump();
            sandbox.RunFrames(1);
        }
        return outcome();
    };
    const auto axesAre = [&](Vec2 wanted) {
        // The wanted point is captured by value because the returned lambda outlives this call.
        return [&input, wanted] { return Distance(Vec2(input.Axis("X"), input.Axis("Y")), wanted) < 0.02f; };
    };

    ASSERT_TRUE(leadsTo("windowfocus --sync mousemove --window %1 100 210 mousedown 1", axesAre({0, 0.5f})));
    ASSERT_TRUE(leadsTo("mouseup 1", axesAre({})));
    // Both keys together must give a direction of length 1, so each axis is 1/√2, about 0.707, and
    // not 1. Window 0 has xdotool send real key events to whatever has the focus, hence the
    // windowfocus in the first step.
    ASSERT_TRUE(leadsTo("keydown --window 0 w keydown --window 0 d", axesAre({0.707f, 0.707f})));
    // Two presses: the earlier mouse press on the stick's widget, and this space.
    ASSERT_TRUE(leadsTo("keyup --window 0 w keyup --window 0 d key --window 0 space", [&] { return presses == 2; }));
    ASSERT_TRUE(leadsTo("key --window 0 Escape", [&] { return input.KeyUp(Key::Back); }));

    ASSERT_TRUE(leadsTo("windowsize %1 400 300", [] { return Device::Current().screenWidth == 400; }));
    ASSERT_TRUE(leadsTo("mousemove --window %1 380 20 click 1", [&] { return field.HasFocus(); }));
    events.Pump();
    // The text is made of steering keys and a blank, so it also shows that a focused field keeps
    // them from the game's controls.
    ASSERT_TRUE(leadsTo("type --window 0 'was d'", [&] { return field.Text() == "was d"; }));
    EXPECT_EQ(presses, 2) << "a typed blank is no jump";
}

}  // namespace
}  // namespace velmora
