#include "game/skater/WarpCol.h"

#include "game/skater/Riding.h"
#include "game/skater/Skater.h"

namespace velmora {
namespace {

// Long enough not to be sent straight back. Leaving each of the two gates takes half of it away.
constexpr float kWarpPause = 4;  // s

}  // namespace

void WarpCol::onTriggerEnter(Collider& other) {
    Skater* skater = LocalSkaterOf(other);
    if (!skater || skater->TimeBufWarp > 0) return;
    skater->TimeBufWarp = kWarpPause;
    ToWarp ? skater->Warp(ToWarp->Position()) : skater->SeekAndWarp(Owner().Parent()->Position());
}

void WarpCol::onTriggerExit(Collider& other) {
    if (Skater* skater = LocalSkaterOf(other)) skater->TimeBufWarp -= kWarpPause / 2;
}

}  // namespace velmora
