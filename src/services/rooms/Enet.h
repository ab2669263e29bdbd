// What the room service's two ends share of ENet.
#pragma once

#include <memory>
#include <span>
#include <string>

#include <enet/enet.h>

#include "services/rooms/Wire.h"

namespace velmora::rooms {

// ENet pings a quiet peer twice a second, so one that has said nothing for this long is gone.
constexpr enet_uint32 kSilence = 6000;  // ms

struct HostDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostPtr = std::unique_ptr<ENetHost, HostDeleter>;

// Before the first host. On Linux it only reads the time; once is enough for every host.
void StartEnet();

// Reads "host:port"; false when it does not.
bool ParseAddress(const std::string& text, ENetAddress& address);
std::string FormatAddress(const ENetAddress& address);

// As it connects, and once it has: how long a silent peer is waited for, and streams that are never thinned out. ENet's
// throttle drops unreliable packets while it sees loss or a slower round trip, which at a few small packets a second
// only makes other players stand still and then leap.
void TunePeer(ENetPeer* peer);

// A packet of the control channel (reliable, ordered) or of the streams (unreliable).
ENetPacket* MakePacket(std::span<const std::uint8_t> bytes, std::uint8_t channel);

// Queues a packet for one peer; a peer that is no longer connected takes nothing, and the packet is let go.
void Send(ENetPeer* peer, std::uint8_t channel, ENetPacket* packet);

inline std::span<const std::uint8_t> BytesOf(const ENetPacket* packet) {
    return {packet->data, packet->dataLength};
}

}  // namespace velmora::rooms
