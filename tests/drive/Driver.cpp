/*
 * Runs the real game frame by frame and turns text commands into input events, state changes and
 * waits. Run looks the command up, lets its handler read the arguments through Words, and answers
 * in JSON; a standard exception from a handler becomes the error in that answer. Handlers that act
 * as a player go through feed, which hands over one event and runs one frame. Time comes from
 * steppedClock_, moved on by RunFrame, or from the wall clock when steppedClock_ is null.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "drive/WidgetNames.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Screens.h"
#include "game/online/GameCloud.h"
#include "game/online/GameRooms.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;  // s

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> why, Args&&... args) {
    throw std::runtime_error(fmt::format(why, std::forward<Args>(args)...));
}

// Part of a text is enough, and case counts: "Play" is found in "Play again" but not in "Replay".
bool isVisible(const std::string& part) {
    return std::ranges::any_of(Screens::Current().VisibleTexts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace

// The rest of a command's line. Each reader throws when what it wants is not there.
class Driver::Words {
public:
    explicit Words(const std::string& line) : line_(line) {}

    std::string Next() {
        std::string word;
        if (!(line_ >> word)) refuse("a word is missing");
        return word;
    }

    // The index of the next word among the choices.
    int OneOf(std::initializer_list<std::string_view> choices) {
        const std::string word = Next();
        const auto* found = std::ranges::find(choices, word);
        if (found == choices.end()) refuse("\"{}\" is not one of {}", word, nlohmann::json(choices).dump());
        return static_cast<int>(found - choices.begin());
    }

    float Number() {
        float number = 0;
        if (!(line_ >> number)) refuse("a number is missing");
        return number;
    }

    // Braces evaluate from left to right, so x is read before y; arguments in parentheses would
    // leave the order open.
    Vec2 Point() { return {Number(), Number()}; }

    int Frames() {
        const float seconds = Number();
        if (seconds < 0) refuse("time can't run backwards");
        // Rounds to whole frames of a sixtieth: 0.5 gives 30, 0.001 gives none.
        return RoundToInt(seconds * 60);
    }

    bool NextIs(char first) { return (line_ >> std::ws).peek() == first; }

    std::string Rest() {
        std::string rest;
        if (!std::getline(line_ >> std::ws, rest)) refuse("a text is missing");
        return rest;
    }

    void End() {
        if (std::string extra; line_ >> extra) refuse("\"{}\" is one word too many", extra);
    }

private:
    std::istringstream line_;
};

Driver::Driver(const DriverOptions& options) {
    const auto wallClock = std::make_shared<SystemClock>();
    if (!options.realtime) {
        steppedClock_ =
            options.clock ? options.clock : std::make_shared<SteppedClock>(wallClock->Utc(), wallClock->ZoneOffset());
    }

    Device device = Device::Detect();
    device.language = options.language;
    device.screenWidth = options.size.x;
    device.screenHeight = options.size.y;
    game_.emplace(options.locations, steppedClock_ ? std::shared_ptr<Clock>(steppedClock_) : wallClock, options.seed,
                  device);

    // With &= the flag can only fall: after one Exception line no later line sets it back.
    Log::Hook().Add(this, [this](const LogLine& line) { isClean_ &= line.level != LogLevel::Exception; });
    FrameLoop::Current().FinishLoading();
    RunFrame();
    awaitCloud();
}

// The stepped clock waits for the cloud: the answers come in frames that take no time, so a run repeats whatever the
// cloud is asked meanwhile. The embedded cloud answers in the next frame's poll; the real services answer on a thread
// of their own, so between those frames real time passes, though never more than a bound.
void Driver::awaitCloud() {
    constexpr auto kPatience = std::chrono::seconds(10);
    constexpr auto kPause = std::chrono::milliseconds(1);
    if (!steppedClock_) return;
    FrameLoop& loop = FrameLoop::Current();
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         (IsCloudBusy() || AreRoomsBusy()) && std::chrono::steady_clock::now() < end;) {
        if (loop.IsAppPaused() || loop.IsQuitRequested()) return;
        // Calls the loop directly, since Driver::RunFrame would move the stepped clock on.
        loop.RunFrame(0);
        if (IsCloudBusy() || AreRoomsBusy()) std::this_thread::sleep_for(kPause);
    }
}

Driver::~Driver() {
    Close();
}

void Driver::Close() {
    // Pauses the game before taking it down. A second call, as from the destructor after an
    // explicit Close, finds game_ empty and changes nothing.
    if (game_) FrameLoop::Current().SetAppPaused(true);
    game_.reset();
}

void Driver::RunFrame() {
    const double seconds = steppedClock_ ? kFrame : pacer_.WaitForFrame();
    // The clock moves even when the loop below is skipped, so "wait" passes stepped time in a
    // paused game without running a frame of it.
    if (steppedClock_) steppedClock_->Advance(std::chrono::duration<double>(seconds));

    FrameLoop& loop = FrameLoop::Current();
    if (!loop.IsAppPaused() && !loop.IsQuitRequested()) loop.RunFrame(seconds);
}

nlohmann::json Driver::Run(const std::string& command) {
    static const std::map<std::string, void (Driver::*)(Words&)> kCommands = {
        {"wait", &Driver::wait},   {"until", &Driver::until},     {"tap", &Driver::tap},
        {"press", &Driver::press}, {"release", &Driver::release}, {"stick", &Driver::stick},
        {"touch", &Driver::touch}, {"type", &Driver::type},       {"back", &Driver::back},
        {"pause", &Driver::pause}, {"resume", &Driver::resume},   {"network", &Driver::network},
        {"shot", &Driver::shot},   {"state", &Driver::state},
    };

    answer_ = {{"ok", true}};
    try {
        Words words(command);
        const std::string name = words.Next();
        if (!kCommands.contains(name)) refuse("there is no command \"{}\"", name);
        (this->*kCommands.at(name))(words);
        // Leftover words are noticed only after the handler has run, so "wait 1 2" answers with an
        // error although its 60 frames have passed.
        words.End();
        awaitCloud();
    } catch (const std::exception& error) {
        answer_ = {{"ok", false}, {"error", error.what()}};
        isClean_ = false;
    }
    if (FrameLoop::Current().IsQuitRequested()) answer_["quit"] = true;
    return answer_;
}

void Driver::wait(Words& words) {
    const int frames = words.Frames();
    if (steppedClock_) {
        for (int i = 0; i < frames; ++i) RunFrame();
        return;
    }
    const Clock& clock = *Launch::Current().clock;
    // Frames differ in length in real time, so the clock decides when to stop, not a count.
    for (const double end = clock.Uptime() + frames * kFrame; clock.Uptime() < end;) RunFrame();
}

void Driver::until(Words& words) {
    const Clock& clock = *Launch::Current().clock;
    // Half a frame early, so that rounding in the clock can't add or lose a frame. On the stepped
    // clock, one second puts the end at 59.5 frames: the 60th still runs, and the text is looked
    // for once more before the refusal.
    const double end = clock.Uptime() + (words.Frames() - 0.5) * kFrame;
    const std::string text = words.Rest();
    while (!isVisible(text)) {
        if (clock.Uptime() >= end) refuse("\"{}\" did not appear", text);
        RunFrame();
    }
}

Touch Driver::fingerOn(const std::string& widget) {
    const Object* object = FindShownWidget(widget);
    if (!object) refuse("{} is not shown", widget);
    if (!Screens::Current().CanTouch(*object)) refuse("{} is covered, or takes no touches", widget);
    return {nextFinger_++, TouchPhase::Began, object->Require<Widget>().Frame()->Center()};
}

void Driver::tap(Words& words) {
    Touch finger = fingerOn(words.Next());
    feed(finger);
    finger.phase = TouchPhase::Ended;
    feed(finger);
}

void Driver::press(Words& words) {
    const std::string widget = words.Next();
    if (pressed_.contains(widget)) refuse("{} is pressed already", widget);
    // fingerOn is evaluated before emplace stores anything, so its refusal leaves no entry behind.
    // The touch is kept for release, which must lift the same finger.
    feed(pressed_.emplace(widget, fingerOn(widget)).first->second);
}

void Driver::release(Words& words) {
    const std::string widget = words.Next();
    // The finger lifts where it went down, so the widget need not be shown any longer.
    const auto held = pressed_.extract(widget);
    if (!held) refuse("{} is not pressed", widget);
    feed(Touch{held.mapped().id, TouchPhase::Ended, held.mapped().position});
}

// As a gamepad moves it, so that the ollie stick can be held without pressing the button that it sits on.
void Driver::stick(Words& words) {
    // The word's index is cast straight to PadStick, so this list must keep the order of that
    // enum.
    const auto which = static_cast<PadStick>(words.OneOf({"push", "ollie"}));
    // NextIs only peeks, so a number stays unread for Point. A leading o goes to OneOf, which
    // takes "off" and refuses words such as "on"; off feeds a zero vector, the stick let go.
    const bool letsGo = words.NextIs('o') && words.OneOf({"off"}) == 0;
    feed(PadMove{which, letsGo ? Vec2() : words.Point()});
}

void Driver::touch(Words& words) {
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    const int id = RoundToInt(words.Number());
    const TouchPhase phase = kPhases[words.OneOf({"down", "move", "up"})];

    const std::vector<Touch>& touches = Input::Current().Touches();
    const auto known = std::ranges::find_if(touches, [id](const Touch& t) { return t.id == id && !t.IsOver(); });
    // A finger may go down only if it is not down yet, and move or lift only if it is. So a second
    // "touch 3 down" in a row is refused as down already, and past this check known is valid for
    // move and up.
    if ((known == touches.end()) != (phase == TouchPhase::Began))
        refuse("finger {} is {}", id, known == touches.end() ? "not down" : "down already");

    const bool liftsWhereItIs = phase == TouchPhase::Ended && words.NextIs(EOF);
    feed(Touch{id, phase, liftsWhereItIs ? known->position : words.Point()});
}

void Driver::type(Words& words) {
    if (!Input::Current().isTyping) refuse("no text field has the focus");
    feed(Typing{words.Rest()});
}

void Driver::back(Words&) {
    for (const bool down : {true, false}) feed(KeyChange{Key::Back, down});
}

void Driver::pause(Words&) {
    FrameLoop::Current().SetAppPaused(true);
}

void Driver::resume(Words&) {
    FrameLoop::Current().SetAppPaused(false);
}

void Driver::network(Words& words) {
    Device::Current().networkReachable = words.OneOf({"off", "on"}) == 1;
}

void Driver::shot(Words& words) {
    ReplaceFile(words.Rest(), Display::Current().ReadScreen().EncodePng());
}

void Driver::state(Words&) {
    answer_.update(DescribeGame());
}

// Each event gets a frame of its own, so that the next command finds it done.
void Driver::feed(InputEvent event) {
    // RunFrame skips the loop of a paused game, so the event would not be taken in by the time the
    // command answers.
    if (FrameLoop::Current().IsAppPaused()) refuse("the game is paused");
    Input::Current().Feed(std::move(event));
    RunFrame();
}

}  // namespace velmora
