/*
 * Lowers a skater by a quarter unit in world space when the tagged object, or its direct child,
 * enters.
 */
#include "game/skater/WireGapCol.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace velmora {

void WireGapCol::onTriggerEnter(Collider& other) {
    Object* skater = other.Owner().HasTag("Skater") ? &other.Owner() : other.Owner().Parent();
    if (skater && skater->HasTag("Skater")) skater->Translate(kDown * 0.25f, Space::World);
}

}  // namespace velmora
