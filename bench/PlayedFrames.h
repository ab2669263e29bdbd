// A frame benchmark of the game as the player sees it: the driver plays its way there, then each iteration is a frame,
// drawn and finished.
#pragma once

#include <initializer_list>

#include <benchmark/benchmark.h>

#include "drive/Driver.h"

namespace velmora {

// Runs the driver commands in turn, then times the frames. Skips the benchmark if a command fails.
void TimePlayedFrames(benchmark::State& state, Driver& driver, std::initializer_list<const char*> steps);

}  // namespace velmora
