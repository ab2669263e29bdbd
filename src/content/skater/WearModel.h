// What the skater is put together from: a part's name taken apart, and the model that answers to it.
// SculptedModels.h has those of the head, the creatures and the board.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace velmora {

// "out_w3_l_tp2_hood" is {"out", true, 3, 2, 2, false, true}.
struct WearRequest {
    std::string key;  // "hat", "face", "hige", "hair", "inr", "out", "pants", "shoes", "sox", "ew" or "maskear"
    bool woman = false;
    int item = 0;          // a beard's is 345 or 678
    int size = -1;         // 0 small to 2 large; -1 when the name has none
    int type = -1;         // -1 when the name has none
    bool covered = false;  // hair under a hat, or an inner top under an outer
    bool hood = false;
};

// Both meshes are skinned to the rig and have the same slots. The rules tint and print on the first two.
struct WearModel {
    MeshPtr mesh;     // null when there is no such thing
    MeshPtr distant;  // the light form; may be null
    std::vector<MaterialPtr> materials;
};

}  // namespace velmora
