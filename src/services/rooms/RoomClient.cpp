/*
 * Runs the client's side of the room service over one ENet connection. Requests are checked
 * against the current state, encoded, and sent as the pacing allows; poll() handles what arrives
 * and raises the signals. The state goes from Idle through Connecting to Lobby, then Joining,
 * Joined and Leaving, and each handler ignores messages that don't fit it. The client's own
 * changes to objects and properties are applied locally before the server hears of them. Nothing
 * is received, and no waiting message leaves, unless Poll runs regularly.
 */
#include "services/rooms/RoomClient.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>

#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "services/rooms/Enet.h"
#include "services/rooms/Wire.h"

namespace velmora::rooms {
namespace {

using Clock = std::chrono::steady_clock;
using namespace wire;

// Actor 3 gives out the ids 3000 to 3999, so clients can number new objects without asking the
// server and never collide.
constexpr int kActorSpan = 1000;  // view ids of one actor
// The client keeps under the server's message rate by itself, a little below it and with a smaller burst, so that
// packets bunched on the way still find the server's allowance.
constexpr double kPacedRate = 0.9 * Limits::kMessagesPerSecond;
constexpr double kPacedBurst = Limits::kMessagesPerSecond;
constexpr std::size_t kMostWaiting = 4096;  // control messages; a game that outruns the rate for long loses the rest
const auto kStreamInterval =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / RoomClient::kStreamRate));

}  // namespace

// Holds the connection and this client's copy of the room. The overloads of take() that have a
// parameter handle one kind of server message each; the one without spends a send token.
struct RoomClient::Impl {
    RoomClient& self;
    HostPtr host;
    ENetPeer* peer = nullptr;
    ClientState state = ClientState::Idle;
    std::string gameVersion;
    std::string playerName;
    bool creating = false;  // what the Joining state waits for

    std::vector<RoomInfo> roomList;
    std::string roomName;
    int actor = 0;
    int master = 0;
    std::vector<Player> players;
    Properties properties;
    std::map<int, NetObject> objects;
    int nextViewId = 0;

    std::map<int, Values> streams;  // the state that the next stream send carries, by view id
    Clock::time_point streamed;
    // Connect and Disconnect put their signals here instead of emitting them, so that no listener
    // runs inside the caller's own call.
    std::vector<std::function<void()>> owed;  // signals for the next poll

    // What may be sent now: tokens that refill at the paced rate. Control messages that find none wait, in order; a
    // stream that finds none is skipped, since a newer state follows.
    double tokens = kPacedBurst;
    Clock::time_point refilled = Clock::now();
    std::deque<Bytes> waiting;

    explicit Impl(RoomClient& client) : self(client) {}

    // ---- The connection ----

    void reset() {
        // The peer lives in the host's memory, so it has to be let go before the host is
        // destroyed. `owed` is left alone here; Disconnect clears it by itself.
        if (peer) enet_peer_reset(peer);
        peer = nullptr;
        host.reset();
        state = ClientState::Idle;
        roomList.clear();
        clearRoom();
        waiting.clear();
        tokens = kPacedBurst;
    }

    void clearRoom() {
        roomName.clear();
        actor = master = nextViewId = 0;
        players.clear();
        properties.clear();
        objects.clear();
        streams.clear();
    }

    // Lets the connection go because of `code`, and tells whoever listens.
    void end(Failure failure) {
        // Has to be read before reset() puts the state back to Idle, as it decides which signal is
        // raised. The signal comes last because a listener may start a new connection or destroy
        // the client.
        const bool connecting = state == ClientState::Connecting;
        if (peer) enet_peer_disconnect_now(peer, static_cast<enet_uint32>(Farewell::Bye));
        reset();
        Log::Info("Rooms: {}", failure.message);
        (connecting ? self.connectionFailed : self.disconnected).Emit(failure);
    }

