// The room server under a thousand clients in rooms of five, each of which makes one call and streams one state ten
// times a second; beside it (Floor/) a bare ENet relay of the same traffic, which knows nothing but the rooms. The
// figure is the CPU time that the server's thread spends on one round, so read Rooms/ against Floor/.
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include "services/rooms/Enet.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomServer.h"
#include "services/rooms/Wire.h"

namespace velmora::rooms {
namespace {

using Clock = std::chrono::steady_clock;

// Must be a multiple of kRoomSize: a round ends when every client has heard four others, which a
// room that is not full could never give. These make 200 rooms.
constexpr int kClients = 1000;
constexpr int kRoomSize = 5;
constexpr int kRounds = 30;
constexpr auto kRound = std::chrono::milliseconds(100);  // ten calls and ten states a second from each client
// The longest that one round, or one wait while setting up, may take before it is given up.
constexpr auto kPatience = std::chrono::seconds(30);

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The CPU time of every thread but this one, which runs the clients: the server's.
double serverSeconds() {
    return seconds(CLOCK_PROCESS_CPUTIME_ID) - seconds(CLOCK_THREAD_CPUTIME_ID);
}

// Every client has heard every other's call of each round once, in order.
struct Order {
    // A running total that is not reset between rounds: with four others in the room, it stands at
    // 4 after round 0 and at 12 after round 2.
    std::vector<int> heard;  // calls heard in the round
    // Calls that came with another round than the receiver's total implies.
    int disorder = 0;

