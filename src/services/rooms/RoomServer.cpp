/*
 * Runs one thread that services an ENet host and applies client messages to rooms held in memory.
 * A packet goes from handle to receive, which charges the sender, decodes the message and picks
 * the take overload for its type; that overload updates the Client and its Room and sends the
 * results. A peer has to say Hello before anything else is accepted, and room messages do nothing
 * outside a room. A thrown Offence drops the sender, while a request that merely lacks the right
 * or the object is ignored or answered with a failure.
 */
#include "services/rooms/RoomServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "services/rooms/Enet.h"
#include "services/rooms/Wire.h"

namespace velmora::rooms {
namespace {

using Clock = std::chrono::steady_clock;
using namespace wire;

constexpr auto kListInterval = std::chrono::milliseconds(250);  // the lobby hears of changes at most this often
constexpr enet_uint32 kWait = 5;                                // ms that the thread sleeps on an idle host
// ENet throws away a packet larger than its limit without a word, so it takes a little more than a client may send
// and the server can tell the client off.
constexpr std::size_t kReceivable = 16 * Limits::kPacket;
constexpr std::size_t kWaitingData = 1024 * 1024;  // bytes of a peer's packets held while they arrive
// Actor 3 has ids 3000 to 3999. Actors count from 1, so ids 0 to 999 belong to nobody.
constexpr int kActorSpan = 1000;                   // view ids of one actor
constexpr double kBurst = 2.0 * Limits::kMessagesPerSecond;

struct Member {
    int actor = 0;
    std::string name;
    ENetPeer* peer = nullptr;
};

// Lives in a std::map, whose elements keep their address, so a Client may point at its room until
// leave erases it.
struct Room {
    std::string name;
    int maxPlayers = 0;
    bool isVisible = true;
    bool isOpen = true;
    bool removeLeavers = true;
    // Counts up only. If a departed actor's number were given again, a newcomer would own the
    // objects that actor left behind.
    int nextActor = 1;
    std::vector<Member> members;  // in the order of joining: the first is the master
    Properties properties;
    std::map<int, NetObject> objects;

    // Needs at least one member. A new room is empty until enter adds its creator, and leave
    // erases an emptied room before it would ask for the master again.
    int master() const { return members.front().actor; }
    bool isMember(int actor) const {
        return std::any_of(members.begin(), members.end(), [&](const Member& m) { return m.actor == actor; });
    }
};

// What the server knows of one connected peer. The actor and name stay as they were after a leave,
// so they describe a member only while room is set.
struct Client {
    bool welcomed = false;
    Room* room = nullptr;
    int actor = 0;
    std::string name;
    double tokens = kBurst;
    Clock::time_point refilled = Clock::now();
};

// The sender broke a limit or sent what does not read.
struct Offence {
    // Goes to the log; the client itself gets only the Offended farewell code.
    std::string why;
};

}  // namespace

struct RoomServer::Impl {
    ServerOptions options;
    HostPtr host;
    std::unordered_map<ENetPeer*, Client> clients;
    std::map<std::string, Room, std::less<>> rooms;
    bool listChanged = false;
    Clock::time_point listSent;
    // Written by the destructor's thread while the server thread reads it, hence atomic. The
    // clients and rooms have no lock because only the server thread touches them.
    std::atomic<bool> stopping = false;
    std::thread thread;

    // Called on the server thread, so the callback runs there and holds up all rooms until it
    // returns.
    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    void run() {
        // The flag is read once a round, and an idle round waits at most kWait, so a stop is
        // noticed within a few milliseconds.
        while (!stopping) {
            ENetEvent event;
            if (enet_host_service(host.get(), &event, kWait) > 0) {
                // The first event is already in hand; the check then drains what is queued without
                // waiting, so the list and the flush follow once per batch.
                do handle(event);
                while (enet_host_check_events(host.get(), &event) > 0);
            }
            sendListIfDue();
            enet_host_flush(host.get());
        }
        for (auto& [peer, client] : clients) enet_peer_disconnect_now(peer, static_cast<enet_uint32>(Farewell::Bye));
        enet_host_flush(host.get());
    }

