// velmora-rooms: the room service's server, alone, until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "game/data/DB.h"
#include "services/rooms/RoomServer.h"

int main(int argc, char** argv) {
    std::string listen = "0.0.0.0:5056";
    std::string gameVersion = std::to_string(velmora::DB::Version);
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

    const auto colon = listen.rfind(':');
    try {
        if (colon == std::string::npos) throw std::runtime_error("--listen wants HOST:PORT, not " + listen);
        velmora::rooms::ServerOptions options;
        options.host = listen.substr(0, colon);
        options.port = static_cast<std::uint16_t>(std::stoul(listen.substr(colon + 1)));
        options.gameVersion = gameVersion;
        options.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        const velmora::rooms::RoomServer server(std::move(options));
        std::printf("Serving rooms at %s for game version %s\n", server.Address().c_str(), gameVersion.c_str());
        std::fflush(stdout);

        int signal = 0;
        sigwait(&stops, &signal);
        std::printf("Stopping\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-rooms: %s\n", error.what());
        return 1;
    }
    return 0;
}