    // Does nothing without a peer, so callers needn't check for one.
    void send(const ClientMessage& message) {
        if (!peer) return;
        const Bytes bytes = Encode(message);
        // A message that the server would not read would cost us the connection, so it stays here.
        if (!DecodeClient(bytes)) {
            Log::Warning("Rooms: a message beyond the limits was not sent");
            return;
        }
        // A stream never overtakes waiting control messages: while any are queued it is dropped,
        // even if a token is free.
        if (std::holds_alternative<wire::Stream>(message)) {
            if (waiting.empty() && take()) Send(peer, kStreams, MakePacket(bytes, kStreams));
        } else if (waiting.empty() && take()) {
            Send(peer, kControl, MakePacket(bytes, kControl));
        } else if (waiting.size() < kMostWaiting) {
            // Once one control message waits, later ones line up behind it, so the server gets
            // them in the order they were made.
            waiting.push_back(bytes);
        } else {
            Log::Warning("Rooms: more messages than may be sent; one was dropped");
        }
    }

    // A token bucket. Tokens grow with the time since the last call, at nine tenths of the
    // server's rate, up to kPacedBurst, so an empty bucket takes about 1.1 s to fill. A failed
    // call still keeps the fraction earned so far.
    bool take() {
        const Clock::time_point now = Clock::now();
        tokens = std::min(kPacedBurst, tokens + std::chrono::duration<double>(now - refilled).count() * kPacedRate);
        refilled = now;
        if (tokens < 1) return false;
        tokens -= 1;
        return true;
    }

    void sendWaiting() {
        // take() is tested last, so that no token is spent when nothing waits. What finds no token
        // stays in front for the next poll.
        for (; peer && !waiting.empty() && take(); waiting.pop_front())
            Send(peer, kControl, MakePacket(waiting.front(), kControl));
    }

    // ---- What arrives ----

