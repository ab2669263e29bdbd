/*
 * Writes a replay as JSON and reads it back under strict checks. Both directions walk the members
 * through forEachMember, so a key or its place is changed once for both. On reading, parse takes
 * the text through its size, its syntax and the types of its members, then has check compare the
 * lists with each other, and turns to the park last. A broken rule throws NotAReplay, which
 * ReadReplayJson turns into a log line and an empty result.
 */
#include "game/replay/ReplayDataForJson.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

struct NotAReplay {
    std::string why;
};

// In the order of the text.
template <class Frames, class Visitor>
void forEachMember(Frames& f, Visitor visit) {
    // clang-format off
    visit("wear", f.wear);    visit("camh", f.camh);    visit("camv", f.camv);    visit("camtype", f.camtype);
    visit("f_sca", f.f_sca);  visit("sca", f.sca);
    visit("f_mot", f.f_mot);  visit("t_mot", f.t_mot);  visit("mot", f.mot);
    visit("f_spa", f.f_spa);  visit("spa", f.spa);
    visit("f_arm", f.f_arm);  visit("arm", f.arm);
    visit("f_rgd", f.f_rgd);  visit("rgd", f.rgd);
    visit("f_tri", f.f_tri);  visit("tri", f.tri);
    visit("f_smo", f.f_smo);  visit("smo", f.smo);
    visit("posi", f.posi);    visit("roti", f.roti);
    // clang-format on
}

void require(bool holds, const char* why) {
    if (!holds) throw NotAReplay{why};
}

int readInt(const nlohmann::json& value) {
    // This refuses 3.0 as well, since the JSON library keeps a number written with a decimal point
    // as floating-point.
    require(value.is_number_integer(), "a number is not whole");
    const auto n = value.get<std::int64_t>();
    require(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max(), "a number is too large");
    return static_cast<int>(n);
}

void readMember(const nlohmann::json& object, const char* key, int& into) {
    const auto found = object.find(key);
    require(found != object.end(), "a member is missing");
    into = readInt(*found);
}

void readMember(const nlohmann::json& object, const char* key, std::string& into) {
    const auto found = object.find(key);
    require(found != object.end() && found->is_string(), "a text member is missing");
    into = found->get<std::string>();
}

// Appends, so `into` has to come empty, as the lists of a new DataRepFrames do.
template <class Value>
void readMember(const nlohmann::json& object, const char* key, std::vector<Value>& into) {
    const auto found = object.find(key);
    require(found != object.end() && found->is_array(), "a list is missing");
    for (const nlohmann::json& value : *found) {
        if constexpr (std::is_same_v<Value, int>) {
            into.push_back(readInt(value));
        } else {
            require(value.is_string(), "a clip is not a name");
            into.push_back(value.get<std::string>());
        }
    }
}

template <class... Values>
void requireEqualLengths(const std::vector<int>& stamps, const std::vector<Values>&... values) {
    // The fold compares each list of values with the stamps. For motions that ties both the fades
    // and the clip names to f_mot.
    require(((values.size() == stamps.size()) && ...), "the lists of one kind differ in length");
}

// Stamps run in order up to `last`; one past the last frame is an event raised after it, which never plays.
void requireStamps(const std::vector<int>& stamps, std::size_t last, bool isState) {
    // A state needs a value from the first frame on, so its list cannot be empty and starts at 1.
    // Equal stamps pass the sorting test below, so several entries may share a frame.
    require(!isState || (!stamps.empty() && stamps.front() == 1), "a state list does not start the window");
    require(std::ranges::is_sorted(stamps), "stamps are out of order");
    require(std::ranges::all_of(stamps, [last](int s) { return s >= 1 && std::size_t(s) <= last; }),
            "a stamp is outside");
}

void requireValues(const std::vector<int>& values, std::initializer_list<int> allowed) {
    require(std::ranges::all_of(values, [allowed](int v) { return std::ranges::count(allowed, v) > 0; }),
            "a value is never recorded");
}

