// A way through a mission park, ridden through the sticks and buttons alone. A route is a text, one step a line:
//
//   tricks 110 114 120     the trick list that the route rides with: the player owns these, in this order
//   push 10                from here on, push while slower than that (m/s); 0 coasts
//   brake 14               from here on, hold the stick back while faster than that on the ground (m/s); 0 never
//   air on                 from here on, steer in the air as well (off: let the stick go once off the ground)
//   grind on               from here on, steer while grinding as well: the stick held sideways on a coping steers
//                          off it (off: let the stick go on a rail)
//   go X Z                 steer for that point, until within reach of it or past it
//   jump X Z [hold S] [ollie DX DY] [aim X Z] [late]
//                          steer for it, and let go of OLLIE there, having held it S seconds (0.25), with the
//                          ollie stick pushed that way while held (a spin or a flip); with aim, keep to the line
//                          through it towards that point beyond, so that the take-off is square to what is ahead;
//                          late: let go only once the board has left a lip or an edge, for the jump in the air
//   tap X Z WIDGET         touch a HUD button there: UISkate.btnTailManual
//   wait S                 let the sticks go for S seconds
//
// The rider reads the skater's position and velocity every frame and steers for the point ahead, as a player
// watching the screen would. `#` starts a comment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

class Driver;

struct RouteStep {
    enum class Kind { Push, Brake, Air, Grind, Go, Jump, Tap, Wait };
    Kind kind = Kind::Go;
    Vec2 mark;                // x, z
    std::optional<Vec2> aim;  // beyond the mark: the line from one to the other is kept to
    float value = 0;          // the speed to push to or brake from, the seconds held or waited, or 1 for "on"
    Vec2 ollieStick;
    bool isLate = false;  // a jump let go only once in the air
    std::string widget;
    int line = 0;
};

struct MissionRoute {
    std::vector<int> tricks;  // empty: a new player's
    std::vector<RouteStep> steps;

    // Throws std::runtime_error naming the line that can't be read.
    static MissionRoute Read(const std::filesystem::path& path);
    // The same, from a text of lines.
    static MissionRoute Parse(const std::string& text);
};

// Rides a route in the journey's game, a frame at a time.
class RouteRider {
public:
    RouteRider(Driver& driver, const MissionRoute& route);

    // Runs one frame. False once the last step is done.
    bool Ride();
    // The line of the step being ridden, for a message.
    int Line() const;

private:
    void begin();
    void finish(const RouteStep& step);
    bool isDone(const RouteStep& step) const;
    Vec2 steering(const RouteStep& step) const;
    Vec2 target(const RouteStep& step) const;
    void jump(const RouteStep& step);
    void send(const std::string& command);
    void holdPushStick(Vec2 stick);

    Driver& driver_;
    const MissionRoute& route_;
    std::size_t next_ = 0;
    Vec2 from_;            // where the step began
    float pushTo_ = 0;     // m/s
    float brakeFrom_ = 0;  // m/s
    bool steersInAir_ = false;
    bool steersOnGrind_ = false;
    float waitUntil_ = 0;  // s
    bool isPressed_ = false;
    bool hasJumped_ = false;
    Vec2 pushStick_;
    bool sentThisFrame_ = false;
};

}  // namespace velmora
