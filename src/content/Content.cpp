#include "content/Content.h"

#include "content/jibs/JibKinds.h"
#include "content/park/Finishes.h"
#include "content/park/Posters.h"
#include "content/skater/Wardrobe.h"
#include "content/skater/clips/SkaterClips.h"

namespace velmora {

void RegisterContent() {
    RegisterWardrobe();
    RegisterFinishes();
    RegisterPosters();
    RegisterJibs();
    RegisterSkaterClips();
}

}  // namespace velmora