    // A listener may destroy the client, so each step looks first whether it is still there.
    void poll() {
        const Lifetime life = self.GetLifetime();
        // The list is emptied before its signals run, so one that a listener adds, say by calling
        // Connect again, waits for the next poll.
        for (auto& emit : std::exchange(owed, {})) {
            emit();
            if (!life.IsAlive()) return;
        }
        ENetEvent event;
        // The host is tested each time round because a handler, or a listener calling Disconnect,
        // may have let it go. The zero timeout keeps the frame from waiting.
        while (life.IsAlive() && host && enet_host_service(host.get(), &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    // Connect tuned the peer too, but the throttle can be set only now that the
                    // peer is connected.
                    TunePeer(event.peer);
                    send(Hello{gameVersion});
                    break;
                case ENET_EVENT_TYPE_DISCONNECT: lost(static_cast<Farewell>(event.data)); break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    // Decoding reads straight from the packet's memory, so the packet is destroyed
                    // only afterwards.
                    auto message = DecodeServer(BytesOf(event.packet));
                    enet_packet_destroy(event.packet);
                    if (!message) {
                        end({Failure::Code::Lost, "the server sent a message that does not read"});
                        break;
                    }
                    std::visit([this](auto& m) { take(m); }, *message);
                    break;
                }
                case ENET_EVENT_TYPE_NONE: break;
            }
        }
        if (!life.IsAlive() || !host) return;
        sendWaiting();
        sendStreams();
        // Without this, the packets just queued would stay here until the next poll services the
        // host.
        enet_host_flush(host.get());
    }

    void lost(Farewell farewell) {
        // With no peer, end() sends no farewell to a connection that is already gone.
        peer = nullptr;  // ENet has let it go already
        if (state == ClientState::Connecting) {
            const bool refused = farewell == Farewell::WrongVersion;
            end({refused ? Failure::Code::Refused : Failure::Code::Unreachable,
                 refused ? "the server runs another game version" : "no answer from the server"});
        } else if (farewell == Farewell::Offended) {
            end({Failure::Code::Offended, "the server dropped us for breaking a limit"});
        } else {
            end({Failure::Code::Lost, "the connection to the server was lost"});
        }
    }

    void take(const Welcome&) {
        // A lasting ENet connection isn't enough: the client counts as connecting until the server
        // has answered its Hello.
        if (state != ClientState::Connecting) return;
        state = ClientState::Lobby;
        self.joinedLobby.Emit();
    }

    void take(const wire::RoomList& list) {
        if (state != ClientState::Lobby) return;
        roomList = list.rooms;
        self.roomListUpdated.Emit(roomList);
    }

    void take(const Entered& entered) {
        if (state != ClientState::Joining) return;
        state = ClientState::Joined;
        roomList.clear();
        roomName = entered.room;
        actor = entered.actor;
        master = entered.master;
        players = entered.players;
        properties = entered.properties;
        nextViewId = actor * kActorSpan;
        // The whole room is in place before the first signal, so a listener to joinedRoom can look
        // up every object in it.
        for (const NetObject& object : entered.objects) objects.emplace(object.viewId, object);
        self.joinedRoom.Emit();
        for (const NetObject& object : entered.objects) self.objectCreated.Emit(object);
    }

    void take(const RequestFailed& failed) {
        if (state != ClientState::Joining) return;
        // Back in the lobby before the signal, so that a listener may ask for another room at
        // once.
        state = ClientState::Lobby;
        (failed.creating ? self.createRoomFailed : self.joinRoomFailed).Emit(Failure{failed.code, failed.message});
    }

    // Until this arrives the client can't enter another room, and messages of the old room still
    // on their way are ignored. No signal is raised.
    void take(const LeftRoom&) {
        if (state == ClientState::Leaving) state = ClientState::Lobby;
    }

    void take(const PlayerEntered& entered) {
        if (state != ClientState::Joined) return;
        players.push_back(entered.player);
        self.playerEntered.Emit(entered.player);
    }

    void take(const PlayerLeft& left) {
        if (state != ClientState::Joined) return;
        const auto found = std::find_if(players.begin(), players.end(), [&](auto& p) { return p.actor == left.actor; });
        if (found == players.end()) return;
        // Copied because erasing invalidates `found`, and the signal needs the player afterwards.
        // The leaver's objects stay in `objects`; drives() gives them to the master.
        const Player player = *found;
        players.erase(found);
        self.playerLeft.Emit(player);
    }

    void take(const MasterSwitched& switched) {
        if (state != ClientState::Joined) return;
        master = switched.actor;
        self.masterSwitched.Emit(master);
    }

    void take(const PropertiesChanged& changed) {
        if (state != ClientState::Joined) return;
        for (const auto& [key, value] : changed.changed) properties.insert_or_assign(key, value);
        self.propertiesChanged.Emit(changed.changed);
    }

    void take(const ObjectCreated& created) {
        if (state != ClientState::Joined) return;
        // An object that is known already raises no signal, such as one that Instantiate recorded
        // here itself.
        if (objects.emplace(created.object.viewId, created.object).second) self.objectCreated.Emit(created.object);
    }

    void take(const ObjectDestroyed& destroyed) {
        // An object that Destroy has removed here is no longer found, so its removal isn't
        // signalled a second time.
        if (state != ClientState::Joined || objects.erase(destroyed.viewId) == 0) return;
        streams.erase(destroyed.viewId);
        self.objectDestroyed.Emit(destroyed.viewId);
    }

    void take(const Called& call) {
        if (state == ClientState::Joined && objects.contains(call.viewId)) {
            self.called.Emit(call.viewId, call.sender, call.method, call.args);
        }
    }

    void take(const Streamed& stream) {
        if (state != ClientState::Joined) return;
        for (const StreamState& s : stream.states) {
            if (objects.contains(s.viewId)) self.streamed.Emit(s.viewId, s.state);
        }
    }

    // ---- Streams ----

    bool drives(int viewId) const {
        const auto found = objects.find(viewId);
        if (state != ClientState::Joined || found == objects.end()) return false;
        // Owner 0 marks a room object, which the master drives. The master also drives objects
        // whose owner has left: with actor 1 as master, an object of actor 2 is actor 2's while
        // that player is in the room, and actor 1's afterwards.
        const int owner = found->second.owner;
        if (owner == actor) return true;
        const bool ownerHere = std::any_of(players.begin(), players.end(), [&](auto& p) { return p.actor == owner; });
        return actor == master && (owner == 0 || !ownerHere);
    }

    // Every state set since the last send, in as few messages as the limits allow: a master may drive more than its
    // own and the room's objects when leavers' objects are kept.
    void sendStreams() {
        const auto now = Clock::now();
        if (streams.empty() || now - streamed < kStreamInterval) return;
        streamed = now;
        wire::Stream message;
        std::size_t size = 3;
        for (auto& [viewId, state] : streams) {
            // Checked again, since the object may have gone to another driver after its state was
            // set.
            if (!drives(viewId)) continue;
            StreamState s{viewId, std::move(state)};
            // Encodes the state alone to learn its size. The 3 bytes taken off are those that
            // `size` starts with, so they count once per message and not once per state.
            const std::size_t bytes = Encode(ClientMessage(wire::Stream{{s}})).size() - 3;
            const bool full = size + bytes > Limits::kPacket || message.states.size() == kStatesPerStream;
            // The second test prevents an empty message when a single state is over the limit by
            // itself; that state then gets a message of its own.
            if (full && !message.states.empty()) {
                send(message);
                message.states.clear();
                size = 3;
            }
            size += bytes;
            message.states.push_back(std::move(s));
        }
        // States are not kept for a retry, even if send() had no token for them. The next call to
        // Stream brings a newer one.
        streams.clear();
        if (!message.states.empty()) send(message);
    }
};

