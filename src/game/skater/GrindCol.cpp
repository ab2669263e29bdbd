#include "game/skater/GrindCol.h"

#include "engine/scene/Object.h"

namespace velmora {

void GrindCol::SetEdgeScale() {
    if (!IsScaleAdjust) return;
    // Measured from the size as built, or a second fitting would undo the first.
    Owner().SetLocalScale(OriginalScale);
    const float width = std::abs(Owner().WorldScale().x);
    if (width > OriginalScale.x) Owner().SetLocalScale(OriginalScale * Vec3(OriginalScale.x / width, 1, 1));
}

}  // namespace velmora