    void handle(ENetEvent& event) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                TunePeer(event.peer);
                // ENet reuses its peer slots, so the same pointer can return for another
                // connection. Assigning a new Client makes it start unwelcomed, in no room and
                // with full tokens.
                clients[event.peer] = Client();
                break;
            case ENET_EVENT_TYPE_DISCONNECT: forget(event.peer); break;
            case ENET_EVENT_TYPE_RECEIVE:
                receive(event.peer, event.packet);
                // Only after receive is done, since relaying a stream copies the packet's raw
                // bytes.
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }

    void receive(ENetPeer* peer, const ENetPacket* packet) {
        const auto found = clients.find(peer);
        if (found == clients.end()) return;
        Client& client = found->second;
        try {
            // Charged before decoding, so messages that are later ignored count against the rate
            // as well.
            spend(client);
            // ENet delivers up to kReceivable, 262144 bytes, so a message of 16385 bytes or more
            // gets this far and is answered with a drop.
            if (packet->dataLength > Limits::kPacket) throw Offence{"a message too large"};
            auto message = DecodeClient(BytesOf(packet));
            if (!message) throw Offence{"a message that does not read"};
            if (!client.welcomed && !std::holds_alternative<Hello>(*message)) throw Offence{"no hello"};
            // Overload resolution picks the handler, so each alternative of the client message
            // needs a take of its own or this does not compile.
            std::visit([&](auto& m) { take(peer, client, m, packet); }, *message);
        } catch (const Offence& offence) {
            log("dropped " + describe(peer, client) + ": " + offence.why);
            // ENet raises no disconnect event after this call, so forget has to be called here;
            // otherwise the player would stay in the room. The log line comes first because forget
            // destroys the client.
            enet_peer_disconnect_now(peer, static_cast<enet_uint32>(Farewell::Offended));
            forget(peer);
        }
    }

