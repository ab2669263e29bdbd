/*
 * Keeps a skater's parts and board moving with the body by giving them the body's skeleton, anew
 * whenever the body is replaced.
 */
#include "game/skater/SKINS.h"

namespace velmora {

void SKINS::SetPersonBody(SkinnedMeshRenderer& renderer) {
    PersonBody = renderer;
    // Reads the new PersonBody, and comes before the loop so that a board found beside the new
    // body takes the old one's place first.
    SetDecks();
    for (const auto& [key, part] : DicSMRs) {
        if (part) SetParts(*part);
    }
}

void SKINS::ChangeParts(const std::string& key, SkinnedMeshRenderer& renderer) {
    DicSMRs[key] = renderer;
    SetParts(renderer);
}

void SKINS::SetParts(SkinnedMeshRenderer& renderer) const {
    renderer.skeleton = PersonBody->skeleton;
}

void SKINS::SetDecks() {
    if (const Object* deck = PersonBody->Owner().Parent()->FindChild("skateboard")) {
        ChangeParts("board", deck->Require<SkinnedMeshRenderer>());
    }
}

SkinnedMeshRenderer* SKINS::Find(std::string_view key) const {
    if (key == "person") return PersonBody;
    const auto found = DicSMRs.find(key);
    return found == DicSMRs.end() ? nullptr : found->second.Get();
}

}  // namespace velmora
