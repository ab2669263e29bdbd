// The client of the room service: players meet in named rooms of a few people each, where every player's networked
// objects exist on every client.
//
// A client connects to a server (`velmora-rooms`, or the one that RoomServer runs in this process) with a game version;
// only clients of the same version meet. In the lobby it is sent the list of visible rooms; it creates a room (which
// also joins it) or joins one by name, and leaves it back to the lobby, which sends a fresh list. In a room each player
// has an actor number, which the room gives in the order of joining and never gives again; the earliest player is the
// master, and when the master leaves the next earliest becomes it. Only the master writes the room's properties, opens
// and closes it, and makes room objects.
//
// A networked object has a view id, chosen by the client that makes it within its actor's range (actor x 1000 up to
// 999 more), so later joiners' objects have greater ids. A player's objects are owned by that player; room objects are
// owned by the room and driven by its master. When a player leaves, their objects are removed unless the master has
// switched that off; room objects stay. A late joiner is sent every object that exists.
//
// Calls on an object go to the other players of the room, reliably and in order, and are not kept for later joiners.
// A stream is an object's latest state, sent unreliably at the stream rate by whoever drives the object; a stale one is
// dropped. The server stamps every message with its sender and refuses what the sender may not do, and drops a client
// that sends more than its rate allows; this client keeps under that rate by itself, so calls made in a burst wait
// their turn, in order.
//
// Everything here runs on the main thread: the frame loop's poll services the connection and emits the signals.
// Nothing blocks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace velmora::rooms {

// One argument of a call, one element of a stream, or one room property.
using Value = std::variant<bool, std::int32_t, float, std::string, Vec3, Quat>;
using Values = std::vector<Value>;
using Properties = std::map<std::string, Value, std::less<>>;

// What a client may send, and so what the server takes, at most.
struct Limits {
    static constexpr std::size_t kPacket = 16384;       // bytes of one message
    static constexpr std::size_t kText = 512;           // bytes of one text: a name, a method, an argument
    static constexpr std::size_t kPropertyText = 8192;  // bytes of a room property's text, such as a roster
    static constexpr std::size_t kValues = 16;          // arguments of a call, elements of a stream
    static constexpr std::size_t kProperties = 16;      // keys of a room
    static constexpr int kObjectsPerActor = 32;         // networked objects that a player owns at once
    static constexpr int kRoomObjects = 32;             // objects that a room owns
    static constexpr int kMessagesPerSecond = 200;      // over a second, with as many again in a burst
    static constexpr int kLargestRoom = 16;             // players
};

enum class ClientState {
    Idle,        // made, or disconnected
    Connecting,  // to the server, until it has taken the game version
    Lobby,       // connected, in no room
    Joining,     // asked to create or join a room
    Joined,      // in a room
    Leaving,     // asked to leave the room, until it is back in the lobby
};

struct RoomInfo {
    std::string name;
    int players = 0;
    int maxPlayers = 0;
    bool isOpen = true;
};

struct RoomOptions {
    int maxPlayers = 5;
    bool isVisible = true;  // listed in the lobby
    bool isOpen = true;     // takes joins
};

struct Player {
    int actor = 0;
    std::string name;
};

struct NetObject {
    int viewId = 0;
    int owner = 0;  // the owning player's actor number; 0 for a room object
    std::string prefab;
    Vec3 position;
    Quat rotation = kNoRotation;

    bool IsRoomObject() const { return owner == 0; }
};

// Why a request or the connection failed, in a few words for the log.
struct Failure {
    enum class Code {
        Unreachable,  // no answer from the server
        Refused,      // another game version, or a full server
        Lost,         // the connection was cut, or timed out
        NoSuchRoom,
        RoomFull,
        RoomClosed,
        NameTaken,
        Offended,  // the server dropped us for breaking a limit
        Asked,     // Disconnect() was called
    };
    Code code = Code::Lost;
    std::string message;
};

class RoomClient : public Tracked {
public:
    static constexpr float kStreamRate = 15;  // stream sends a second

    RoomClient();
    ~RoomClient();  // disconnects at once, emitting nothing

    // ---- The connection ----

    // To "host:port". From Idle only; any other state changes nothing. Ends in joinedLobby or connectionFailed.
    void Connect(const std::string& address, const std::string& gameVersion);
    // From any state; emits disconnected (with Failure::Code::Asked) when there was a connection or one was being made.
    void Disconnect();
    ClientState State() const;
    bool IsInRoom() const { return State() == ClientState::Joined; }
    bool IsIdle() const { return State() == ClientState::Idle; }

    void SetPlayerName(std::string name);
    const std::string& PlayerName() const;

    // ---- The lobby ----

    // The last list received; empty outside the lobby.
    const std::vector<RoomInfo>& RoomList() const;
    // From Lobby. Ends in joinedRoom, or createRoomFailed / joinRoomFailed.
    void CreateRoom(const std::string& name, RoomOptions options);
    void JoinRoom(const std::string& name);

    // ---- The room ----

    // From Joined, back to the lobby (which then sends a fresh list). Its objects are gone from this client at once.
    void LeaveRoom();
    const std::string& RoomName() const;
    int LocalActor() const;  // 0 outside a room
    int MasterActor() const;
    bool IsMaster() const { return IsInRoom() && LocalActor() == MasterActor(); }
    // In the order of joining; the local player too.
    const std::vector<Player>& Players() const;

    // The master's alone; others' calls are refused by the server and do nothing here either.
    void SetRoomOpen(bool isOpen);
    void SetRoomProperties(const Properties& changed);  // merged into the room's
    // Whether a leaving player's objects are removed with them (the default) or stay in the room.
    void SetRemoveObjectsOfLeavers(bool remove);
    const Properties& RoomProperties() const;

    // ---- Networked objects ----

    // Makes the object here and on the others' clients, and answers its view id; 0 when not in a room, when the
    // actor's range is used up, or (for a room object) when this client is not the master. A room object is the
    // master's to drive.
    int Instantiate(const std::string& prefab, Vec3 position, Quat rotation, bool isRoomObject = false);
    // The owner's, or for a room object the master's.
    void Destroy(int viewId);
    const std::map<int, NetObject>& Objects() const;
    // Whether this client drives that object: it owns it, or it is a room object and this client is the master.
    bool IsMine(int viewId) const;

    // To the others in the room, after every earlier call.
    void Call(int viewId, const std::string& method, Values args);
    // The state that the next stream send carries for an object that this client drives.
    void Stream(int viewId, Values state);

    // ---- What happens, emitted in the frame loop's poll ----

    Signal<> joinedLobby;
    Signal<const std::vector<RoomInfo>&> roomListUpdated;
    Signal<> joinedRoom;
    Signal<const Failure&> connectionFailed, disconnected, createRoomFailed, joinRoomFailed;
    Signal<const Player&> playerEntered;
    Signal<const Player&> playerLeft;
    Signal<int> masterSwitched;  // the new master's actor number
    Signal<const Properties&> propertiesChanged;
    // Also for each object that a joiner finds in the room, after joinedRoom.
    Signal<const NetObject&> objectCreated;
    Signal<int> objectDestroyed;
    // view id, sender's actor number, method, arguments
    Signal<int, int, const std::string&, const Values&> called;
    // view id, the state
    Signal<int, const Values&> streamed;

    // Services the connection now. The frame loop's poll calls it; a test may too.
    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora::rooms