RoomClient::RoomClient() : impl_(std::make_unique<Impl>(*this)) {
    if (!Launch::IsRunningHere()) return;
    // In a launch with a frame loop, Poll runs by itself each frame. Otherwise nothing here calls
    // it.
    if (FrameLoop* loop = Launch::Current().Find<FrameLoop>()) loop->poll.Add(this, &RoomClient::Poll);
}

RoomClient::~RoomClient() {
    // Tells the server at once instead of leaving it to wait for the timeout. No signal is raised.
    if (impl_->peer) enet_peer_disconnect_now(impl_->peer, static_cast<enet_uint32>(Farewell::Bye));
}

void RoomClient::Connect(const std::string& address, const std::string& gameVersion) {
    Impl& i = *impl_;
    if (i.state != ClientState::Idle) return;
    StartEnet();
    i.state = ClientState::Connecting;
    i.gameVersion = gameVersion;
    ENetAddress server{};
    i.host.reset(enet_host_create(nullptr, 1, kChannels, 0, 0));
    if (i.host && ParseAddress(address, server)) i.peer = enet_host_connect(i.host.get(), &server, kChannels, 0);
    // Covers a host that could not be created, an address that doesn't read or resolve, and a
    // connection that ENet would not begin.
    if (!i.peer) {
        i.reset();
        i.owed.push_back([this] { connectionFailed.Emit(Failure{Failure::Code::Unreachable, "no such address"}); });
        return;
    }
    i.host->maximumPacketSize = kServerPacket;
    TunePeer(i.peer);
}

void RoomClient::Disconnect() {
    Impl& i = *impl_;
    if (i.state == ClientState::Idle) return;
    if (i.peer) enet_peer_disconnect_now(i.peer, static_cast<enet_uint32>(Farewell::Bye));
    i.reset();
    // Drops signals of an earlier attempt that were never delivered, so that the next poll reports
    // only this disconnect.
    i.owed.clear();
    i.owed.push_back([this] { disconnected.Emit(Failure{Failure::Code::Asked, "disconnected"}); });
}

ClientState RoomClient::State() const {
    return impl_->state;
}

void RoomClient::SetPlayerName(std::string name) {
    impl_->playerName = std::move(name);
}

const std::string& RoomClient::PlayerName() const {
    return impl_->playerName;
}

const std::vector<RoomInfo>& RoomClient::RoomList() const {
    return impl_->roomList;
}

void RoomClient::CreateRoom(const std::string& name, RoomOptions options) {
    Impl& i = *impl_;
    if (i.state != ClientState::Lobby) return;
    i.state = ClientState::Joining;
    i.creating = true;
    // A size of 0 or less becomes 1, and one above the limit becomes kLargestRoom.
    const int size = std::clamp(options.maxPlayers, 1, Limits::kLargestRoom);
    i.send(wire::CreateRoom{name, i.playerName, size, options.isVisible, options.isOpen});
}

