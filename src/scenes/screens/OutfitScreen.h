// The outfit editor: a rail of categories at the right edge, and a drawer of items and options that opens beside it.
// Both keep to the right half of the screen, and leave the left to the skater.
#pragma once

namespace velmora {

class Scene;
class UIController;

void AddOutfitScreen(Scene& scene, UIController& controller);

}  // namespace velmora
