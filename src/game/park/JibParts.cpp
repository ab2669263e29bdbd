/*
 * Reads a jib's state from its live object. The kind in the name decides whether materials come
 * from the object itself or from its tagged parts.
 */
#include "game/park/JibParts.h"

#include "game/park/JibList.h"
#include "game/skater/WarpCol.h"

namespace velmora {

std::vector<Object*> PartsOf(Object& jib) {
    if (KindInName(jib.name) < kFirstSectionKind) return {&jib};
    std::vector<Object*> parts = jib.Children();
    std::erase_if(parts, [](const Object* child) { return !child->HasTag("JibChild"); });
    return parts;
}

Object* TwinOf(Object& jib) {
    // Only the warp kind is searched; a gate whose partner is not set also gives null.
    const WarpCol* gate = KindInName(jib.name) == kWarpGateKind ? jib.GetInChildren<WarpCol>() : nullptr;
    return gate ? gate->ToWarp.Get() : nullptr;
}

Jib RecordOf(Object& jib) {
    MaterialIds materials{};
    int lastKind = -1;
    for (const Object* part : PartsOf(jib)) {
        // Neighbouring parts of one kind are read once: for kinds 501, 501, 502, the first and
        // third count.
        if (std::exchange(lastKind, KindInName(part->name)) == KindInName(part->name)) continue;
        const MaterialIds slots = JibList::GetMatIdsByTra(*part);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Ids of 0 and -1 are passed over, so a part without a material cannot erase one found
            // earlier. Between two real ids, the later part wins.
            if (slots[slot] > 0) materials[slot] = slots[slot];
        }
    }
    return {KindInName(jib.name), DeployIdInName(jib.name), jib.Position(),
            jib.EulerAngles(),    jib.LocalScale(),         materials[kBankSlot],
            materials[kEdgeSlot], materials[kRailSlot],     materials[kContainerSlot]};
}

}  // namespace velmora