    bool roundDone(int round) const {
        return std::all_of(heard.begin(), heard.end(), [&](int n) { return n == (round + 1) * (kRoomSize - 1); });
    }
};

// Runs rounds until done, each at least kRound long, with the server's time per round as the iteration's.
template <class Send, class Poll>
void runRounds(benchmark::State& state, Order& order, const Send& send, const Poll& poll, const int& streams) {
    int round = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double server = serverSeconds();
        send(round);
        // Waits for the calls, and also for the round's 100 ms, which holds the pace at ten rounds
        // a second however fast the server is. States are counted but not waited for, so a lost
        // one does not stall the round.
        while (!order.roundDone(round) || Clock::now() - start < kRound) {
            poll();
            if (Clock::now() - start > kPatience) return state.SkipWithError("calls were lost");
        }
        // The CPU time and not the 100 ms that passed. What the server spends on polling between
        // packets is in it.
        state.SetIterationTime(serverSeconds() - server);
        ++round;
    }
    if (order.disorder > 0) state.SkipWithError("calls arrived out of order");
    // After the loop, round is the number of rounds run.
    state.counters["streams/round"] = static_cast<double>(streams) / round;
}

// ---- Through the room service ----

void server(benchmark::State& state) {
    const RoomServer server({.gameVersion = "bench"});
    std::vector<std::unique_ptr<RoomClient>> clients;
    std::vector<int> boards(kClients);
    Order order{std::vector<int>(kClients)};
    int streams = 0;
    const auto pollAll = [&] {
        for (auto& client : clients) client->Poll();
    };
    const auto waitFor = [&](const std::function<bool()>& done) {
        const auto end = Clock::now() + kPatience;
        while (!done() && Clock::now() < end) pollAll();
        // Asked once more, since the loop also ends when the time is up; the answer tells the two
        // apart.
        return done();
    };

    for (int i = 0; i < kClients; ++i) {
        // Held by pointer, so the client stays in place for its handlers while the vector grows.
        RoomClient& client = *clients.emplace_back(std::make_unique<RoomClient>());
        client.Connect(server.Address(), "bench");
        client.called.Add(&client, [&, i](int, int, const std::string&, const Values& args) {
            const int round = std::get<std::int32_t>(args[0]);
            // The total before this call gives the round it should be from: with 9 heard, 9 / 4 is
            // 2, so the next must be of round 2. This works because no round is sent before the
            // last one has been heard in full.
            if (round != order.heard[i] / (kRoomSize - 1)) ++order.disorder;
            ++order.heard[i];
        });
        client.streamed.Add(&client, [&](int, const Values&) { ++streams; });
    }
    if (!waitFor([&] {
            return std::all_of(clients.begin(), clients.end(), [](auto& c) { return !c->IsIdle(); }) &&
                   std::none_of(clients.begin(), clients.end(),
                                [](auto& c) { return c->State() == ClientState::Connecting; });
        })) {
        return state.SkipWithError("the clients did not connect");
    }
    // The first client of each five makes the room and names it by its own index. The others may
    // join only once it is there, hence the wait for the makers in between.
    for (int i = 0; i < kClients; i += kRoomSize) clients[i]->CreateRoom("room " + std::to_string(i), {});
    waitFor([&] {
        // The distance from the vector's start is the client's index, so clients other than the
        // makers pass at once.
        return std::all_of(clients.begin(), clients.end(),
                           [&](auto& c) { return (&c - clients.data()) % kRoomSize != 0 || c->IsInRoom(); });
    });
    for (int i = 0; i < kClients; ++i) {
        // Client 7 joins "room 5", the one that client 5 made.
        if (i % kRoomSize != 0) clients[i]->JoinRoom("room " + std::to_string(i - i % kRoomSize));
    }
    if (!waitFor([&] { return std::all_of(clients.begin(), clients.end(), [](auto& c) { return c->IsInRoom(); }); })) {
        return state.SkipWithError("the clients did not get into their rooms");
    }
    for (int i = 0; i < kClients; ++i) boards[i] = clients[i]->Instantiate("Board", kZero, kNoRotation);
    // Each client must know its own board and those of the four others, or the first round's calls
    // would name boards it has not got yet.
    waitFor([&] {
        return std::all_of(clients.begin(), clients.end(), [](auto& c) { return c->Objects().size() == kRoomSize; });
    });
    // What was streamed while setting up is not part of the rounds.
    streams = 0;

    const auto send = [&](int round) {
        for (int i = 0; i < kClients; ++i) {
            const Vec3 at(static_cast<float>(round), 0, static_cast<float>(i));
            clients[i]->Call(boards[i], "Round", {round, at, kNoRotation});
            clients[i]->Stream(boards[i], {at, kNoRotation});
        }
    };
    runRounds(state, order, send, pollAll, streams);
}

// ---- A bare relay ----

// A packet carries the sender's room first, then the round.
struct Header {
    std::int32_t room;
    std::int32_t round;
};

// An ENet host served by a thread of its own, which passes each packet on to the rest of the
// sender's room. Once the thread runs, the rooms are touched by it alone, so they need no lock.
class BareRelay {
public:
    BareRelay() {
        StartEnet();
        ENetAddress address{};
        // Port 0 lets the system pick a free one, which Address() then reports to the clients.
        ParseAddress("127.0.0.1:0", address);
        host_.reset(enet_host_create(&address, kClients + 1, wire::kChannels, 0, 0));
        thread_ = std::thread([this] { run(); });
    }
    ~BareRelay() {
        // The thread must be over before the host is destroyed. It looks at the flag at least
        // every 5 ms when nothing arrives, so the join is short.
        stopping_ = true;
        thread_.join();
    }
    ENetAddress Address() const {
        ENetAddress address = host_->address;
        enet_address_set_host(&address, "127.0.0.1");
        return address;
    }

private:
    void run() {
        while (!stopping_) {
            ENetEvent event;
            // Waits up to 5 ms for the first event, then takes those already queued without
            // waiting, so that one flush sends the answers to the whole batch.
            if (enet_host_service(host_.get(), &event, 5) > 0) {
                do relay(event);
                while (enet_host_check_events(host_.get(), &event) > 0);
            }
            enet_host_flush(host_.get());
        }
    }

