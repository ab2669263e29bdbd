// A link between clients and a UDP server on loopback that is worse than loopback: each datagram, either way, is held
// back for a while and may be lost. The room journeys play through it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace velmora {

struct LinkFaults {
    std::chrono::milliseconds delay{100};  // each way
    double loss = 0.05;                    // of the datagrams, each way
    std::uint64_t seed = 1;
};

class UdpRelay {
public:
    // Relays datagrams sent to Port() to the server at 127.0.0.1:serverPort, and its answers back. Each client (each
    // address that sends to it) gets a socket of its own towards the server, so that the server tells them apart.
    UdpRelay(int serverPort, LinkFaults faults);
    ~UdpRelay();

    int Port() const { return port_; }
    std::uint64_t Relayed() const { return relayed_; }
    std::uint64_t Lost() const { return lost_; }

private:
    struct Impl;
    void run(Impl& impl);

    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::uint64_t> relayed_ = 0, lost_ = 0;
    Impl* impl_ = nullptr;
    std::thread thread_;
};

}  // namespace velmora
