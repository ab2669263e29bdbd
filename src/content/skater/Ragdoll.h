// The bodies that a fallen skater tumbles on.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace velmora {

class Body;
class Collider;
class Object;

// In the same order: the hips first and the board last, twelve in all.
struct Ragdoll {
    std::vector<Handle<Body>> bodies;
    std::vector<Handle<Collider>> colliders;
};

// For a model whose rig (AddRig) is still at rest. The bodies start kinematic and without gravity, and their colliders
// disabled, so that the clips move the bones until the skater falls.
Ragdoll AddRagdoll(Object& model);

}  // namespace velmora