    // A client names its room when it connects, and is welcomed with a byte once the relay knows it.
    void relay(ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // The event's data is the number that the client passed to enet_host_connect, its
            // room.
            rooms_[static_cast<int>(event.data)].push_back(event.peer);
            const std::uint8_t welcome = 0;
            Send(event.peer, wire::kControl, enet_packet_create(&welcome, 1, ENET_PACKET_FLAG_RELIABLE));
        }
        if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
        Header header{};
        std::memcpy(&header, event.packet->data, sizeof header);
        const auto& room = rooms_[header.room];
        // A single copy serves the whole room: ENet counts the sends that hold it and frees it
        // after the last.
        ENetPacket* packet = enet_packet_create(event.packet->data, event.packet->dataLength, event.packet->flags);
        for (ENetPeer* peer : room) {
            if (peer != event.peer) enet_peer_send(peer, event.channelID, packet);
        }
        // If no send took the packet, as in a room with nobody else, ENet will not free it, so it
        // is freed here.
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
        enet_packet_destroy(event.packet);
    }

    HostPtr host_;
    std::map<int, std::vector<ENetPeer*>> rooms_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

void floorRelay(benchmark::State& state) {
    const BareRelay relay;
    const ENetAddress address = relay.Address();
    struct Client {
        HostPtr host;
        ENetPeer* peer = nullptr;
        bool welcomed = false;
    };
    std::vector<Client> clients(kClients);
    Order order{std::vector<int>(kClients)};
    int streams = 0;
    // As large as the room service's call and stream of the same state.
    const std::size_t callSize =
        wire::Encode(wire::ServerMessage(wire::Called{1000, 1, "Round", {0, kZero, kNoRotation}})).size();
    // Both sizes are well above that of a Header, which is copied into the front of each packet.
    const std::size_t streamSize =
        wire::Encode(wire::ServerMessage(wire::Streamed{{{1000, {kZero, kNoRotation}}}})).size();

    const auto pollAll = [&] {
        for (int i = 0; i < kClients; ++i) {
            ENetEvent event;
            while (enet_host_service(clients[i].host.get(), &event, 0) > 0) {
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                // The welcome is the one packet of a single byte; the others start with a Header
                // of eight.
                if (event.packet->dataLength == 1) {
                    clients[i].welcomed = true;
                    enet_packet_destroy(event.packet);
                    continue;
                }
                Header header{};
                std::memcpy(&header, event.packet->data, sizeof header);
                // The channel tells a call from a state, as both carry the same header.
                if (event.channelID == wire::kControl) {
                    if (header.round != order.heard[i] / (kRoomSize - 1)) ++order.disorder;
                    ++order.heard[i];
                } else {
                    ++streams;
                }
                enet_packet_destroy(event.packet);
            }
            enet_host_flush(clients[i].host.get());
        }
    };
    const auto sendAll = [&](int round) {
        for (int i = 0; i < kClients; ++i) {
            // Clients 5 to 9 are room 1, the same number that they give when connecting.
            const Header header{i / kRoomSize, round};
            for (auto [channel, size] : {std::pair{wire::kControl, callSize}, std::pair{wire::kStreams, streamSize}}) {
                // Just the header at the front has a meaning; the rest is there for the size.
                wire::Bytes bytes(size);
                std::memcpy(bytes.data(), &header, sizeof header);
                // This only queues the packet; it goes out when pollAll services the host.
                enet_peer_send(clients[i].peer, channel, MakePacket(bytes, channel));
            }
        }
    };

    for (int i = 0; i < kClients; ++i) {
        clients[i].host.reset(enet_host_create(nullptr, 1, wire::kChannels, 0, 0));
        clients[i].peer = enet_host_connect(clients[i].host.get(), &address, wire::kChannels, i / kRoomSize);
    }
    const auto end = Clock::now() + kPatience;
    // The relay must know every client before the first round. A call relayed earlier would miss
    // those not yet in the room's list, and the round would never be complete.
    while (!std::all_of(clients.begin(), clients.end(), [](auto& c) { return c.welcomed; })) {
        pollAll();
        if (Clock::now() > end) return state.SkipWithError("the clients did not connect");
    }
    streams = 0;
    runRounds(state, order, sendAll, pollAll, streams);
}

// Manual time makes the reported figure the one given to SetIterationTime. The 30 rounds take at
// least three seconds to run, whatever that figure is.
BENCHMARK(floorRelay)->Name("Floor/RoomsRelay")->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(server)->Name("Rooms/Server")->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::rooms
