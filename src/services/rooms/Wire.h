// The room service's messages and their binary form, both ways (docs/rooms.md writes it down).
//
// A message is a type byte and its fields, little-endian. Decoding reads one message whole: a read past the end, a byte
// left over, a count or text beyond the Limits, an unknown tag or a float that is not finite rejects all of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "services/rooms/RoomClient.h"

namespace velmora::rooms::wire {

// ENet channels.
constexpr std::uint8_t kControl = 0;  // reliable and ordered: everything but streams
constexpr std::uint8_t kStreams = 1;  // unreliable; ENet drops one older than the last delivered
constexpr std::size_t kChannels = 2;

// Why the server let a peer go, in the data of its disconnect.
enum class Farewell : std::uint32_t { Bye = 0, WrongVersion = 1, Offended = 2 };

// What the server sends at most, so that a client can bound its reads too.
constexpr std::size_t kListedRooms = 200;
constexpr std::size_t kStatesPerStream = Limits::kObjectsPerActor + Limits::kRoomObjects;  // a player's and the room's
constexpr std::size_t kObjectsInRoom = Limits::kLargestRoom * Limits::kObjectsPerActor + Limits::kRoomObjects;
constexpr std::size_t kServerPacket = 256 * 1024;  // bytes: the largest room list or room entry, with room to spare

using Bytes = std::vector<std::uint8_t>;

// ---- Client to server ----

struct Hello {
    std::string gameVersion;
};
struct CreateRoom {
    std::string room;
    std::string player;
    std::int32_t maxPlayers = 0;
    bool isVisible = true;
    bool isOpen = true;
};
struct JoinRoom {
    std::string room;
    std::string player;
};
struct LeaveRoom {};
struct SetOpen {
    bool isOpen = true;
};
struct SetProperties {
    Properties changed;
};
struct SetRemoveObjects {
    bool remove = true;
};
struct Instantiate {
    NetObject object;  // the owner is the server's to stamp: 0 asks for a room object, anything else the sender's own
};
struct Destroy {
    std::int32_t viewId = 0;
};
struct Call {
    std::int32_t viewId = 0;
    bool asDriver = false;  // speaks for the object, so only its driver may send it
    std::string method;
    Values args;
};
struct StreamState {
    std::int32_t viewId = 0;
    Values state;
};
// The latest state of each object that the sender drives, as one message.
struct Stream {
    std::vector<StreamState> states;
};

using ClientMessage = std::variant<Hello, CreateRoom, JoinRoom, LeaveRoom, SetOpen, SetProperties, SetRemoveObjects,
                                   Instantiate, Destroy, Call, Stream>;

// ---- Server to client ----

struct Welcome {};
struct RoomList {
    std::vector<RoomInfo> rooms;
};
struct Entered {
    std::string room;
    std::int32_t actor = 0;
    std::int32_t master = 0;
    std::vector<Player> players;
    Properties properties;
    std::vector<NetObject> objects;
};
struct RequestFailed {
    bool creating = false;  // else joining
    Failure::Code code = Failure::Code::NoSuchRoom;
    std::string message;
};
struct LeftRoom {};
struct PlayerEntered {
    Player player;
};
struct PlayerLeft {
    std::int32_t actor = 0;
};
struct MasterSwitched {
    std::int32_t actor = 0;
};
struct PropertiesChanged {
    Properties changed;
};
struct ObjectCreated {
    NetObject object;
};
struct ObjectDestroyed {
    std::int32_t viewId = 0;
};
struct Called {
    std::int32_t viewId = 0;
    std::int32_t sender = 0;
    std::string method;
    Values args;
};
struct Streamed {
    std::vector<StreamState> states;
};

using ServerMessage = std::variant<Welcome, RoomList, Entered, RequestFailed, LeftRoom, PlayerEntered, PlayerLeft,
                                   MasterSwitched, PropertiesChanged, ObjectCreated, ObjectDestroyed, Called, Streamed>;

Bytes Encode(const ClientMessage& message);
Bytes Encode(const ServerMessage& message);

// Nothing when the bytes are not exactly one valid message.
std::optional<ClientMessage> DecodeClient(std::span<const std::uint8_t> bytes);
std::optional<ServerMessage> DecodeServer(std::span<const std::uint8_t> bytes);

}  // namespace velmora::rooms::wire
