/*
 * Wraps the ENet calls that both ends make: starting the library once, reading and writing
 * addresses, tuning a peer, and making and sending packets.
 */
#include "services/rooms/Enet.h"

#include <charconv>
#include <mutex>

namespace velmora::rooms {
void StartEnet() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

bool ParseAddress(const std::string& text, ENetAddress& address) {
    StartEnet();
    // Splits at the last colon, so "a:b:7000" gives the host "a:b" and port 7000.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    unsigned port = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data() + colon + 1, end, port);
    if (error != std::errc() || last != end || port > 65535) return false;
    address.port = static_cast<enet_uint16>(port);
    return enet_address_set_host(&address, text.substr(0, colon).c_str()) == 0;
}

std::string FormatAddress(const ENetAddress& address) {
    char host[64] = {};
    if (enet_address_get_host_ip(&address, host, sizeof host) != 0) return "?";
    return std::string(host) + ":" + std::to_string(address.port);
}

void TunePeer(ENetPeer* peer) {
    // With the least and the greatest timeout equal, the retry limit no longer matters: 6000 ms
    // without an acknowledgement ends the connection.
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, kSilence, kSilence);
    // Told to the other end too, which must not hear it before the handshake is through.
    if (peer->state == ENET_PEER_STATE_CONNECTED)
        enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
}

ENetPacket* MakePacket(std::span<const std::uint8_t> bytes, std::uint8_t channel) {
    return enet_packet_create(bytes.data(), bytes.size(), channel == wire::kControl ? ENET_PACKET_FLAG_RELIABLE : 0);
}

void Send(ENetPeer* peer, std::uint8_t channel, ENetPacket* packet) {
    // A successful send hands the packet to ENet. After a failed one it is ours to free, unless
    // its reference count shows that another queued send still uses it.
    if (enet_peer_send(peer, channel, packet) != 0 && packet->referenceCount == 0) enet_packet_destroy(packet);
}

}  // namespace velmora::rooms
