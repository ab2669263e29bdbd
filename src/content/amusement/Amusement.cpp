/*
 * Passes the registration on to the coaster, which adds its clip.
 */
#include "content/amusement/Amusement.h"

#include "content/amusement/Coaster.h"

namespace velmora {

void RegisterAmusement() {
    RegisterCoaster();
}

}  // namespace velmora
