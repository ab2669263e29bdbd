// The amusement park: a play scene of rides and play objects round the paths and lawns, and no bots.
#pragma once

namespace velmora {

class Scene;

void BuildAmusementPark(Scene& scene);

}  // namespace velmora
