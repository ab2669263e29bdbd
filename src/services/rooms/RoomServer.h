// The room service's server: a relay that knows rooms, their masters and the owners of their objects, and nothing of
// what the game sends through them. `velmora-rooms` runs one alone; with no address set, the game runs one in its own
// process on loopback.
//
// It stamps every message with its sender and refuses what the sender may not do: only an object's owner (for a room
// object, the master) streams it, calls on it as its driver or destroys it, and only the master writes the room's
// properties, opens or closes it and makes room objects. A client that sends a message that does not read, or more
// than the Limits allow, is dropped; the others see only that player leave.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmora::rooms {

struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free one
    std::size_t maxClients = 4095;
    // Only clients of this version are let in.
    std::string gameVersion;
    // A line for each client that joins or leaves a room, and for each that is dropped; on the server's thread.
    std::function<void(const std::string& line)> log;
};

class RoomServer {
public:
    // Binds at once; throws std::runtime_error when it can't. Serves on a thread of its own until destroyed.
    explicit RoomServer(ServerOptions options);
    ~RoomServer();  // stops, and lets every client go

    std::uint16_t Port() const;
    // "host:port", for RoomClient::Connect.
    std::string Address() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora::rooms
