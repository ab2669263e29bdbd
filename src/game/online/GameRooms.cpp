/*
 * Holds the launch's room client and, where no address is configured, a room server in this
 * process. Both are made on first use and live in one holder, which the two state queries only
 * look up.
 */
#include "game/online/GameRooms.h"

#include <memory>

#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "services/rooms/RoomServer.h"

namespace velmora {
namespace {

struct RoomsHolder {
    // Members are destroyed in reverse order, so the server must stay declared above the client.
    std::unique_ptr<rooms::RoomServer> server;  // outlives the client, which lets it go first
    std::unique_ptr<rooms::RoomClient> client;
};

RoomsHolder& holder() {
    return Launch::Current().Service<RoomsHolder>();
}

}  // namespace

rooms::RoomClient& GameRooms() {
    std::unique_ptr<rooms::RoomClient>& client = holder().client;
    if (!client) client = std::make_unique<rooms::RoomClient>();
    return *client;
}

std::string RoomAddress(bool isBattle) {
    const std::string address = Settings::Current().Text(isBattle ? "rooms.address" : "rooms.us_address");
    // A configured address wins, and no server is started for it.
    if (!address.empty()) return address;
    std::unique_ptr<rooms::RoomServer>& server = holder().server;
    // Park rooms and battles share this one server when neither has an address.
    if (!server) {
        server = std::make_unique<rooms::RoomServer>(rooms::ServerOptions{
            .gameVersion = kRoomsGameVersion, .log = [](const std::string& line) { Log::Info("rooms: {}", line); }});
    }
    return server->Address();
}

bool IsInRoom() {
    const RoomsHolder* rooms = Launch::Current().Find<RoomsHolder>();
    return rooms && rooms->client && rooms->client->IsInRoom();
}

bool AreRoomsBusy() {
    using enum rooms::ClientState;
    const RoomsHolder* rooms = Launch::Current().Find<RoomsHolder>();
    // Without a client nothing can be under way.
    if (!rooms || !rooms->client) return false;
    const rooms::ClientState state = rooms->client->State();
    return state == Connecting || state == Joining || state == Leaving;
}

}  // namespace velmora
