// What the game and its driver have in common as programs.
#pragma once

#include <functional>

#include "app/Game.h"

namespace CLI {
class App;
}

namespace velmora {

// Reads --data, --settings and the options that `declare` adds, then calls `run`. A bad option, or an exception, ends
// the program with one line on standard error. Returns the exit code.
int RunProgram(const char* name, const char* description, int argc, char** argv,
               const std::function<void(CLI::App&)>& declare, const std::function<int(const Locations&)>& run);

}  // namespace velmora
