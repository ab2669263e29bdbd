/*
 * Reads a route, written as one step per line, and rides the player's skater along it by sending
 * commands to the driver. Reading turns each line into a step that remembers its line number, or
 * adds to the list of tricks. The rider then works through the steps, one call of Ride() after
 * another until it returns false: steps that only change a setting take effect at once, while the
 * others hold the ride until they are done. In between, the stick and the OLLIE button are worked
 * out afresh from the skater's position and speed. All steps share the point where the current one
 * began, which decides when a mark has been passed.
 */
#include "journeys/MissionRoute.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterState.h"

namespace velmora {
namespace {

using Kind = RouteStep::Kind;

constexpr float kReach = 2.5f;                     // m from a point that counts as reaching it
constexpr float kHold = 0.25f;                     // s that OLLIE is held by default
constexpr float kDeadAngle = 2;                    // degrees off the line that need no steering
constexpr float kPushingAngle = 30;                // degrees off the line within which pushing also steers
constexpr float kLeastTurn = 46, kMostTurn = 130;  // stick angles that carve rather than push or brake

// Looked up on each use and never kept, so it is the skater that the game has now; at() throws if
// there is none.
Skater& player() {
    return *DB::instance().Skaters.at(0);
}

Vec2 flat(Vec3 v) {
    return {v.x, v.z};
}

// Degrees from the first way to the second, positive to the right.
float turnBetween(Vec2 from, Vec2 to) {
    // With x before y, 0 degrees is straight along y and the angle grows towards x. The remainder
    // picks the shorter way round: from 170 to -170 the difference is -340, which becomes 20.
    const float degrees = Degrees(std::atan2(to.x, to.y) - std::atan2(from.x, from.y));
    return std::remainder(degrees, 360.f);
}

// 0 degrees is the stick straight forward, (0, 1), and 90 is fully right, (1, 0).
Vec2 stickAt(float degrees) {
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

RouteStep readStep(std::istringstream& words, const std::string& verb) {
    RouteStep step;
    const auto number = [&words] {
        float value = 0;
        if (!(words >> value)) throw std::invalid_argument("a number is missing");
        return value;
    };
    // The braces matter: they guarantee that the first number read becomes x and the second y,
    // which the arguments of an ordinary call would not.
    const auto mark = [&] { step.mark = {number(), number()}; };

    if (verb == "push") {
        step.kind = Kind::Push;
        step.value = number();
    } else if (verb == "brake") {
        step.kind = Kind::Brake;
        step.value = number();
    } else if (verb == "air" || verb == "grind") {
        std::string onOff;
        words >> onOff;
        if (onOff != "on" && onOff != "off") throw std::invalid_argument(verb + " takes on or off");
        step.kind = verb == "air" ? Kind::Air : Kind::Grind;
        step.value = onOff == "on";
    } else if (verb == "go") {
        // The kind is left at the default of RouteStep, which therefore has to be the one that
        // rides to a mark.
        mark();
    } else if (verb == "jump") {
        step.kind = Kind::Jump;
        mark();
        step.value = kHold;
        // Options may come in any order, and a repeated one replaces the earlier. "jump 3 40 hold
        // 0.4 late" gives the mark (3, 40), a hold of 0.4 s and a late release.
        for (std::string option; words >> option;) {
            if (option == "hold") {
                step.value = number();
            } else if (option == "ollie") {
                step.ollieStick = {number(), number()};
            } else if (option == "aim") {
                step.aim = Vec2{number(), number()};
            } else if (option == "late") {
                step.isLate = true;
            } else {
                throw std::invalid_argument("unknown option " + option);
            }
        }
    } else if (verb == "tap") {
        step.kind = Kind::Tap;
        mark();
        if (!(words >> step.widget)) throw std::invalid_argument("the widget is missing");
    } else if (verb == "wait") {
        step.kind = Kind::Wait;
        step.value = number();
    } else {
        throw std::invalid_argument("unknown step " + verb);
    }
    return step;
}

// `name` goes into the message about a line that can't be read.
MissionRoute readRoute(std::istream& lines, const std::string& name) {
    MissionRoute route;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Cuts off a comment. Without a # the search gives npos, and substr then takes the whole
        // line. Empty lines are skipped but still counted, so that the numbers in messages match
        // the file.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string verb;
        if (!(words >> verb)) continue;
        try {
            if (verb == "tricks") {
                // Makes no step; several such lines add up to one list.
                for (int id; words >> id;) route.tricks.push_back(id);
                continue;
            }
            RouteStep& step = route.steps.emplace_back(readStep(words, verb));
            step.line = number;
        } catch (const std::invalid_argument& error) {
            // Adds the place to the message, as in "route:3: a number is missing".
            throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
    return route;
}

}  // namespace

MissionRoute MissionRoute::Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("no route " + path.string());
    return readRoute(file, path.string());
}

MissionRoute MissionRoute::Parse(const std::string& text) {
    std::istringstream lines(text);
    return readRoute(lines, "route");
}

RouteRider::RouteRider(Driver& driver, const MissionRoute& route) : driver_(driver), route_(route) {
    begin();
}

// Lines are counted from 1, so 0 can only mean that the route is finished.
int RouteRider::Line() const {
    return next_ < route_.steps.size() ? route_.steps[next_].line : 0;
}

// Has to run whenever next_ changes: it notes where the step starts, forgets the last jump and
// sets the end of a wait, which counts from here and not from the start of the route.
void RouteRider::begin() {
    from_ = flat(player().Tra->Position());
    hasJumped_ = false;
    if (next_ >= route_.steps.size()) return;
    const RouteStep& step = route_.steps[next_];
    if (step.kind == Kind::Wait) waitUntil_ = Time::Now() + step.value;
}

bool RouteRider::Ride() {
    sentThisFrame_ = false;
    // Several steps can end in one call, since settings take no time and a mark may already be
    // reached. The loop stops at the first step that still needs riding.
    while (next_ < route_.steps.size()) {
        const RouteStep& step = route_.steps[next_];
        if (step.kind == Kind::Push) {
            pushTo_ = step.value;
        } else if (step.kind == Kind::Brake) {
            brakeFrom_ = step.value;
        } else if (step.kind == Kind::Air) {
            steersInAir_ = step.value != 0;
        } else if (step.kind == Kind::Grind) {
            steersOnGrind_ = step.value != 0;
        } else if (!isDone(step)) {
            break;
        } else {
            finish(step);
        }
        ++next_;
        begin();
    }

    if (next_ < route_.steps.size()) {
        const RouteStep& step = route_.steps[next_];
        holdPushStick(step.kind == Kind::Wait ? Vec2() : steering(step));
        if (step.kind == Kind::Jump) jump(step);
    } else {
        holdPushStick({});
    }
    // A command that was sent counts as this call's frame. Without one, a frame is run here, so
    // that the game moves on even when nothing about the controls has changed.
    if (!sentThisFrame_) driver_.RunFrame();
    return next_ < route_.steps.size();
}

// Reached, or passed: a point that was missed by a little is not ridden back to.
bool RouteRider::isDone(const RouteStep& step) const {
    if (step.kind == Kind::Wait) return Time::Now() >= waitUntil_;
    const Vec2 position = flat(player().Tra->Position());
    const Vec2 way = step.mark - from_;
    // Past means beyond the line through the mark at right angles to the way there. From (0, 0) to
    // a mark at (0, 10), a skater at (4, 10.5) is past it, though 4 m away and so outside kReach.
    const bool isPast = Length(way) < 0.01f || glm::dot(position - step.mark, way) >= 0;
    // A jump ends when the button has been let go, not at the mark; otherwise the step could end
    // with OLLIE still held.
    if (step.kind == Kind::Jump) return hasJumped_;
    return isPast || Distance(position, step.mark) <= kReach;
}

void RouteRider::finish(const RouteStep& step) {
    if (step.kind == Kind::Tap) send("tap " + step.widget);
}

// With an aim, a point a little ahead on the line through the mark to the aim, which brings a skater who is off
// the line back onto it.
Vec2 RouteRider::target(const RouteStep& step) const {
    constexpr float kLookAhead = 8;  // m
    // An aim on top of the mark gives no direction, and normalizing it would divide by zero.
    if (!step.aim || Distance(*step.aim, step.mark) < 0.01f) return step.mark;
    const Vec2 along = glm::normalize(*step.aim - step.mark);
    // With the mark at (0, 0) and the aim at (0, 20), a skater at (3, -10) heads for (0, -2),
    // still before the mark. From (3, 15) it would be 23 m along, which is cut to 20, the aim
    // itself.
    const float ahead = glm::dot(flat(player().Tra->Position()) - step.mark, along) + kLookAhead;
    return step.mark + along * std::min(ahead, Distance(*step.aim, step.mark));
}

// Brakes while too fast, pushes while too slow and nearly on line; otherwise carves towards the point.
Vec2 RouteRider::steering(const RouteStep& step) const {
    Skater& skater = player();
    if (skater.grind->IsGrinding() && !steersOnGrind_) return {};
    const bool isAirborne = skater.skst->IsAirborne();
    if (isAirborne && !steersInAir_) return {};

    const Vec2 velocity = flat(skater.Rigi->Velocity());
    const float speed = Length(velocity);
    const bool isRolling = !isAirborne && !skater.grind->IsGrinding();
    // Comes before pushing, so that braking wins if both limits apply. With brakeFrom_ at 0 there
    // is no braking.
    if (isRolling && brakeFrom_ > 0 && speed > brakeFrom_) return {0, -1};
    // When nearly still, the velocity says little about the direction, so the way the skater faces
    // is used.
    const Vec2 heading = speed > 1 ? velocity : flat(skater.Tra->Forward());
    const float off = turnBetween(heading, target(step) - flat(skater.Tra->Position()));

    if (!isAirborne && speed < pushTo_ && std::abs(off) < kPushingAngle) return stickAt(off);
    if (std::abs(off) <= kDeadAngle) return {};
    // The angle grows with the error but stays in the range that carves: 10 degrees off gives 56,
    // and 100 is cut to 130. copysign puts it back on the side of the error, so -10 gives -56.
    return stickAt(std::copysign(std::clamp(kLeastTurn + std::abs(off), kLeastTurn, kMostTurn), off));
}

// OLLIE goes down early enough to have been held its time when the skater reaches the mark.
void RouteRider::jump(const RouteStep& step) {
    Skater& skater = player();
    const Vec2 position = flat(skater.Tra->Position());
    const Vec2 way = step.mark - from_;
    // Metres left along the way to the mark, negative once past it. If the step began on the mark
    // there is no way, and 0 makes the jump start at once.
    const float ahead = glm::dot(step.mark - position, Length(way) > 0.01f ? glm::normalize(way) : Vec2());
    const float speed = Length(flat(skater.Rigi->Velocity()));

    // At 6 m/s and a hold of 0.25 s the button goes down 1.5 m before the mark.
    if (!isPressed_ && ahead <= speed * step.value) {
        // The stick is set before the button goes down and let go only after it comes up, so that
        // it is held for the whole press.
        if (Length(step.ollieStick) > 0) send(fmt::format("stick ollie {} {}", step.ollieStick.x, step.ollieStick.y));
        send("press UISkate.btnOllie");
        isPressed_ = true;
    } else if (isPressed_ && (step.isLate ? skater.skst->IsAirborne() : ahead <= 0)) {
        send("release UISkate.btnOllie");
        if (Length(step.ollieStick) > 0) send("stick ollie off");
        isPressed_ = false;
        hasJumped_ = true;
    }
}

void RouteRider::holdPushStick(Vec2 stick) {
    constexpr float kStep = 0.05f;  // finer than this changes nothing a player could feel
    // Rounding means that a new command is sent only for a real change: 0.53 becomes 0.55, and
    // 0.02 becomes 0, which is sent as letting go.
    const Vec2 rounded = glm::round(stick / kStep) * kStep;
    if (rounded == pushStick_) return;
    pushStick_ = rounded;
    send(Length(rounded) == 0 ? "stick push off" : fmt::format("stick push {:.2f} {:.2f}", rounded.x, rounded.y));
}

// Every command of the rider goes through here, so any that the driver does not answer with ok
// ends the ride with an exception naming it.
void RouteRider::send(const std::string& command) {
    const nlohmann::json answer = driver_.Run(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.value("error", std::string()));
    sentThisFrame_ = true;
}

}  // namespace velmora
