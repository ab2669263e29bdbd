// Real clients against a real server on loopback.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <enet/enet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/FrameLoop.h"
#include "services/rooms/Enet.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomServer.h"
#include "services/rooms/Wire.h"
#include "support/Sandbox.h"

namespace velmora::rooms {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The server under test is built with this version, and connect() uses it by default.
constexpr const char* kVersion = "7";
constexpr auto kPatience = std::chrono::seconds(10);  // for loopback delivery; never reached when all is well

// The defaulted comparison lets tests match whole lists of calls, including sender, arguments and
// order.
struct Call {
    int viewId;
    int sender;
    std::string method;
    Values args;
    bool operator==(const Call&) const = default;
};

// A client and what it has heard.
struct Peer : Tracked {
    RoomClient client;
    std::vector<Failure::Code> failures;  // of connecting, creating, joining, and the connection's end
    std::vector<int> entered, left, masters, created, destroyed;
    std::vector<Call> calls;
    std::vector<Values> streams;
    int lists = 0;

    // Every handler is attached before the client connects, so nothing is missed. The four kinds
    // of failure go into one list, which therefore shows their order as well.
    Peer() {
        const auto failed = [this](const Failure& f) { failures.push_back(f.code); };
        client.connectionFailed.Add(this, failed);
        client.disconnected.Add(this, failed);
        client.createRoomFailed.Add(this, failed);
        client.joinRoomFailed.Add(this, failed);
        client.roomListUpdated.Add(this, [this](const std::vector<RoomInfo>&) { ++lists; });
        client.playerEntered.Add(this, [this](const Player& p) { entered.push_back(p.actor); });
        client.playerLeft.Add(this, [this](const Player& p) { left.push_back(p.actor); });
        client.masterSwitched.Add(this, [this](int actor) { masters.push_back(actor); });
        client.objectCreated.Add(this, [this](const NetObject& o) { created.push_back(o.viewId); });
        client.objectDestroyed.Add(this, [this](int viewId) { destroyed.push_back(viewId); });
        client.called.Add(this, [this](int viewId, int sender, const std::string& method, const Values& args) {
            calls.push_back({viewId, sender, method, args});
        });
        client.streamed.Add(this, [this](int, const Values& state) { streams.push_back(state); });
    }
};

class RoomsTest : public ::testing::Test {
protected:
    // The log and its mutex come before the server because the server's callback uses them: they
    // are built before it and destroyed after it. The tests poll only clients, so the server works
    // on its own and may log while a test reads, hence the lock.
    std::vector<std::string> log;
    std::mutex logged;
    RoomServer server{{.gameVersion = kVersion, .log = [this](const std::string& line) {
                           const std::lock_guard lock(logged);
                           log.push_back(line);
                       }}};
    // The pointers keep each Peer at a fixed address while the vector grows. Tests hold references
    // to peers, and the handlers hold their this pointer.
    std::vector<std::unique_ptr<Peer>> peers;

    // Returns a copy made under the lock, so the caller can search it while the server goes on
    // logging.
    std::vector<std::string> lines() {
        const std::lock_guard lock(logged);
        return log;
    }

