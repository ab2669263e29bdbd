/*
 * Carries datagrams between clients and the server on one thread. What arrives on the listener
 * goes out through the sender's own upstream socket, and what arrives on an upstream socket goes
 * back through the listener. Each datagram is either dropped on arrival or queued with the time it
 * is due, and each pass of the loop sends those whose time has come.
 */
#include "support/UdpRelay.h"

#include <cstring>
#include <map>
#include <queue>
#include <stdexcept>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "support/Loopback.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// Port 0 lets the system choose a free port, which portOf then reads back. The socket does not
// block, so a receive that finds nothing returns at once.
int boundSocket(int port) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    if (socket < 0) throw std::runtime_error("no UDP socket");
    const sockaddr_in address = Loopback(port);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        throw std::runtime_error("can't bind a UDP socket on loopback");
    }
    return socket;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// The client's address, as a key.
std::uint64_t keyOf(const sockaddr_in& address) {
    return std::uint64_t{address.sin_addr.s_addr} << 16 | address.sin_port;
}

}  // namespace

struct UdpRelay::Impl {
    struct Datagram {
        Clock::time_point due;
        int socket;
        sockaddr_in to;
        std::string bytes;
        // With std::greater this puts the datagram that is due first on top of the queue.
        bool operator>(const Datagram& other) const { return due > other.due; }
    };
    struct Client {
        sockaddr_in address;
        int upstream;  // towards the server
    };

    LinkFaults faults;
    sockaddr_in server;
    int listener;
    RandomSource random;
    // Entries stay until the relay ends, so the server sees a client at the same address
    // throughout.
    std::map<std::uint64_t, Client> clients;
    std::priority_queue<Datagram, std::vector<Datagram>, std::greater<>> held;
};

UdpRelay::UdpRelay(int serverPort, LinkFaults faults) {
    const int listener = boundSocket(0);
    port_ = portOf(listener);
    impl_ = new Impl{faults, Loopback(serverPort), listener, RandomSource(faults.seed), {}, {}};
    thread_ = std::thread([this] { run(*impl_); });
}

UdpRelay::~UdpRelay() {
    stopping_ = true;
    // The thread uses the sockets and impl_, so it has to be done before they go.
    thread_.join();
    for (const auto& [key, client] : impl_->clients) close(client.upstream);
    close(impl_->listener);
    delete impl_;
}

void UdpRelay::run(Impl& impl) {
    char buffer[65536];
    const auto hold = [&](int socket, const sockaddr_in& to, const char* bytes, ssize_t size) {
        // With a loss of 0.05, a draw of 0.03 drops the datagram and one of 0.4 keeps it.
        if (impl.random.Value() < impl.faults.loss) {
            ++lost_;
            return;
        }
        impl.held.push(
            {Clock::now() + impl.faults.delay, socket, to, std::string(bytes, static_cast<std::size_t>(size))});
    };

    while (!stopping_) {
        std::vector<pollfd> watched{{impl.listener, POLLIN, 0}};
        // Runs in step with `watched`; the null entry marks the listener. The pointers stay good
        // when a client is added below, since a map does not move its elements.
        std::vector<const Impl::Client*> owners{nullptr};
        for (const auto& [key, client] : impl.clients) {
            watched.push_back({client.upstream, POLLIN, 0});
            owners.push_back(&client);
        }
        // Waits at most 1 ms, so that held datagrams go out on time and stopping_ is noticed
        // without traffic.
        poll(watched.data(), watched.size(), 1);

        for (std::size_t i = 0; i < watched.size(); ++i) {
            if ((watched[i].revents & POLLIN) == 0) continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size =
                recvfrom(watched[i].fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (size < 0) continue;
            if (owners[i]) {
                hold(impl.listener, owners[i]->address, buffer, size);  // an answer, back to its client
                continue;
            }
            auto client = impl.clients.find(keyOf(from));
            if (client == impl.clients.end())
                client = impl.clients.emplace(keyOf(from), Impl::Client{from, boundSocket(0)}).first;
            hold(client->second.upstream, impl.server, buffer, size);
        }

        for (const Clock::time_point now = Clock::now(); !impl.held.empty() && impl.held.top().due <= now;) {
            // This refers to the element inside the queue, so it is popped only after the send.
            const Impl::Datagram& due = impl.held.top();
            sendto(due.socket, due.bytes.data(), due.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&due.to),
                   sizeof due.to);
            ++relayed_;
            impl.held.pop();
        }
    }
}

}  // namespace velmora
