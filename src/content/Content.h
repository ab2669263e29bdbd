// Everything that the game looks and sounds like.
#pragma once

namespace velmora {

// Tells the launch's Resources how each thing is made. Nothing is built until it is asked for.
void RegisterContent();

}  // namespace velmora