// With 300 frames, posi and roti must hold 900 numbers each, and a list of 4 clips may carry
// stamps up to 304.
void check(const DataRepFrames& f, int frames, const ReplayNames& names) {
    require(f.posi.size() == std::size_t(frames) * 3 && f.roti.size() == f.posi.size(), "the frames are not a window");
    require(f.camtype == 1 || f.camtype == 2, "the camera type is unknown");
    require(f.camh >= -100 && f.camh <= 100 && f.camv >= 0 && f.camv <= 100, "a slider is outside");

    requireEqualLengths(f.f_sca, f.sca);
    requireEqualLengths(f.f_mot, f.t_mot, f.mot);
    requireEqualLengths(f.f_spa, f.spa);
    requireEqualLengths(f.f_arm, f.arm);
    requireEqualLengths(f.f_rgd, f.rgd);
    requireEqualLengths(f.f_tri, f.tri);
    requireEqualLengths(f.f_smo, f.smo);

    for (const auto* state : {&f.f_sca, &f.f_spa, &f.f_arm, &f.f_rgd}) requireStamps(*state, std::size_t(frames), true);
    // Entering playback starts each clip a frame after the one before, so clips raised together in the last frame go
    // past it, one frame each.
    requireStamps(f.f_mot, std::size_t(frames) + f.f_mot.size(), true);
    requireStamps(f.f_tri, std::size_t(frames), false);
    requireStamps(f.f_smo, std::size_t(frames), false);

    requireValues(f.sca, {1, -1});
    requireValues(f.spa, {-1, 0});
    requireValues(f.arm, {0, 1, 2, 3, 4});
    requireValues(f.rgd, {0, 1});
    requireValues(f.smo, {1, 2});
    // The unit is a hundredth of a second, so a fade may last up to 10 s.
    require(std::ranges::all_of(f.t_mot, [](int t) { return t >= 0 && t <= 1000; }), "a fade is out of bounds");
    // Both functions have to be set: calling an empty std::function throws std::bad_function_call,
    // which ReadReplayJson does not catch.
    require(std::ranges::all_of(f.tri, names.isTrick), "a trick is unknown");
    require(std::ranges::all_of(f.mot, names.isClip), "a clip is unknown");
}

ReplayDataForJson parse(std::string_view text, int frames, const ReplayNames& names) {
    constexpr int kDeepest = 16;
    // Measured before parsing, so an overlong text is turned away without being read.
    require(text.size() <= kLargestReplayText, "it is too long");
    // The parser calls this function as it goes, so text nested too deeply ends the reading at
    // that point and not after the whole tree is built.
    const auto root = nlohmann::json::parse(
        text, [](int depth, auto, auto&) { return depth <= kDeepest ? true : throw NotAReplay{"it is too deep"}; });
    require(root.is_object() && root.contains("frames") && root.contains("park"), "it has no frames or no park");
    const nlohmann::json& frameObject = root.at("frames");
    require(frameObject.is_object(), "the frames are not a record");

    ReplayDataForJson replay;
    // The type of each member picks the readMember overload. Keys in the text that no member asks
    // for are ignored.
    forEachMember(replay.frames, [&frameObject](const char* key, auto& value) { readMember(frameObject, key, value); });
    check(replay.frames, frames, names);

    // ReadParkJson takes text, so the park is written out again and goes through that reader's own
    // checks.
    std::optional<JibListForJson> park = ReadParkJson(root.at("park").dump());
    require(park.has_value(), "the park is not one");
    replay.park = std::move(*park);
    return replay;
}

}  // namespace

std::string WriteReplayJson(const ReplayDataForJson& replay) {
    Json frames = Json::object();
    forEachMember(replay.frames, [&frames](const char* key, const auto& value) { frames[key] = value; });
    Json root = Json::object();
    root["frames"] = std::move(frames);
    // The park's text is parsed so that it nests as JSON and is not quoted as one string. The
    // ordered type keeps its members in the order they were written.
    root["park"] = Json::parse(WriteParkJson(replay.park));
    return root.dump();
}

// Exceptions of other types, such as std::bad_alloc, pass through to the caller.
std::optional<ReplayDataForJson> ReadReplayJson(std::string_view text, int frames, const ReplayNames& names) {
    try {
        return parse(text, frames, names);
    } catch (const NotAReplay& refused) {
        Log::Warning("a replay is refused: {}", refused.why);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("a replay is refused: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace velmora
