/*
 * Checks an address and hands it to xdg-open in a child process, then returns at once. The address
 * travels as a single argument with no shell in between, and a detached thread collects the child
 * when it exits.
 */
#include "engine/core/Browser.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace velmora {

bool IsWebAddress(std::string_view text) {
    return (text.starts_with("http://") || text.starts_with("https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void OpenWebPage(std::string address) {
    if (!IsWebAddress(address)) return Log::Warning("only http and https addresses are opened");

    // The driver talks on the standard streams, so the browser must keep off them.
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);

    char opener[] = "xdg-open";
    char* const arguments[] = {opener, address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error code and leaves errno out of it, so the warning below is
    // built from `error`.
    const int error = posix_spawnp(&child, opener, &streams, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&streams);

    if (error != 0) return Log::Warning("can't open {}: {}", address, std::strerror(error));
    // A finished child stays a zombie until someone waits for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace velmora
