// Builds a player's first park: five blocks in a cross, each lined with ramps and stairs and topped with rails, and a
// few set pieces around them.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class ParkEditor;

// A spot for a rail or a ledge on top of a section.
struct InfoUwamonoPosition {
    Vec3 pos;
    int baseN = -1;  // the side type that it stands on; -1 for the block itself
    float rot = 0;   // yaw
};

class ParkGenerator : public Component {
public:
    Handle<ParkEditor> editor;

    void Generate(bool isMatRandom);
    // An empty walled arena instead.
    void toBattlePark();

    // The side type whose corner piece joins a side that ends in type `jn` to one that starts with `je`.
    static int getKadoJibId(int jn, int je);

private:
    struct Section;
    struct Side {
        int first = 0;  // side types
        int last = 0;
    };

    void generate(Section& section);
    Side generateSideJibs(Section& section, int div, int rot);
    void generateKadoJibs(Section& section, int rot, int jn, int je);
    void addCornerSpots(Section& section, Vec3 corner, int rot, int k, int jn, int je);
    void generateUwamono(const Section& section);
    void generateNnJibs();
    void settingMaterials();
};

}  // namespace velmora
