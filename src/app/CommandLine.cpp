/*
 * Wraps a program's run in option parsing and turns each way it can end into an exit code.
 * `declare` must add its options before the parse, and `run` is called after it, inside the same
 * try, so its exceptions are reported too.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace velmora {

int RunProgram(const char* name, const char* description, int argc, char** argv,
               const std::function<void(CLI::App&)>& declare, const std::function<int(const Locations&)>& run) {
    const auto fail = [name](const std::exception& error, int code) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return code;
    };

    CLI::App options(description, name);
    try {
        Locations locations;
        options.add_option("--data", locations.data, "The folder for saves (default: $XDG_DATA_HOME/velmora)")
            ->type_name("DIR");
        options
            .add_option("--settings", locations.settings, "A settings file (default: settings.toml in the data folder)")
            ->type_name("FILE");
        if (declare) declare(options);
        options.parse(argc, argv);
        return run(locations);
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it has to be caught first; otherwise --help would end
        // as a bad option with code 2.
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        return fail(error, 1);
    }
}

}  // namespace velmora
