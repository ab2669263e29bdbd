// The skater's bodies and everything that they wear, as resources: "Prefab/wear/..." and their textures.
#pragma once

namespace velmora {

class Object;
class SkaterEdit;

void RegisterWardrobe();

// Gives an object all that its outfit needs: the component with its palettes and materials, the first body in the
// default outfit, and "attachAvaterMan". The parts are seen on the object's layer. SkaterEdit::SetSkater comes next.
SkaterEdit& AddOutfit(Object& skater);

}  // namespace velmora
