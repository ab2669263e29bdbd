// Mutated and random bytes through both ends' parsers and through a live server.
#include <chrono>
#include <random>
#include <thread>

#include <enet/enet.h>
#include <gtest/gtest.h>

#include "services/rooms/Enet.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomServer.h"
#include "services/rooms/Wire.h"

namespace velmora::rooms {
namespace {

using namespace wire;

// Mutator seeds its generator with this, so every run draws the same sequence and the "input i" of
// a failure names the same bytes again.
constexpr std::uint32_t kSeed = 20261229;
constexpr int kInputs = 100'000;
constexpr int kLiveInputs = 1'000;

const Values kArgs = {true, std::int32_t{-7}, 2.5f, std::string("ollie"), Vec3(1, 2, 3), Quat(0.5f, 0.5f, 0.5f, 0.5f)};
const NetObject kObject{2001, 2, "Board", {1, 2, 3}, kNoRotation};

// Both directions share one list, so a splice can join a client message to the tail of a server
// one. No entry may encode to zero bytes, as change() picks an offset within the entry it splices
// from.
std::vector<Bytes> corpus() {
    const ClientMessage client[] = {
        Hello{"7"},
        CreateRoom{"park", "ann", 5, true, false},
        JoinRoom{"park", "bob"},
        LeaveRoom{},
        SetOpen{false},
        SetProperties{{{"mode", std::string("battle")}, {"laps", 3}, {"spot", Vec3(1, 0, 1)}}},
        SetRemoveObjects{false},
        Instantiate{kObject},
        Destroy{2001},
        Call{2001, true, "Trick", kArgs},
        Stream{{{2001, kArgs}, {1000, {Vec3(), Quat()}}}},
    };
    const ServerMessage server[] = {
        Welcome{},
        RoomList{{{"park", 2, 5, true}, {"pool", 16, 16, false}}},
        Entered{"park", 2, 1, {{1, "ann"}, {2, "bob"}}, {{"laps", 3}}, {kObject, {1000, 0, "Cone", {}, kNoRotation}}},
        RequestFailed{true, Failure::Code::NameTaken, "taken"},
        LeftRoom{},
        PlayerEntered{{3, "cat"}},
        PlayerLeft{3},
        MasterSwitched{2},
        PropertiesChanged{{{"open", true}}},
        ObjectCreated{kObject},
        ObjectDestroyed{2001},
        Called{2001, 1, "Trick", kArgs},
        Streamed{{{2001, kArgs}}},
    };
    std::vector<Bytes> all;
    for (const auto& message : client) all.push_back(Encode(message));
    for (const auto& message : server) all.push_back(Encode(message));
    return all;
}

// A copy of a corpus entry, changed a little, or bytes of no sense at all.
class Mutator {
public:
    explicit Mutator(std::vector<Bytes> corpus) : corpus_(std::move(corpus)) {}

    // Makes one to four changes to a copy, so the corpus itself stays whole. Changes can undo each
    // other, as two flips of the same bit do, so an input may come out unaltered.
    Bytes next() {
        Bytes bytes = corpus_[pick(corpus_.size())];
        const int changes = 1 + static_cast<int>(pick(4));
        for (int i = 0; i < changes; ++i) change(bytes);
        return bytes;
    }

private:
    // The distribution includes both its ends, hence n - 1: pick(4) gives 0 to 3. n must be at
    // least 1, since 0 would wrap round to the largest size_t.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    std::uint8_t byte() { return static_cast<std::uint8_t>(pick(256)); }

    void change(Bytes& bytes) {
        // An earlier change may have left nothing, and pick(0) is not allowed. With at = 0 the
        // insertion, the cut and the splice still work on empty bytes; the other cases that use it
        // check first.
        const std::size_t at = bytes.empty() ? 0 : pick(bytes.size());
        switch (pick(7)) {
            case 0:
                // Flips a single bit: a pick of 3 gives the mask 0x08, which turns 0x02 into 0x0A.
                if (!bytes.empty()) bytes[at] ^= static_cast<std::uint8_t>(1 << pick(8));
                break;
            case 1:
                if (!bytes.empty()) bytes[at] = byte();
                break;
            case 2: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), byte()); break;
            case 3:
                if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            // at is less than the size, so this cuts at least the last byte of a message that has
            // any.
            case 4: bytes.resize(at); break;
            case 5: {  // a splice of another message's tail
                const Bytes& other = corpus_[pick(corpus_.size())];
                const std::size_t from = pick(other.size());
                bytes.resize(at);
                bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
                break;
            }
            default:
                bytes.resize(pick(64));
                for (auto& b : bytes) b = byte();
        }
    }

    std::vector<Bytes> corpus_;
    std::mt19937 random_{kSeed};
};

// The second parameter is a tag that carries no data: its type lets expectStable pick the right
// parser by overload.
std::optional<ClientMessage> decode(const Bytes& bytes, ClientMessage) {
    return DecodeClient(bytes);
}
std::optional<ServerMessage> decode(const Bytes& bytes, ServerMessage) {
    return DecodeServer(bytes);
}

// Whatever reads, reads again the same once written back.
template <class Message>
void expectStable(const std::optional<Message>& decoded) {
    // Refusing the bytes is a valid outcome. What was read is compared in its encoded form, not
    // with the mutated input, so the input need not be the form that Encode would write.
    if (!decoded) return;
    const Bytes once = Encode(*decoded);
    const auto again = decode(once, Message());
    ASSERT_TRUE(again);
    EXPECT_EQ(Encode(*again), once);
}