    // A token bucket: time since the last message refills it at 200 a second up to 400, and a
    // message costs one. A client that has used up its burst and sends again 5 ms later has earned
    // 0.005 x 200 = 1 token, just enough.
    void spend(Client& client) {
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - client.refilled).count();
        client.refilled = now;
        client.tokens = std::min(kBurst, client.tokens + seconds * Limits::kMessagesPerSecond);
        if (client.tokens < 1) throw Offence{"too many messages"};
        client.tokens -= 1;
    }

    std::string describe(ENetPeer* peer, const Client& client) const {
        std::string text = FormatAddress(peer->address);
        if (!client.name.empty()) text += " (" + client.name + ")";
        return text;
    }

    // ---- Sending ----

    void send(ENetPeer* peer, const ServerMessage& message) {
        Send(peer, kControl, MakePacket(Encode(message), kControl));
    }

    // To every member of the room but one.
    void broadcast(const Room& room, std::span<const std::uint8_t> bytes, std::uint8_t channel, int except = 0) {
        // One packet is shared by all receivers and made only when there is one. ENet counts the
        // references and frees it after the last send; if no send took it, the count is still 0
        // and it is destroyed here. The default except of 0 leaves nobody out, as actors start at
        // 1.
        ENetPacket* packet = nullptr;
        for (const Member& member : room.members) {
            if (member.actor == except) continue;
            if (!packet) packet = MakePacket(bytes, channel);
            enet_peer_send(member.peer, channel, packet);
        }
        if (packet && packet->referenceCount == 0) enet_packet_destroy(packet);
    }
    void broadcast(const Room& room, const ServerMessage& message, int except = 0) {
        broadcast(room, Encode(message), kControl, except);
    }

    RoomList list() const {
        RoomList list;
        for (const auto& [name, room] : rooms) {
            if (!room.isVisible) continue;
            // Hidden rooms are skipped before this check, so they don't use up places. The map's
            // order makes it the first names alphabetically that are kept.
            if (list.rooms.size() == kListedRooms) break;
            list.rooms.push_back({name, static_cast<int>(room.members.size()), room.maxPlayers, room.isOpen});
        }
        return list;
    }

    void sendListIfDue() {
        // Changes within the interval are gathered into one list: after a send, changes at 50 and
        // 200 ms go out together at about 250 ms.
        if (!listChanged || Clock::now() - listSent < kListInterval) return;
        // Cleared even when nobody is in the lobby. Nothing is missed, since a client that enters
        // the lobby is sent the list directly.
        listChanged = false;
        listSent = Clock::now();
        ENetPacket* packet = nullptr;
        for (auto& [peer, client] : clients) {
            if (!client.welcomed || client.room) continue;
            if (!packet) packet = MakePacket(Encode(ServerMessage(list())), kControl);
            enet_peer_send(peer, kControl, packet);
        }
        if (packet && packet->referenceCount == 0) enet_packet_destroy(packet);
    }

    // ---- The lobby ----

    void take(ENetPeer* peer, Client& client, const Hello& hello, const ENetPacket*) {
        if (client.welcomed) throw Offence{"a second hello"};
        if (hello.gameVersion != options.gameVersion) {
            log("refused " + describe(peer, client) + ": game version " + hello.gameVersion);
            // Disconnects once queued packets have gone out. The client stays unwelcomed, and its
            // record goes with the disconnect event.
            enet_peer_disconnect_later(peer, static_cast<enet_uint32>(Farewell::WrongVersion));
            return;
        }
        client.welcomed = true;
        send(peer, Welcome());
        send(peer, list());
    }

    void take(ENetPeer* peer, Client& client, const CreateRoom& create, const ENetPacket*) {
        if (create.maxPlayers < 1 || create.maxPlayers > Limits::kLargestRoom) throw Offence{"a room size"};
        if (client.room) return;
        if (rooms.contains(create.room)) {
            send(peer, RequestFailed{true, Failure::Code::NameTaken, "there is a room " + create.room});
            return;
        }
        Room& room = rooms[create.room];
        room.name = create.room;
        room.maxPlayers = create.maxPlayers;
        room.isVisible = create.isVisible;
        room.isOpen = create.isOpen;
        // enter doesn't look at isOpen, so a room created closed still takes its creator.
        enter(peer, client, room, create.player);
    }

    void take(ENetPeer* peer, Client& client, const JoinRoom& join, const ENetPacket*) {
        if (client.room) return;
        const auto found = rooms.find(join.room);
        const auto fail = [&](Failure::Code code, const std::string& why) {
            send(peer, RequestFailed{false, code, why});
        };
        if (found == rooms.end()) return fail(Failure::Code::NoSuchRoom, "there is no room " + join.room);
        Room& room = found->second;
        if (!room.isOpen) return fail(Failure::Code::RoomClosed, join.room + " is closed");
        if (static_cast<int>(room.members.size()) >= room.maxPlayers) {
            return fail(Failure::Code::RoomFull, join.room + " is full");
        }
        enter(peer, client, room, join.player);
    }

    void enter(ENetPeer* peer, Client& client, Room& room, const std::string& name) {
        client.room = &room;
        client.actor = room.nextActor++;
        client.name = name;
        const Player player{client.actor, name};
        // Sent before the newcomer is a member, so only the others get it; the newcomer learns of
        // everyone, itself included, from Entered.
        broadcast(room, PlayerEntered{player});
        room.members.push_back({client.actor, name, peer});

        // The master can be asked for only now that the newcomer is in the list: in a new room it
        // is the newcomer itself.
        Entered entered{room.name, client.actor, room.master(), {}, room.properties, {}};
        for (const Member& member : room.members) entered.players.push_back({member.actor, member.name});
        for (const auto& [id, object] : room.objects) entered.objects.push_back(object);
        send(peer, entered);
        listChanged = true;
        log(name + " joined " + room.name + " as actor " + std::to_string(client.actor));
    }

    void take(ENetPeer* peer, Client& client, const LeaveRoom&, const ENetPacket*) {
        if (!client.room) return;
        leave(client);
        send(peer, LeftRoom());
        send(peer, list());
    }

    // Takes the client out of its room, and the room away when it was the last.
    void leave(Client& client) {
        Room& room = *client.room;
        client.room = nullptr;
        // Has to be read before the member is erased, after which the first member is already the
        // next master.
        const bool wasMaster = room.master() == client.actor;
        // Done before the broadcasts, so the leaver, whose connection may be gone, is sent none of
        // them.
        std::erase_if(room.members, [&](const Member& m) { return m.actor == client.actor; });
        log(client.name + " left " + room.name);
        listChanged = true;
        if (room.members.empty()) {
            rooms.erase(room.name);
            return;
        }
        // When this is off, the objects keep the departed owner's number, and drives hands them to
        // the master.
        if (room.removeLeavers) {
            for (auto it = room.objects.begin(); it != room.objects.end();) {
                if (it->second.owner != client.actor) {
                    ++it;
                    continue;
                }
                broadcast(room, ObjectDestroyed{it->first});
                it = room.objects.erase(it);
            }
        }
        broadcast(room, PlayerLeft{client.actor});
        if (wasMaster) broadcast(room, MasterSwitched{room.master()});
    }

    // Does nothing for an unknown peer. The leave comes before the erase because it works on the
    // client's record.
    void forget(ENetPeer* peer) {
        const auto found = clients.find(peer);
        if (found == clients.end()) return;
        if (found->second.room) leave(found->second);
        clients.erase(found);
    }

    // ---- The room ----

    // The room of a client that may do what the master does; null when it may not.
    static Room* mastersRoom(const Client& client) {
        return client.room && client.room->master() == client.actor ? client.room : nullptr;
    }

    // Whether the client drives the object: it owns it, or it is the master and the owner is the room or gone.
    static bool drives(const Client& client, const NetObject& object) {
        // Needs a client in a room, which callers ensure by finding the object through objectOf
        // first. If actor 2 leaves and its object 2001 stays, the owner is still 2 but no member,
        // so the master drives it.
        if (object.owner == client.actor) return true;
        const Room& room = *client.room;
        return room.master() == client.actor && (object.owner == 0 || !room.isMember(object.owner));
    }

    static const NetObject* objectOf(const Client& client, int viewId) {
        if (!client.room) return nullptr;
        const auto found = client.room->objects.find(viewId);
        return found == client.room->objects.end() ? nullptr : &found->second;
    }

    void take(ENetPeer*, Client& client, const SetOpen& set, const ENetPacket*) {
        Room* room = mastersRoom(client);
        if (!room || room->isOpen == set.isOpen) return;
        room->isOpen = set.isOpen;
        // Only the lobby hears of it, through the list; the room's members are sent nothing.
        listChanged = true;
    }

    void take(ENetPeer*, Client& client, const SetProperties& set, const ENetPacket*) {
        Room* room = mastersRoom(client);
        if (!room) return;
        const auto added = std::count_if(set.changed.begin(), set.changed.end(),
                                         [&](const auto& entry) { return !room->properties.contains(entry.first); });
        // Only new keys count, as the others are overwritten. With 14 keys, a change of three that
        // adds two makes 16 and passes; one that adds three makes 17 and throws before anything is
        // written.
        if (room->properties.size() + added > Limits::kProperties) throw Offence{"too many properties"};
        for (const auto& [key, value] : set.changed) room->properties.insert_or_assign(key, value);
        broadcast(*room, PropertiesChanged{set.changed}, client.actor);
    }

    void take(ENetPeer*, Client& client, const SetRemoveObjects& set, const ENetPacket*) {
        if (Room* room = mastersRoom(client)) room->removeLeavers = set.remove;
    }

    void take(ENetPeer*, Client& client, const Instantiate& make, const ENetPacket*) {
        if (!client.room) return;
        Room& room = *client.room;
        NetObject object = make.object;
        const bool forRoom = object.owner == 0;
        if (forRoom && room.master() != client.actor) return;
        // Of the owner that the client sent, only zero or not zero matters; the server fills in
        // the real actor, so nobody can make an object in another's name.
        object.owner = forRoom ? 0 : client.actor;

        const auto owned = std::count_if(room.objects.begin(), room.objects.end(),
                                         [&](const auto& entry) { return entry.second.owner == object.owner; });
        if (owned >= (forRoom ? Limits::kRoomObjects : Limits::kObjectsPerActor)) throw Offence{"too many objects"};
        // Room objects too take ids from the range of the master that makes them, so a later
        // master's ids can't clash with them.
        const int first = client.actor * kActorSpan;
        if (object.viewId < first || object.viewId >= first + kActorSpan) return;
        if (room.objects.size() >= kObjectsInRoom || room.objects.contains(object.viewId)) return;

        room.objects.emplace(object.viewId, object);
        broadcast(room, ObjectCreated{object}, client.actor);
    }

    void take(ENetPeer*, Client& client, const Destroy& destroy, const ENetPacket*) {
        const NetObject* object = objectOf(client, destroy.viewId);
        if (!object || !drives(client, *object)) return;
        // This frees what object points to, so the line below uses the id from the message.
        client.room->objects.erase(destroy.viewId);
        broadcast(*client.room, ObjectDestroyed{destroy.viewId}, client.actor);
    }

    void take(ENetPeer*, Client& client, const Call& call, const ENetPacket*) {
        const NetObject* object = objectOf(client, call.viewId);
        // Any member may call on any object in the room, unless the call is marked asDriver; then
        // the sender has to drive it.
        if (!object || (call.asDriver && !drives(client, *object))) return;
        broadcast(*client.room, Called{call.viewId, client.actor, call.method, call.args}, client.actor);
    }

    void take(ENetPeer*, Client& client, const Stream& stream, const ENetPacket* packet) {
        if (!client.room) return;
        const auto allowed = [&](const StreamState& s) {
            const NetObject* object = objectOf(client, s.viewId);
            return object && drives(client, *object);
        };
        // The usual case is relayed without encoding again; one state that isn't allowed sends the
        // whole message down the filtering path below.
        if (std::all_of(stream.states.begin(), stream.states.end(), allowed)) {
            // A stream and its relay differ only in their type byte.
            Bytes bytes(packet->data, packet->data + packet->dataLength);
            // The type byte is the alternative's index in the message variant, so it follows the
            // order of ServerMessage.
            bytes[0] = static_cast<std::uint8_t>(ServerMessage(Streamed()).index());
            broadcast(*client.room, bytes, kStreams, client.actor);
            return;
        }
        Streamed relayed;
        std::copy_if(stream.states.begin(), stream.states.end(), std::back_inserter(relayed.states), allowed);
        if (!relayed.states.empty()) broadcast(*client.room, Encode(ServerMessage(relayed)), kStreams, client.actor);
    }
};

