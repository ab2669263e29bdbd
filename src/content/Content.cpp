#include "content/Content.h"

#include "content/skater/clips/SkaterClips.h"

namespace velmora {

void RegisterContent() {
    RegisterSkaterClips();
}

}  // namespace velmora