    // Polls every client until `done`, or fails the test.
    void until(const std::function<bool()>& done) {
        // The condition is checked before polling, so one that already holds costs nothing. Every
        // client is polled, not just the awaited one, since one client's progress often depends on
        // another's messages. On a timeout FAIL returns from this function only, and the calling
        // test runs on.
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            for (auto& peer : peers) peer->client.Poll();
            if (std::chrono::steady_clock::now() > end) FAIL() << "waited too long";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Polls for a while in which nothing more should arrive.
    void settle() {
        // Built on until() so that the clients keep being polled. A plain sleep would leave
        // unwanted messages unread and let a check for silence pass.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        until([&] { return std::chrono::steady_clock::now() > end; });
    }

    // Waits for the lobby only if the version is the server's own. With another version the lobby
    // is never reached, and the caller waits for the refusal itself.
    Peer& connect(const std::string& name, const std::string& version = kVersion) {
        Peer& peer = *peers.emplace_back(std::make_unique<Peer>());
        peer.client.SetPlayerName(name);
        peer.client.Connect(server.Address(), version);
        if (version == kVersion) until([&] { return peer.client.State() == ClientState::Lobby; });
        return peer;
    }
    // Returns once the room is entered. The creator of a room is its actor 1 and its first master.
    Peer& host(const std::string& name, const std::string& room, RoomOptions options = {}) {
        Peer& peer = connect(name);
        peer.client.CreateRoom(room, options);
        until([&] { return peer.client.IsInRoom(); });
        return peer;
    }
    Peer& join(const std::string& name, const std::string& room) {
        Peer& peer = connect(name);
        peer.client.JoinRoom(room);
        until([&] { return peer.client.IsInRoom(); });
        return peer;
    }

    // Sends raw bytes to the server, as a client of our own that does not keep to the rules.
    struct Raw {
        // Owns the connection. The peer pointer below belongs to this host and is valid only as
        // long as it is.
        HostPtr host;
        ENetPeer* peer = nullptr;
    };
    Raw raw() {
        Raw r;
        // No address is given, so this host only dials out, with room for a single peer.
        r.host.reset(enet_host_create(nullptr, 1, wire::kChannels, 0, 0));
        ENetAddress address{};
        ParseAddress(server.Address(), address);
        r.peer = enet_host_connect(r.host.get(), &address, wire::kChannels, 0);
        ENetEvent event;
        // Waits up to five seconds for each event, and ends at the connection or when a wait
        // brings nothing.
        while (enet_host_service(r.host.get(), &event, 5000) > 0 && event.type != ENET_EVENT_TYPE_CONNECT) {
        }
        return r;
    }
    static void send(Raw& r, const wire::Bytes& bytes, std::uint8_t channel = wire::kControl) {
        Send(r.peer, channel, MakePacket(bytes, channel));
        // ENet only queues a packet on sending. Without the flush, it would stay here until the
        // host is next serviced, which may be never.
        enet_host_flush(r.host.get());
    }
    // Whether the server lets the raw client go within a while.
    bool dropped(Raw& r) {
        bool gone = false;
        until([&] {
            ENetEvent event;
            // Takes all waiting events without blocking and stops at the disconnect. ENet hands
            // over ownership of received packets, so they are destroyed here. If the server does
            // not let go, until() fails the test and the result is false.
            while (!gone && enet_host_service(r.host.get(), &event, 0) > 0) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                gone = event.type == ENET_EVENT_TYPE_DISCONNECT;
            }
            return gone;
        });
        return gone;
    }
};

TEST_F(RoomsTest, OnlyTheSameGameVersionIsLetIn) {
    Peer& right = connect("ann");
    EXPECT_TRUE(right.failures.empty());
    Peer& wrong = connect("bob", "6");
    // A refused client ends up idle, not waiting in some half-connected state.
    until([&] { return wrong.client.IsIdle(); });
    EXPECT_THAT(wrong.failures, ElementsAre(Failure::Code::Refused));

    right.client.Disconnect();
    // The client is idle at once, but the event comes only with a later poll, with a code that
    // tells a requested end from a failure.
    EXPECT_TRUE(right.client.IsIdle());
    until([&] { return !right.failures.empty(); });
    EXPECT_THAT(right.failures, ElementsAre(Failure::Code::Asked));
}

TEST_F(RoomsTest, TheFrameLoopsPollServesAClient) {
    Sandbox sandbox;
    FrameLoop::Current();
    // Not one of the fixture's peers, and never polled by this test. Only the sandbox's frames can
    // move it along.
    RoomClient client;
    std::vector<std::string> heard;
    client.joinedLobby.Add(&sandbox, [&] { heard.push_back("lobby"); });
    client.disconnected.Add(&sandbox, [&](const Failure&) { heard.push_back("disconnected"); });
    client.Connect(server.Address(), kVersion);
    for (int frame = 0; frame < 10'000 && heard.empty(); ++frame) {
        sandbox.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    client.Disconnect();
    // Disconnecting does not call the handler on the spot. It hears of it in the next frame.
    EXPECT_THAT(heard, ElementsAre("lobby"));
    sandbox.RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("lobby", "disconnected"));
}

TEST_F(RoomsTest, NoServerIsUnreachable) {
    // Made by hand, because connect() would wait for a lobby that is never reached.
    Peer& peer = *peers.emplace_back(std::make_unique<Peer>());
    peer.client.Connect("127.0.0.1:1", kVersion);  // nobody listens at port 1
    until([&] { return !peer.failures.empty(); });
    EXPECT_THAT(peer.failures, ElementsAre(Failure::Code::Unreachable));
}

TEST_F(RoomsTest, TheLobbyListsVisibleRoomsWithTheirPeopleAndOpenness) {
    Peer& watcher = connect("watcher");
    host("ann", "park", {.maxPlayers = 3});
    host("cat", "secret", {.isVisible = false});
    Peer& bob = join("bob", "park");
    // Two rooms exist, but the list holds only the visible one. Its 2 players are ann and bob, so
    // the count includes the creator.
    until([&] { return watcher.client.RoomList().size() == 1 && watcher.client.RoomList()[0].players == 2; });
    const RoomInfo info = watcher.client.RoomList()[0];
    EXPECT_EQ(info.name, "park");
    EXPECT_EQ(info.maxPlayers, 3);
    EXPECT_TRUE(info.isOpen);

    bob.client.LeaveRoom();
    // Leaving empties the local objects at once, before the server has answered. The return to the
    // lobby takes further polls.
    EXPECT_THAT(bob.client.Objects(), IsEmpty());
    until([&] { return bob.client.State() == ClientState::Lobby && bob.client.RoomList().size() == 1; });
    until([&] { return watcher.client.RoomList()[0].players == 1; });
    EXPECT_THAT(lines(), ::testing::Contains("bob joined park as actor 2"));
    EXPECT_THAT(lines(), ::testing::Contains("bob left park"));
}

TEST_F(RoomsTest, JoinsAreRefusedWhenFullClosedMissingOrTaken) {
    Peer& ann = host("ann", "five");
    // With ann this makes five, which fills a room created with default options.
    for (const char* name : {"b", "c", "d", "e"}) join(name, "five");
    Peer& sixth = connect("f");
    sixth.client.JoinRoom("five");
    // Each refusal is awaited before the next request, so the list of failures matches the
    // requests one to one.
    until([&] { return !sixth.failures.empty(); });
    sixth.client.CreateRoom("five", {});
    until([&] { return sixth.failures.size() == 2; });
    sixth.client.JoinRoom("nowhere");
    until([&] { return sixth.failures.size() == 3; });
    EXPECT_THAT(sixth.failures,
                ElementsAre(Failure::Code::RoomFull, Failure::Code::NameTaken, Failure::Code::NoSuchRoom));
    sixth.client.CreateRoom("six", {});
    until([&] { return sixth.client.IsInRoom(); });
    // Refusals leave the client in the lobby, able to create a room of its own, and actor numbers
    // start at 1 in each room.
    EXPECT_EQ(sixth.client.LocalActor(), 1);

    ann.client.SetRoomOpen(false);
    // peers[1] is "b", since ann came first. With a place free again, the refusal below can only
    // be due to the closed room.
    peers[1]->client.LeaveRoom();
    Peer& late = connect("g");
    // Gives the closing and the leaving time to reach the server. Neither is confirmed by anything
    // awaited here.
    settle();
    late.client.JoinRoom("five");
    until([&] { return !late.failures.empty(); });
    EXPECT_THAT(late.failures, ElementsAre(Failure::Code::RoomClosed));
}

TEST_F(RoomsTest, ALateJoinerFindsPlayersPropertiesAndObjects) {
    Peer& ann = host("ann", "park");
    Peer& bob = join("bob", "park");
    ann.client.SetRoomProperties({{"mode", std::string("battle")}, {"laps", 3}});
    const int board = bob.client.Instantiate("Board", {1, 2, 3}, kNoRotation);
    const int cone = ann.client.Instantiate("Cone", {4, 5, 6}, kNoRotation, true);
    // Each of the two hears only of the other's object: creating one does not raise the creator's
    // own event.
    until([&] { return ann.created.size() == 1 && bob.created.size() == 1; });

    Peer& cat = join("cat", "park");
    // An object's id is its creator's actor number times 1000 plus a count, so actor 2's first
    // object is 2 × 1000 + 0.
    EXPECT_EQ(board, 2000);
    EXPECT_EQ(cat.client.LocalActor(), 3);
    EXPECT_EQ(cat.client.MasterActor(), 1);
    ASSERT_EQ(cat.client.Players().size(), 3u);
    EXPECT_EQ(cat.client.Players()[1].name, "bob");
    EXPECT_EQ(cat.client.RoomProperties().at("mode"), Value(std::string("battle")));
    EXPECT_EQ(cat.client.RoomProperties().at("laps"), Value(3));
    // Both objects existed before cat came, yet they are announced through the same event as new
    // ones.
    EXPECT_THAT(cat.created, ElementsAre(cone, board));
    EXPECT_EQ(cat.client.Objects().at(board).owner, 2);
    EXPECT_EQ(cat.client.Objects().at(board).position, Vec3(1, 2, 3));
    EXPECT_TRUE(cat.client.Objects().at(cone).IsRoomObject());
    until([&] { return ann.entered.size() == 2 && bob.entered.size() == 1; });
    // Ann heard of bob and cat but not of herself, while bob heard only of cat.
    EXPECT_THAT(ann.entered, ElementsAre(2, 3));
}

TEST_F(RoomsTest, ALeaversObjectsGoUnlessTheMasterKeepsThem) {
    for (const bool remove : {true, false}) {
        const std::string room = remove ? "removing" : "keeping";
        Peer& ann = host("ann", room);
        // Set by the master before bob joins, so it is in force long before he leaves.
        if (!remove) ann.client.SetRemoveObjectsOfLeavers(false);
        Peer& bob = join("bob", room);
        const int board = bob.client.Instantiate("Board", kZero, kNoRotation);
        until([&] { return ann.client.Objects().contains(board); });
        bob.client.Disconnect();
        until([&] { return !ann.left.empty(); });
        // Lets a removal arrive that might follow the news of the leaving. Without it, the
        // "keeping" round could pass too early.
        settle();
        EXPECT_EQ(ann.client.Objects().contains(board), !remove) << room;
        if (!remove) {
            EXPECT_TRUE(ann.client.IsMine(board)) << "the master drives what a leaver left";
        }
        // Destroys this round's clients, and with them what ann and bob refer to. The server
        // carries on into the next round, which is why the rooms have different names.
        peers.clear();
    }
}

TEST_F(RoomsTest, RoomObjectsOutliveTheMasterAndTheNextMasterDrivesThem) {
    Peer& ann = host("ann", "park");
    // The last argument makes it an object of the room, not of its creator. The Board below is
    // ann's own, and the two part ways when she leaves.
    const int cone = ann.client.Instantiate("Cone", kZero, kNoRotation, true);
    const int own = ann.client.Instantiate("Board", kZero, kNoRotation);
    Peer& bob = join("bob", "park");
    Peer& cat = join("cat", "park");
    EXPECT_FALSE(bob.client.IsMine(cone));

    ann.client.LeaveRoom();
    until([&] { return bob.masters.size() == 1 && cat.masters.size() == 1; });
    // Of the remaining actors 2 and 3, mastership goes to 2, and each of them hears of it once.
    EXPECT_THAT(bob.masters, ElementsAre(2));
    EXPECT_TRUE(bob.client.IsMaster());
    EXPECT_THAT(bob.destroyed, ElementsAre(own));
    EXPECT_TRUE(bob.client.Objects().contains(cone));
    EXPECT_TRUE(bob.client.IsMine(cone));

    // The server takes a stream only from an object's driver, so its arrival at cat shows that the
    // server, too, now counts bob as such.
    bob.client.Stream(cone, {Vec3(1, 0, 0)});
    until([&] { return !cat.streams.empty(); });
    EXPECT_EQ(cat.streams.back(), Values{Vec3(1, 0, 0)});
    bob.client.Destroy(cone);
    // Two for cat: ann's board, which went when she left, and now the cone.
    until([&] { return cat.destroyed.size() == 2; });
}

TEST_F(RoomsTest, CallsReachEveryoneElseInOrder) {
    Peer& ann = host("ann", "park");
    Peer& bob = join("bob", "park");
    Peer& cat = join("cat", "park");
    const int board = ann.client.Instantiate("Board", kZero, kNoRotation);
    // The object has to exist at both receivers before calls are made on it.
    until([&] { return bob.created.size() == 1 && cat.created.size() == 1; });

    constexpr int kCalls = 100;
    std::vector<Call> sent;
    for (int i = 0; i < kCalls; ++i) {
        // The arguments cover an integer, a float, a string, a bool and a rotation, so each of
        // these must come through unchanged.
        sent.push_back({board, 1, "Trick", {i, 0.5f, std::string("kick flip"), true, kNoRotation}});
        ann.client.Call(board, "Trick", sent.back().args);
    }
    bob.client.Call(board, "Cheer", {});  // anyone may call on an object, just not as its driver
    // A call on an object that does not exist reaches nobody. The exact comparisons below would
    // show it.
    ann.client.Call(999'999, "Nowhere", {});
    // Bob gets ann's 100 calls. Cat also gets bob's cheer, which makes 101.
    until([&] { return bob.calls.size() == kCalls && cat.calls.size() == kCalls + 1; });
    EXPECT_EQ(bob.calls, sent);
    // Order is kept for each sender, not between senders, so the cheer may stand anywhere among
    // ann's calls. It is taken out before the order is compared.
    const auto cheer = std::find(cat.calls.begin(), cat.calls.end(), Call{board, 2, "Cheer", {}});
    ASSERT_NE(cheer, cat.calls.end());
    cat.calls.erase(cheer);
    EXPECT_EQ(cat.calls, sent);
    settle();
    // Callers do not hear their own calls: ann has only bob's.
    EXPECT_THAT(ann.calls, ElementsAre(Call{board, 2, "Cheer", {}}));
}

TEST_F(RoomsTest, StreamsCarryTheLatestState) {
    Peer& ann = host("ann", "park");
    Peer& bob = join("bob", "park");
    const int board = ann.client.Instantiate("Board", kZero, kNoRotation);
    until([&] { return bob.created.size() == 1; });
    // Eleven states with no poll between them. Only the last, 10, is delivered, because a newer
    // state replaces one that has not been sent.
    for (int i = 0; i <= 10; ++i) ann.client.Stream(board, {i});
    until([&] { return !bob.streams.empty(); });
    settle();
    EXPECT_THAT(bob.streams, ElementsAre(Values{10}));

    bob.client.Stream(board, {99});  // not bob's to drive
    settle();
    EXPECT_THAT(ann.streams, IsEmpty());
}

// What the client API would never send, sent raw: the server refuses it and the room carries on.
TEST_F(RoomsTest, TheServerRefusesWhatTheSenderMayNotDo) {
    Peer& ann = host("ann", "park");
    const int board = ann.client.Instantiate("Board", kZero, kNoRotation);
    Raw bob = raw();
    send(bob, wire::Encode(wire::ClientMessage(wire::Hello{kVersion})));
    // The same greeting and join that a proper client makes, so the server takes this one in as
    // actor 2.
    send(bob, wire::Encode(wire::ClientMessage(wire::JoinRoom{"park", "bob"})));
    until([&] { return ann.entered.size() == 1; });

    // The board belongs to actor 1, so bob may neither stream nor destroy it, nor call on it as
    // its driver. Properties, openness and room objects, which have owner 0, are the master's. The
    // last names bob as owner, but 1500 is outside actor 2's ids, which start at 2000.
    const wire::ClientMessage refused[] = {
        wire::Stream{{{board, {1}}}},
        wire::Destroy{board},
        wire::Call{board, true, "AsDriver", {}},
        wire::SetProperties{{{"mode", 1}}},
        wire::SetOpen{false},
        wire::Instantiate{{2001, 0, "RoomCone", kZero, kNoRotation}},
        wire::Instantiate{{1500, 2, "ElseWhere", kZero, kNoRotation}},
    };
    for (const auto& message : refused) {
        const auto bytes = wire::Encode(message);
        // Streams travel on a channel of their own. Sent on the control channel, the message might
        // be refused for that instead of for its sender.
        send(bob, bytes, std::holds_alternative<wire::Stream>(message) ? wire::kStreams : wire::kControl);
    }
    // A permitted call, sent last. Its arrival shows that the sender is still connected and that
    // the control messages before it have been dealt with.
    send(bob, wire::Encode(wire::ClientMessage(wire::Call{board, false, "Fine", {}})));
    until([&] { return !ann.calls.empty(); });
    EXPECT_THAT(ann.calls, ElementsAre(Call{board, 2, "Fine", {}}));
    EXPECT_THAT(ann.streams, IsEmpty());
    EXPECT_THAT(ann.created, IsEmpty());
    EXPECT_TRUE(ann.client.Objects().contains(board));
    EXPECT_THAT(ann.client.RoomProperties(), IsEmpty());

    // Openness is read from the room list, so a newcomer in the lobby looks it up.
    Peer& cat = connect("cat");
    until([&] { return cat.client.RoomList().size() == 1; });
    EXPECT_TRUE(cat.client.RoomList()[0].isOpen);
}

// Three seconds' worth of calls at once: the client holds them back to the rate that the server allows, so none is
// lost, they arrive in order, and the connection stays.
TEST_F(RoomsTest, CallsMadeInABurstArePacedAndAllArrive) {
    Peer& ann = host("ann", "park");
    Peer& bob = join("bob", "park");
    const int board = ann.client.Instantiate("Board", kZero, kNoRotation);
    until([&] { return bob.created.size() == 1; });

    std::vector<Call> sent;
    for (int i = 0; i < 3 * Limits::kMessagesPerSecond; ++i) {
        sent.push_back({board, 1, "Spam", {i}});
        ann.client.Call(board, "Spam", sent.back().args);
    }
    // The held-back calls go out as the clients are polled, so the wait has to outlast the pacing
    // and still fit within kPatience.
    until([&] { return bob.calls.size() == sent.size(); });
    EXPECT_EQ(bob.calls, sent);
    EXPECT_THAT(ann.failures, IsEmpty());
    EXPECT_TRUE(ann.client.IsInRoom());
    const auto seen = lines();
    // The server logs a line starting with "dropped" for a client that it throws out, so none may
    // appear here.
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](auto& line) { return line.starts_with("dropped"); }));
}

