// The amusement park's content that is asked for by path.
#pragma once

namespace velmora {

void RegisterAmusement();

}  // namespace velmora
