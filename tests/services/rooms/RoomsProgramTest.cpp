// velmora-rooms as its own process.
#include <csignal>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "services/rooms/RoomClient.h"

namespace velmora::rooms {
namespace {

TEST(RoomsProgram, ServesUntilTerminatedAndThenExitsCleanly) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t server = fork();
    if (server == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Port 0 lets the system pick a free port, so the test learns the address from the line
        // that the program prints. _exit is reached only if the program could not be started.
        execl(VELMORA_ROOMS_PROGRAM, "velmora-rooms", "--listen", "127.0.0.1:0", "--game-version", "7", nullptr);
        _exit(127);
    }
    // While the parent held this end open, a child that died without printing would leave fgets
    // waiting forever.
    close(out[1]);
    FILE* said = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, said), nullptr);
    std::fclose(said);
    char address[64] = {};
    ASSERT_EQ(std::sscanf(line, "Serving rooms at %63s", address), 1) << line;

    RoomClient client;
    client.Connect(address, "7");
    for (int i = 0; i < 10'000 && !client.IsInRoom(); ++i) {
        client.Poll();
        if (client.State() == ClientState::Lobby) client.CreateRoom("park", {});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(client.IsInRoom());

    kill(server, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(server, &status, 0), server);
    // False if the signal itself ended the process, so the program has to catch SIGTERM and return
    // 0 by its own path.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace velmora::rooms
