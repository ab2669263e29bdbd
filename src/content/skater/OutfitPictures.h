// The outfit editor's pictures, as texture resources. Each is a photograph of the real item on a mannequin, taken in
// the current scene when it is first loaded.
#pragma once

#include <string>

#include "game/skater/OutfitCatalog.h"

namespace velmora {

class Image;

void RegisterOutfitPictures();

// A skater in that outfit as the player's own face picture shows one: the face fills a square in the middle of the
// picture, a fifth of its height across, against the sky.
Image FacePortrait(const Outfit& grid, int width, int height);

// These answer resource paths.
std::string ItemPicture(int row, int item, outfit::Body wearer = outfit::kMan);
// For a row of which nothing is worn.
std::string OffPicture(int row);
// A size, a type or a print.
std::string ChoicePicture(outfit::Option option, int set, int choice);
inline const std::string kNothingPicture = "Thumbnail/wear/nothing";
inline const std::string kPlainPicture = "Thumbnail/wear/plain";
// The face of a player who wears the outfit that every player starts in, as lists of players show it.
inline const std::string kDefaultFacePicture = "Texture/ui/thm0";

}  // namespace velmora
