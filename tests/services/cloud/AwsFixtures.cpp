/*
 * Serves canned HTTP answers on loopback and runs helper programs for the cloud tests. A
 * FixtureServer has one thread that takes connections in turn, reads one request from each,
 * records it and asks a callback for the raw bytes to send; without bytes the connection stays
 * open and silent until the server is destroyed. The test thread reads the recorded requests
 * through a mutex. PeerProcess starts a program, waits until it prints an expected text and stops
 * it on destruction.
 */
#include "AwsFixtures.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL keeps a client that has already gone from ending the test process with
        // SIGPIPE. send may take only part of the bytes, hence the loop.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::optional<FixtureRequest> readRequest(int socket) {
    std::string data;
    char buffer[65536];
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    for (;;) {
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const auto lengthAt = [&] {
                std::string lower = data.substr(0, headerEnd);
                std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
                // The leading newline ties the match to the start of a line, so a longer header
                // name with the same ending doesn't count. The pattern has 16 characters, which is
                // the offset to the number below; without the header the length stays 0.
                return lower.find("\ncontent-length:");
            }();
            if (lengthAt != std::string::npos) length = std::stoul(data.substr(lengthAt + 16));
        }
        // The 4 is the blank line's "\r\n\r\n": with headers ending at 100 and a length of 7, the
        // request is complete at 111 bytes.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return std::nullopt;
        data.append(buffer, static_cast<std::size_t>(got));
    }

    FixtureRequest request;
    std::string_view head(data.data(), headerEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string_view first = head.substr(0, lineEnd);
    request.method = first.substr(0, first.find(' '));
    // Takes what lies between the first and the last space: in "GET /a HTTP/1.1" these are at 3
    // and 6, which gives 2 characters from 4, "/a".
    request.path = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
    head.remove_prefix(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2);
    while (!head.empty()) {
        const auto end = head.find("\r\n");
        const std::string_view line = head.substr(0, end);
        const auto colon = line.find(':');
        std::string name(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
        while (value.starts_with(' ')) value.remove_prefix(1);
        // A header that is repeated keeps its last value.
        request.headers[name] = value;
        head.remove_prefix(end == std::string_view::npos ? head.size() : end + 2);
    }
    request.body = data.substr(headerEnd + 4, length);
    return request;
}

}  // namespace

FixtureServer::FixtureServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one, which getsockname reads back. The socket listens
    // before the thread starts, so clients can connect as soon as the constructor returns.
    sockaddr_in address = loopback(0);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 64) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&FixtureServer::serve, this);
}

FixtureServer::~FixtureServer() {
    stopping_ = true;
    // Joined before anything is closed, because the thread uses the listener and held_ without a
    // lock.
    thread_.join();
    for (const int socket : held_) close(socket);
    close(listener_);
}

std::vector<FixtureRequest> FixtureServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FixtureServer::serve() {
    constexpr int kStopCheck = 20;  // ms
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waking every 20 ms lets the thread notice stopping_ even when no client connects.
        if (poll(&waiting, 1, kStopCheck) <= 0) continue;
        const int socket = accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        const std::optional<FixtureRequest> request = readRequest(socket);
        if (!request) {
            close(socket);
            continue;
        }
        {
            // Recorded before it is answered, so a test that has its answer also finds the
            // request. The lock is released before the callback runs.
            std::lock_guard lock(mutex_);
            requests_.push_back(*request);
        }
        if (const std::optional<std::string> bytes = answer_(*request)) {
            sendAll(socket, *bytes);
            shutdown(socket, SHUT_WR);
            close(socket);
        } else {
            // The client sees neither data nor a close, so only its own timeout ends the request.
            held_.push_back(socket);
        }
    }
}

// Each line in headers must bring its own "\r\n", since the blank line that ends the head follows
// directly.
std::string HttpAnswer(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    // Closed again without listening, so a connection to this port is refused.
    close(probe);
    return ntohs(address.sin_port);
}

std::string PostRaw(int port, const std::string& headers, const std::string& body) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    sendAll(connection, "POST / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n" +
                            headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    std::string answer;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = recv(connection, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, static_cast<std::size_t>(got));
    close(connection);
    return answer;
}

PeerProcess::PeerProcess(const std::vector<std::string>& arguments, const std::string& ready) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        // The child's standard output is now the only copy it needs; spare write ends would keep
        // the reader from seeing the end of the output.
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if execvp failed. _exit skips the exit handlers and buffered output that
        // the child inherited from the test process.
        _exit(127);
    }
    // Without this the parent would hold the pipe open itself, and read would never return 0 after
    // the child ends.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];

    constexpr auto kStartLimit = std::chrono::seconds(20);
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    std::string printed;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{output_, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        char buffer[1024];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        // The program ended before it was ready, so there is no point in waiting for the deadline.
        if (got <= 0) break;
        printed.append(buffer, static_cast<std::size_t>(got));
        const auto found = printed.find(ready);
        if (found != std::string::npos) {
            const auto start = printed.rfind('\n', found);
            readyLine_ = printed.substr(start == std::string::npos ? 0 : start + 1);
            readyLine_ = readyLine_.substr(0, readyLine_.find('\n'));
            // Keeps reading after the start, since a program whose pipe is full would block on its
            // next print.
            drain_ = std::thread([output = output_] {
                char ignored[4096];
                while (read(output, ignored, sizeof ignored) > 0) {
                }
            });
            return;
        }
    }
    // The destructor doesn't run when a constructor throws, so the child and the pipe are cleaned
    // up here.
    stop();
    throw std::runtime_error(arguments[0] + " did not start: " + printed);
}

PeerProcess::~PeerProcess() {
    stop();
}

// The order matters: the drain thread ends only when the pipe does, so the child is stopped first,
// then the thread joined, then the descriptor closed. Resetting both to -1 makes a second call
// harmless.
void PeerProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (drain_.joinable()) drain_.join();
    if (output_ >= 0) close(output_);
    output_ = -1;
}

bool HasProgram(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace velmora
