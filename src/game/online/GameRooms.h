// The launch's room-service client, and the server that the game runs itself when no address is set.
#pragma once

#include <string>

#include "services/rooms/RoomClient.h"

namespace velmora {

inline constexpr const char* kRoomsGameVersion = "1.98";

rooms::RoomClient& GameRooms();
// Where park rooms (`rooms.us_address`) or battles (`rooms.address`) are held: "host:port". Without one, a server of
// this process on loopback.
std::string RoomAddress(bool isBattle);
// Without making a client.
bool IsInRoom();
// Whether the client is on its way into the lobby, into a room or out of one.
bool AreRoomsBusy();

}  // namespace velmora
