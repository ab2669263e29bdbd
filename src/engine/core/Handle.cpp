/*
 * Holds the throw that following an empty Handle ends in.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace velmora {

void ThrowEmptyHandle() {
    throw std::logic_error("followed a handle that is empty, or whose target was destroyed");
}

}  // namespace velmora