TEST(WireFuzz, EveryMessageReadsBackAsItWasWritten) {
    for (const Bytes& bytes : corpus()) {
        const auto asClient = DecodeClient(bytes);
        const auto asServer = DecodeServer(bytes);
        ASSERT_TRUE(asClient || asServer);
        // The loop does not know which side an entry came from. If both parsers accept it, the
        // client's reading is the one compared.
        EXPECT_EQ(asClient ? Encode(*asClient) : Encode(*asServer), bytes);
    }
}

TEST(WireFuzz, MutatedBytesReadWholeOrNotAtAll) {
    Mutator mutator(corpus());
    int read = 0;
    for (int i = 0; i < kInputs; ++i) {
        const Bytes bytes = mutator.next();
        const auto asClient = DecodeClient(bytes);
        const auto asServer = DecodeServer(bytes);
        // Adds one at most for each input, even when both parsers accept it, so read counts inputs
        // and compares directly with kInputs.
        read += asClient || asServer;
        expectStable(asClient);
        expectStable(asServer);
        // An ASSERT inside expectStable returns from that helper alone, so the loop has to look
        // for failures itself to stop at the first bad input and name it.
        if (HasFailure()) FAIL() << "input " << i;
    }
    // Most mutations break a message, but not all: some reach deep into the parsers.
    EXPECT_GT(read, kInputs / 50);
    EXPECT_LT(read, kInputs / 2);
}

TEST(WireFuzz, AServerFedMutatedBytesGoesOnServingOthers) {
    RoomServer server({.gameVersion = "7"});
    RoomClient ann, bob;
    // Drives both clients from this thread, as neither gets polled during a wait otherwise. It
    // gives up after 10 s, and the last done() tells success from a timeout.
    const auto pollUntil = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            ann.Poll();
            bob.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ann.Connect(server.Address(), "7");
    bob.Connect(server.Address(), "7");
    ASSERT_TRUE(pollUntil([&] { return ann.State() == ClientState::Lobby && bob.State() == ClientState::Lobby; }));
    ann.CreateRoom("park", {});
    ASSERT_TRUE(pollUntil([&] { return ann.IsInRoom(); }));
    bob.JoinRoom("park");
    ASSERT_TRUE(pollUntil([&] { return bob.IsInRoom(); }));
    // Made before the fuzzing starts, because the call at the end of the test is aimed at this
    // object.
    const int board = ann.Instantiate("Board", kZero, kNoRotation);

    ENetAddress address{};
    ASSERT_TRUE(ParseAddress(server.Address(), address));
    Mutator mutator(corpus());
    // A null address makes a host that only connects out, with room for one peer. A new connection
    // can therefore start only once the old one has ended.
    HostPtr host(enet_host_create(nullptr, 1, kChannels, 0, 0));
    ENetPeer* peer = nullptr;
    int connections = 0;
    bool joined = false;  // the fuzzing peer got as far as the room at least once
    for (int i = 0; i < kLiveInputs; ++i) {
        // True on the first round and after each disconnection by the server, so the fuzzing goes
        // on over a new connection.
        if (!peer) {
            peer = enet_host_connect(host.get(), &address, kChannels, 0);
            ENetEvent event;
            ASSERT_GT(enet_host_service(host.get(), &event, 5000), 0);
            ASSERT_EQ(event.type, ENET_EVENT_TYPE_CONNECT);
            // Valid greetings go first, so that the mutated messages after them can reach the code
            // that serves a player inside a room and not just the handshake.
            for (const ClientMessage& m : {ClientMessage(Hello{"7"}), ClientMessage(JoinRoom{"park", "fuzz"})}) {
                Send(peer, kControl, MakePacket(Encode(m), kControl));
            }
            ++connections;
        }
        const Bytes bytes = mutator.next();
        const auto channel = static_cast<std::uint8_t>(i % 2);
        Send(peer, channel, MakePacket(bytes, channel));
        ENetEvent event;
        // Servicing the host is also what sends the queued packet. The loop takes events until 1
        // ms passes without one, and frees each received packet, which ENet hands over to the
        // caller.
        while (enet_host_service(host.get(), &event, 1) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const auto message = DecodeServer(BytesOf(event.packet));
                joined |= message && std::holds_alternative<Entered>(*message);
                enet_packet_destroy(event.packet);
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer = nullptr;
        }
        // Keeps the two ordinary clients answering through the long loop; ENet drops a peer that
        // stops acknowledging.
        ann.Poll();
        bob.Poll();
    }
    // Frees the peer along with its host, so peer must not be used after this.
    host.reset();
    // A second connection shows that the server cut the fuzzing peer off at least once.
    EXPECT_GT(connections, 1) << "the server took everything";
    EXPECT_TRUE(joined);

    std::vector<std::string> heard;
    bob.called.Add(&bob, [&](int, int, const std::string& method, const Values&) { heard.push_back(method); });
    ann.Call(board, "StillThere", {});
    EXPECT_TRUE(pollUntil([&] { return !heard.empty(); }));
    // Exactly one call may arrive, so a stray call from the fuzzing that reached bob after the
    // handler was added would fail here too.
    EXPECT_EQ(heard, std::vector<std::string>{"StillThere"});
    EXPECT_TRUE(ann.IsInRoom() && bob.IsInRoom());
}

}  // namespace
}  // namespace velmora::rooms
