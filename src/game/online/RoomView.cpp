/*
 * Ties the room client's network objects to objects in the scene. RoomObjects listens to the
 * client's events, keeps a map from view id to RoomView, and hands each incoming call or stream
 * state to the view it names. The view then checks who sent a call before its handler runs. In the
 * other direction, onFrame streams the state of the objects that this client drives.
 */
#include "game/online/RoomView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/online/GameRooms.h"

namespace velmora {

bool IsSoundPose(Vec3 position, Quat rotation) {
    // m: beyond every park, and near enough that the way between two poses stays finite
    constexpr float kFarthest = 100000;
    // A rotation of length 0.995 passes, one of 1.02 does not.
    constexpr float kUnitSlack = 0.01f;
    return IsFinite(position) && glm::all(glm::lessThanEqual(glm::abs(position), Vec3(kFarthest))) &&
           IsFinite(rotation) && std::abs(glm::length(rotation) - 1) <= kUnitSlack;
}

// ---- The view ----

bool RoomView::IsMine() const {
    return GameRooms().IsMine(viewId);
}

void RoomView::Call(const std::string& method, rooms::Values args) const {
    // An id of 0 means that the object has no place in a room, so the call is dropped.
    if (viewId != 0) GameRooms().Call(viewId, method, std::move(args));
}

void RoomView::Bind(std::string method, From from, Handler handler) {
    // Binding the same name again replaces the earlier handler.
    handlers_[std::move(method)] = {from, std::move(handler)};
}

void RoomView::Receive(int sender, const std::string& method, const rooms::Values& args) {
    const auto found = handlers_.find(method);
    if (found == handlers_.end()) return Log::Warning("no call {} on view {}", method, viewId);
    const rooms::RoomClient& client = GameRooms();
    // Worked out anew for each call, as the master can change. With owner 3 and master 1, a Driver
    // call is taken from 3 and a Master call from 1; with owner 0, both come from 1.
    const int driver = owner == 0 ? client.MasterActor() : owner;
    const int allowed = found->second.from == From::Master ? client.MasterActor() : driver;
    if (sender != allowed)
        return Log::Warning("{} on view {} from player {}, who may not make it", method, viewId, sender);
    found->second.handler(sender, args);
}

// ---- The objects ----

void RoomObjects::onCreate() {
    rooms::RoomClient& client = GameRooms();
    client.objectCreated.Add(this, &RoomObjects::made);
    client.objectDestroyed.Add(this, &RoomObjects::gone);
    client.called.Add(this, &RoomObjects::called);
    client.streamed.Add(this, &RoomObjects::streamed);
}

Object* RoomObjects::Instantiate(const std::string& prefab, Vec3 position, Quat rotation, bool isRoomObject) {
    rooms::RoomClient& client = GameRooms();
    // The room is asked first, because its answer supplies the view id. If the scene then can't
    // make the prefab, the room's object is destroyed again, so the others keep no object that is
    // absent here.
    const int viewId = client.Instantiate(prefab, position, rotation, isRoomObject);
    if (viewId == 0) return nullptr;
    Object* made = Owner().GetScene().Instantiate(prefab);
    if (!made) {
        client.Destroy(viewId);
        return nullptr;
    }
    Object& object = *made;
    object.SetPosition(position);
    object.SetRotation(rotation);
    addView(object, client.Objects().at(viewId));
    return &object;
}

RoomView* RoomObjects::Find(int viewId) const {
    const auto found = views_.find(viewId);
    return found == views_.end() ? nullptr : found->second.Get();
}

RoomView& RoomObjects::addView(Object& object, const rooms::NetObject& made) {
    RoomView& view = object.Require<RoomView>();
    view.viewId = made.viewId;
    view.owner = made.owner;
    object.name += std::to_string(made.viewId);
    views_[made.viewId] = view;
    return view;
}

// Another client's object, or one that was in the room when this client joined.
void RoomObjects::made(const rooms::NetObject& made) {
    // An id that already has a view keeps its object, so an object is not made twice.
    if (views_.contains(made.viewId)) return;
    if (made.prefab != kNetworkedPrefab)
        return Log::Warning("view {}: no object {} is made here", made.viewId, made.prefab);
    Object& object = *Owner().GetScene().Instantiate(made.prefab);
    if (IsSoundPose(made.position, made.rotation)) {
        object.SetPosition(made.position);
        object.SetRotation(made.rotation);
    } else {
        Log::Warning("view {}: made where no pose is; its stream will place it", made.viewId);
    }
    RoomView& view = addView(object, made);
    // Runs last, when the object has its pose, its ids and its entry in the map.
    if (view.onInstantiate) view.onInstantiate();
}

void RoomObjects::DropAll() {
    // The map is emptied before the first object goes, so the loop walks a copy of its own and a
    // lookup made meanwhile finds nothing.
    for (const auto& [viewId, view] : std::exchange(views_, {})) {
        if (view) view->Owner().Destroy();
    }
}

void RoomObjects::gone(int viewId) {
    const auto found = views_.find(viewId);
    if (found == views_.end()) return;
    // The object may already have gone with its scene; its entry is erased either way.
    if (found->second) found->second->Owner().Destroy();
    views_.erase(found);
}

void RoomObjects::called(int viewId, int sender, const std::string& method, const rooms::Values& args) {
    if (RoomView* view = Find(viewId)) view->Receive(sender, method, args);
}

void RoomObjects::streamed(int viewId, const rooms::Values& state) {
    RoomView* view = Find(viewId);
    // States for objects driven here are ignored, or an echo would overwrite the local motion. A
    // view without a reader stays quiet; only a reader's refusal is logged.
    if (view && !view->IsMine() && view->readState && !view->readState(state))
        Log::Warning("view {}: a stream state that is no pose", viewId);
}

void RoomObjects::onFrame() {
    sinceStream_ += Time::Delta();
    if (sinceStream_ < 1 / rooms::RoomClient::kStreamRate) return;
    // Starts from 0 instead of carrying the excess over, so a long frame is followed by one state,
    // not a burst.
    sinceStream_ = 0;
    rooms::RoomClient& client = GameRooms();
    if (!client.IsInRoom()) return;
    // Views whose objects have gone are removed first, which lets the loop below use each handle
    // without testing it.
    std::erase_if(views_, [](const auto& entry) { return !entry.second; });
    for (const auto& [viewId, view] : views_) {
        if (view->IsMine() && view->writeState) client.Stream(viewId, view->writeState());
    }
}

}  // namespace velmora
