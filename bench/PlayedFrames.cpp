/*
 * Plays the steps untimed, giving up with the driver's own error at the first that fails, and
 * finishes one drawing before the loop so that its cost stays out.
 */
#include "PlayedFrames.h"

#include "engine/render/Display.h"

namespace velmora {

void TimePlayedFrames(benchmark::State& state, Driver& driver, std::initializer_list<const char*> steps) {
    for (const char* step : steps) {
        if (const nlohmann::json answer = driver.Run(step); answer.contains("error"))
            return state.SkipWithError(answer["error"].get<std::string>().c_str());
    }
    Display::Current().DrawAndFinish();

    for ([[maybe_unused]] auto iteration : state) {
        driver.RunFrame();
        Display::Current().DrawAndFinish();
    }
}

}  // namespace velmora