TEST_F(RoomsTest, AClientThatFloodsOrSendsWhatDoesNotReadIsDropped) {
    // Each is given the offender's actor number.
    const std::vector<std::pair<std::string, std::function<void(Raw&, int)>>> offences = {
        {"floods",
         [](Raw& r, int) {
             // Raw sends have no pacing, so the whole burst goes out at once, unlike the same
             // number of calls made through RoomClient.
             for (int i = 0; i < 3 * Limits::kMessagesPerSecond; ++i) {
                 send(r, wire::Encode(wire::ClientMessage(wire::SetOpen{true})));
             }
         }},
        {"oversized", [](Raw& r, int) { send(r, wire::Bytes(2 * Limits::kPacket, 0)); }},
        {"malformed",
         [](Raw& r, int) {
             send(r, {9, 1, 2});
         }},
        {"trailing",
         [](Raw& r, int) {
             // A valid message with one byte too many: decoding must use up the whole packet.
             auto bytes = wire::Encode(wire::ClientMessage(wire::SetOpen{true}));
             bytes.push_back(0);
             send(r, bytes);
         }},
        {"too many objects",
         [](Raw& r, int actor) {
             // The <= sends one object more than allowed. The ids stay in the offender's own
             // range, so only their number is at fault.
             for (int i = 0; i <= Limits::kObjectsPerActor; ++i) {
                 const NetObject object{actor * 1000 + i, actor, "B", kZero, kNoRotation};
                 send(r, wire::Encode(wire::ClientMessage(wire::Instantiate{object})));
             }
         }},
    };
    Peer& ann = host("ann", "park");
    Peer& cat = join("cat", "park");
    for (const auto& [name, offend] : offences) {
        Raw bob = raw();
        send(bob, wire::Encode(wire::ClientMessage(wire::Hello{kVersion})));
        send(bob, wire::Encode(wire::ClientMessage(wire::JoinRoom{"park", "bob"})));
        // ann.entered also counts everyone who has left again. In the first round that is 0 + 2 =
        // 2, and in the second, with one offender gone, 1 + 2 = 3.
        const std::size_t inside = ann.left.size() + 2;  // cat and this one
        until([&] { return ann.entered.size() == inside; });
        offend(bob, ann.entered.back());
        EXPECT_TRUE(dropped(bob)) << name;
        // Waits until everyone who ever entered has left, except cat, so that the next round's
        // count starts right.
        until([&] { return ann.left.size() == ann.entered.size() - 1; });
    }
    // After all the offenders, the room still creates objects and passes on calls between the two
    // who kept to the rules.
    const int board = ann.client.Instantiate("Board", kZero, kNoRotation);
    ann.client.Call(board, "StillHere", {});
    until([&] { return cat.calls.size() == 1; });
    EXPECT_EQ(ann.client.Players().size(), 2u);
    const auto seen = lines();
    // Exactly one such line for each offence: none was missed, and nobody else was thrown out.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](auto& line) { return line.starts_with("dropped"); }),
              static_cast<long>(offences.size()));
}

}  // namespace
}  // namespace velmora::rooms
