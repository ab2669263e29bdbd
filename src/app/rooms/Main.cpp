// velmora-rooms: the room service's server, alone, until SIGINT or SIGTERM.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "game/online/GameRooms.h"
#include "services/rooms/RoomServer.h"

// Reads the options, blocks the stop signals, serves rooms from a server that lives in the inner
// block, and waits there for a signal. Leaving the block destroys the server before the program
// returns 0; an exception on the way is printed and returns 1.
int main(int argc, char** argv) try {
    std::string listen = "0.0.0.0:5056";
    std::string gameVersion = velmora::kRoomsGameVersion;
    CLI::App app("velmora-rooms: the rooms in which Velmora's players meet.", "velmora-rooms");
    app.add_option("--listen", listen, "HOST:PORT to serve at; port 0 takes a free one")->capture_default_str();
    app.add_option("--game-version", gameVersion, "the only game version let in")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's thread starts, so that only sigwait below sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    {
        // The last colon splits host from port, so a host may hold colons itself. Without any
        // colon, npos + 1 is 0 and the parse starts at the text's beginning, which stays in range
        // until the check below refuses it. That check also refuses "host:", "host:80x" and
        // "host:70000".
        const auto colon = listen.rfind(':');
        std::uint16_t port = 0;
        const char* end = listen.data() + listen.size();
        const auto [last, error] = std::from_chars(listen.data() + colon + 1, end, port);
        if (colon == std::string::npos || error != std::errc() || last != end) {
            throw std::runtime_error("--listen wants HOST:PORT, not " + listen);
        }
        velmora::rooms::ServerOptions options;
        options.host = listen.substr(0, colon);
        options.port = port;
        options.gameVersion = gameVersion;
        options.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        const velmora::rooms::RoomServer server(std::move(options));
        std::printf("Serving rooms at %s for game version %s\n", server.Address().c_str(), gameVersion.c_str());
        // Output to a pipe is buffered, and without this a waiting reader would not see the
        // address.
        std::fflush(stdout);

        int signal = 0;
        sigwait(&stops, &signal);
        std::printf("Stopping\n");
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "velmora-rooms: %s\n", error.what());
    return 1;
}
