// How a top is described, for the files that sew its parts.
#pragma once

#include "content/skater/clothes/Clothes.h"

namespace velmora {

enum class Neck { Scoop, Crew, Shirt, Stand, Rib, Hooded };
enum class Front { Closed, HalfOpen, Open };

struct Top {
    enum Feature : unsigned {
        kLogo = 1 << 0,
        kButtons = 1 << 1,
        kZip = 1 << 2,
        kRibbed = 1 << 3,  // gathered at the hem and the cuffs
        kCuffs = 1 << 4,
        kChestPocket = 1 << 5,
        kFlapPockets = 1 << 6,  // with a yoke and panel seams
        kPouch = 1 << 7,
        kSlashPockets = 1 << 8,
        kVarsity = 1 << 9,  // pale sleeves, striped ribs and a badge
        kQuilted = 1 << 10,
        kPiping = 1 << 11,
    };

    float hem;     // the row of the torso, in medium
    float sleeve;  // the row of the arm; 0 for none
    float ease;    // m, in medium
    Neck neck;
    unsigned features;

    bool Has(Feature feature) const { return (features & feature) != 0; }
};

// The row of the neckline, which dips in front.
inline float NecklineAt(float column) {
    return torso::kNeckline - 0.45f * Bump(column, 3);
}

// `gap` is the column at which the neckline starts.
void SewCollar(Tailor& t, Neck neck, float gap, bool isUnder);

// How far off the skin a top lies round the neck.
inline constexpr float kUnderNeckEase = 0.004f, kOverNeckEase = 0.011f;

}  // namespace velmora