void RoomClient::JoinRoom(const std::string& name) {
    Impl& i = *impl_;
    if (i.state != ClientState::Lobby) return;
    i.state = ClientState::Joining;
    i.creating = false;
    i.send(wire::JoinRoom{name, i.playerName});
}

void RoomClient::LeaveRoom() {
    Impl& i = *impl_;
    if (i.state != ClientState::Joined) return;
    i.state = ClientState::Leaving;
    // The room is gone for the game at once. Messages still waiting are kept and go out ahead of
    // the LeaveRoom.
    i.clearRoom();
    i.send(wire::LeaveRoom());
}

const std::string& RoomClient::RoomName() const {
    return impl_->roomName;
}

int RoomClient::LocalActor() const {
    return impl_->actor;
}

int RoomClient::MasterActor() const {
    return impl_->master;
}

const std::vector<Player>& RoomClient::Players() const {
    return impl_->players;
}

void RoomClient::SetRoomOpen(bool isOpen) {
    if (IsMaster()) impl_->send(SetOpen{isOpen});
}

void RoomClient::SetRoomProperties(const Properties& changed) {
    Impl& i = *impl_;
    if (!IsMaster()) return;
    // Merged in a copy first, so that a refusal changes nothing. A key that exists already takes
    // no extra place under the limit. Just the changed ones are sent, and no signal is raised
    // here.
    Properties merged = i.properties;
    for (const auto& [key, value] : changed) merged.insert_or_assign(key, value);
    if (merged.size() > Limits::kProperties) {
        Log::Warning("Rooms: a room has at most {} properties", Limits::kProperties);
        return;
    }
    i.properties = std::move(merged);
    i.send(SetProperties{changed});
}

void RoomClient::SetRemoveObjectsOfLeavers(bool remove) {
    if (IsMaster()) impl_->send(SetRemoveObjects{remove});
}

const Properties& RoomClient::RoomProperties() const {
    return impl_->properties;
}

// Returns the new view id, or 0 when the client isn't in a room, isn't the master for a room
// object, or has reached a limit. The object is recorded at once, without objectCreated being
// raised.
int RoomClient::Instantiate(const std::string& prefab, Vec3 position, Quat rotation, bool isRoomObject) {
    Impl& i = *impl_;
    if (!IsInRoom() || (isRoomObject && !IsMaster())) return 0;
    const int owner = isRoomObject ? 0 : i.actor;
    const auto owned = std::count_if(i.objects.begin(), i.objects.end(),
                                     [&](const auto& entry) { return entry.second.owner == owner; });
    if (owned >= (isRoomObject ? Limits::kRoomObjects : Limits::kObjectsPerActor)) return 0;
    // For actor 3 the last id is 3999. Room objects use up their creator's ids too, and the ids of
    // destroyed objects are not given out again during the stay.
    if (i.nextViewId >= (i.actor + 1) * kActorSpan) return 0;
    const NetObject object{i.nextViewId++, owner, prefab, position, rotation};
    i.objects.emplace(object.viewId, object);
    i.send(wire::Instantiate{object});
    return object.viewId;
}

void RoomClient::Destroy(int viewId) {
    Impl& i = *impl_;
    if (!IsMine(viewId)) return;
    i.objects.erase(viewId);
    // A state still waiting for the next stream send would otherwise outlive its object.
    i.streams.erase(viewId);
    i.send(wire::Destroy{viewId});
}

const std::map<int, NetObject>& RoomClient::Objects() const {
    return impl_->objects;
}

bool RoomClient::IsMine(int viewId) const {
    return impl_->drives(viewId);
}

void RoomClient::Call(int viewId, const std::string& method, Values args) {
    Impl& i = *impl_;
    if (!IsInRoom() || !i.objects.contains(viewId)) return;
    i.send(wire::Call{viewId, IsMine(viewId), method, std::move(args)});
}

void RoomClient::Stream(int viewId, Values state) {
    // Only the latest state per object is kept: of three set between two sends, the third is sent.
    if (IsMine(viewId)) impl_->streams.insert_or_assign(viewId, std::move(state));
}

void RoomClient::Poll() {
    impl_->poll();
}

}  // namespace velmora::rooms