RoomServer::RoomServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
    StartEnet();
    ENetAddress address{};
    if (!ParseAddress(options.host + ":" + std::to_string(options.port), address)) {
        throw std::runtime_error("The room server can't read the address " + options.host);
    }
    impl_->host.reset(enet_host_create(&address, options.maxClients, kChannels, 0, 0));
    if (!impl_->host) {
        throw std::runtime_error("The room server can't listen at " + options.host + ":" +
                                 std::to_string(options.port));
    }
    impl_->host->maximumPacketSize = kReceivable;
    impl_->host->maximumWaitingData = kWaitingData;
    // Moved only after the error texts have used it, and before the thread starts, which reads the
    // options without a lock.
    impl_->options = std::move(options);
    impl_->thread = std::thread([this] { impl_->run(); });
}

RoomServer::~RoomServer() {
    // The flag has to be set before the join, or the loop would never end. The join has to finish
    // before Impl goes, because the thread uses it to the last and destroying a joinable
    // std::thread ends the process.
    impl_->stopping = true;
    impl_->thread.join();
}

std::uint16_t RoomServer::Port() const {
    // Read from the host and not from the options, so Address, which calls this, names the same
    // port.
    return impl_->host->address.port;
}

std::string RoomServer::Address() const {
    return impl_->options.host + ":" + std::to_string(Port());
}

}  // namespace velmora::rooms
