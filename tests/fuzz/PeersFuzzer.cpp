// What the game takes from other players: the calls' arguments, read as each of the skater's calls reads them, and
// the stream's states, followed by a real copy of a skater for a frame. A copy never leaves the finite poses.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/online/RoomView.h"
#include "game/skater/ThirdPersonNetwork.h"
#include "services/rooms/Wire.h"
#include "support/Sandbox.h"

namespace {

using namespace velmora;
using rooms::Values;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// The skater's calls, by their arguments.
void readArgs(const Values& args) {
    ReadArgs<std::string, std::string, std::string, std::string, int, int, bool, int>(args);
    ReadArgs<std::string, std::string>(args);
    ReadArgs<int, int>(args);
    if (const auto read = ReadArgs<std::string>(args)) check(std::get<0>(*read).size() <= rooms::Limits::kText);
    if (const auto read = ReadArgs<std::string, float>(args)) check(std::isfinite(std::get<1>(*read)));
    if (const auto read = ReadArgs<bool, Vec3>(args)) check(IsFinite(std::get<1>(*read)));
    if (const auto read = ReadArgs<float>(args)) check(std::isfinite(std::get<0>(*read)));
}

void follow(const std::vector<rooms::wire::StreamState>& states, Sandbox& sandbox) {
    Object& skater = Scene::Current().AddObject("copy");
    ThirdPersonNetwork& copy = skater.Add<ThirdPersonNetwork>();
    copy.isFollowing = true;
    for (const rooms::wire::StreamState& each : states) copy.ReadState(each.state);
    sandbox.RunFrames(1);
    check(IsFinite(skater.Position()) && IsFinite(skater.Rotation()));
    skater.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::rooms::wire;
    static Sandbox sandbox;
    const std::optional<ServerMessage> message = DecodeServer({data, size});
    if (!message) return 0;
    if (const auto* called = std::get_if<Called>(&*message)) readArgs(called->args);
    if (const auto* streamed = std::get_if<Streamed>(&*message)) follow(streamed->states, sandbox);
    return 0;
}
