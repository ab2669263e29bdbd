// The sculpted parts of a skater, with their materials: the head and what it wears, the creatures, the board.
#pragma once

#include "content/skater/WearModel.h"

namespace velmora {

// For the keys "face", "hige", "hair", "hat", "ew" and "maskear". A hat's unknown type is its first.
WearModel HeadModel(const WearRequest& request);
// `body` is 2 (skeleton), 3 (robot) or 4 (bear).
WearModel CreatureModel(int body);
// With deck 0's graphic on slot 0.
WearModel BoardModel();

// "Texture/decks/deck_3", "Texture/eyewear/ew1" or "Texture/persons/bear_c2"; null for any other kind of path, or a
// number that there is none of.
TexturePtr SculptedTexture(const std::string& path);

}  // namespace velmora
