// velmora-drive: reads one command a line, and answers each with one line of JSON.
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "drive/Driver.h"

namespace velmora {
namespace {

// Reads lines without ever taking in more than it can be asked about, so that it knows when a read would block.
class LineReader {
public:
    explicit LineReader(const std::optional<Path>& script)
        : file_(script ? open(script->c_str(), O_RDONLY | O_CLOEXEC) : STDIN_FILENO) {
        if (file_ < 0) throw FileError("cannot read the script " + script->string());
    }

    // Calls `whileWaiting`, if there is one, over and over until a line has come. Nothing at the end of the input.
    std::optional<std::string> Next(const Action& whileWaiting) {
        std::string line;
        for (char next = 0;; line += next) {
            // With a timeout of 0, poll returns 0 at once while nothing has come, and whileWaiting
            // gets its turn. With no callback the poll is skipped and the read below blocks.
            for (pollfd input{file_, POLLIN}; whileWaiting && poll(&input, 1, 0) == 0;) whileWaiting();
            // A last line without a newline still counts: "back" right before the end is returned
            // first, and the next call returns nothing. An empty line gives an empty string, which
            // is not the end.
            if (read(file_, &next, 1) != 1) return line.empty() ? std::nullopt : std::optional(line);
            if (next == '\n') return line;
        }
    }

private:
    int file_;
};

struct Arguments {
    DriverOptions options;
    std::optional<Path> script;
};

void declare(CLI::App& app, Arguments& arguments) {
    DriverOptions& options = arguments.options;
    const auto setSize = [&size = options.size](const std::string& text) {
        char extra = 0;
        // The %c catches anything after the size, so only exactly two fields pass: 1280x720 gives
        // 2, 1280x720p gives 3. Five characters a side keep the numbers small; 100000x720 stops at
        // its sixth digit with 1.
        const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
        if (!isSize || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 4096) {
            throw CLI::ValidationError("--size", "must be like 1280x720, each side from 16 to 4096");
        }
    };
    const std::map<std::string, SystemLanguage> languages = {{"en", SystemLanguage::English},
                                                             {"ja", SystemLanguage::Japanese},
                                                             {"ru", SystemLanguage::Russian},
                                                             {"pt", SystemLanguage::Portuguese}};

    app.add_option("--seed", options.seed, "Of the random numbers (default: 1)");
    app.add_option_function<std::string>("--size", setSize, "Of the screen (default: 1280x720)")->type_name("WxH");
    // The map is captured by copy, as the callback runs after this function has returned. IsMember
    // turns other codes away first, so at() finds its key.
    app.add_option_function<std::string>(
           "--system-language",
           [&options, languages](const std::string& code) { options.language = languages.at(code); })
        ->check(CLI::IsMember(languages));
    app.add_flag("--realtime", options.realtime, "Keep to the wall clock, and go on running between commands");
    app.add_option("script", arguments.script, "The commands (default: standard input)")->type_name("SCRIPT");
}

int drive(const Arguments& arguments) {
    // Opened before the driver is built, so a missing script fails without starting the game.
    LineReader input(arguments.script);
    Driver driver(arguments.options);
    // Empty unless in real time; the reader then blocks, and the game stands still between
    // commands.
    const Action keepRunning = arguments.options.realtime ? Action([&] { driver.RunFrame(); }) : nullptr;

    while (std::optional<std::string> line = input.Next(keepRunning)) {
        // For a blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole line goes.
        // Any line that is left has a character for the search below to find.
        line->erase(line->find_last_not_of(" \t\r") + 1);
        if (line->empty() || (*line)[line->find_first_not_of(" \t")] == '#') continue;
        // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw, and an
        // indent of -1 keeps the answer on one line.
        fmt::print("{}\n", driver.Run(*line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        // Output to a pipe is buffered, and a program at the other end may wait for this answer
        // before it sends the next command.
        std::fflush(stdout);
    }
    driver.Close();
    return driver.IsClean() ? 0 : 1;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    Arguments arguments;
    return RunProgram(
        "velmora-drive", "Plays Velmora without a window, one command a line.", argc, argv,
        [&](CLI::App& app) { declare(app, arguments); },
        [&](const Locations& locations) {
            arguments.options.locations = locations;
            return drive(arguments);
        });
}
