// The networked objects of a room as the scene holds them: each has a view, through which its calls and its stream
// travel, and the scene's RoomObjects makes here the objects that other clients make.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/scene/Component.h"
#include "services/rooms/RoomClient.h"

namespace velmora {

// A call's arguments come from another client: they are taken only when they are exactly of these types, in this
// order, with finite numbers and texts no longer than a room carries.
template <class... T>
std::optional<std::tuple<T...>> ReadArgs(const rooms::Values& args);

// A pose from another client: a position within 100 km of the origin and a unit rotation.
bool IsSoundPose(Vec3 position, Quat rotation);

class RoomView : public Component {
public:
    // Who may make a call: the object's driver (its owner, or for a room object the master), or the master.
    enum class From { Driver, Master };
    using Handler = std::function<void(int sender, const rooms::Values& args)>;

    int viewId = 0;
    int owner = 0;  // the owner's actor number; 0 for a room object

    // Whether this client drives the object.
    bool IsMine() const;
    // To the other players of the room.
    void Call(const std::string& method, rooms::Values args) const;
    // What a call of that name does here. A call without a handler, or from someone it doesn't accept, does nothing.
    void Bind(std::string method, From from, Handler handler);

    // The stream, written while this client drives the object and read while it follows it. A reader answers false
    // for a state that it can't take.
    std::function<rooms::Values()> writeState;
    std::function<bool(const rooms::Values&)> readState;
    // Runs once, when another client's object has been made here.
    Action onInstantiate;

    // For RoomObjects.
    void Receive(int sender, const std::string& method, const rooms::Values& args);

private:
    struct Binding {
        From from;
        Handler handler;
    };
    std::map<std::string, Binding, std::less<>> handlers_;
};

class RoomObjects : public Component {
public:
    // The prefabs that other clients may make here.
    static constexpr const char* kNetworkedPrefab = "SkaterPeer";

    // Makes an object of this client's (or of the room's, on the master) here and on the others' clients, with its
    // view. Null when the room refuses one.
    Object* Instantiate(const std::string& prefab, Vec3 position, Quat rotation, bool isRoomObject = false);
    RoomView* Find(int viewId) const;
    // Out of the room: the others' copies go, and this client's objects are no longer networked.
    void DropAll();

private:
    void onCreate() override;
    void onFrame() override;

    void made(const rooms::NetObject& object);
    void gone(int viewId);
    void called(int viewId, int sender, const std::string& method, const rooms::Values& args);
    void streamed(int viewId, const rooms::Values& state);
    RoomView& addView(Object& object, const rooms::NetObject& made);

    std::map<int, Handle<RoomView>> views_;
    float sinceStream_ = 0;
};

namespace detail {

template <class T>
bool isSound(const rooms::Value& value) {
    if (!std::holds_alternative<T>(value)) return false;
    const T& held = std::get<T>(value);
    if constexpr (std::is_same_v<T, float>) return std::isfinite(held);
    if constexpr (std::is_same_v<T, Vec3> || std::is_same_v<T, Quat>) return IsFinite(held);
    if constexpr (std::is_same_v<T, std::string>) return held.size() <= rooms::Limits::kText;
    return true;
}

template <class... T, std::size_t... I>
std::optional<std::tuple<T...>> readArgs(const rooms::Values& args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(T) || !(isSound<T>(args[I]) && ...)) return std::nullopt;
    return std::tuple<T...>(std::get<T>(args[I])...);
}

}  // namespace detail

template <class... T>
std::optional<std::tuple<T...>> ReadArgs(const rooms::Values& args) {
    return detail::readArgs<T...>(args, std::index_sequence_for<T...>{});
}

}  // namespace velmora
