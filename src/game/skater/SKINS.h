// The skinned renderers of one skater. It belongs to the skater's SkaterEdit, so it stays with the skater whatever
// happens to the list of skaters.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/SkinnedMeshRenderer.h"

namespace velmora {

class SKINS {
public:
    Handle<SkinnedMeshRenderer> PersonBody;
    // By part key; "board" is the deck.
    std::map<std::string, Handle<SkinnedMeshRenderer>, std::less<>> DicSMRs;

    // Takes the "skateboard" beside it as the board, and moves every part over to its skeleton.
    void SetPersonBody(SkinnedMeshRenderer& renderer);
    // Registers a part and binds it to the body's skeleton.
    void ChangeParts(const std::string& key, SkinnedMeshRenderer& renderer);
    void SetParts(SkinnedMeshRenderer& renderer) const;
    void SetDecks();

    // "person" is the body. Null when there is no such part.
    SkinnedMeshRenderer* Find(std::string_view key) const;
};

}  // namespace velmora
