// The tailor's dummy: the human figure from the neck down as one net of quads, which can be let out into the shape of a
// garment. The skin and every garment are cut from the same net and bend by the same weights, which is why one layer
// stays outside another in any pose.
//
// The net is the figure's right half. The arm grows from a hole in the torso, and the leg from its lowest row.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Mesh.h"

namespace velmora {

enum class Zone { Torso, Arm, Leg, Foot, Loose };

// A point of the net; both numbers may be fractions. Foot and Loose only say that a vertex is not on it.
struct Place {
    Zone zone = Zone::Loose;
    float column = 0;
    float row = 0;
};

// Columns run from the breastbone round to the spine, and rows upwards.
namespace torso {
inline constexpr float kSide = 6, kSpine = 12;
inline constexpr float kHoleFront = 4, kHoleBack = 8;
inline constexpr float kWaist = 3, kArmpit = 8, kShoulder = 10, kNeckline = 12, kTop = 14;
}  // namespace torso

// Columns run from the underside by way of the front, and rows towards the hand.
namespace arm {
inline constexpr float kOutside = 6, kRound = 12;
inline constexpr float kWrist = 10, kKnuckles = 14;
}  // namespace arm

// Columns go on from the torso's and close along the inseam; rows run downwards.
namespace leg {
inline constexpr float kFront = 2.2f, kOutside = 6, kBack = 9.8f, kInseam = 13, kRound = 14;
inline constexpr float kAnkle = 12;
}  // namespace leg

// How far a garment stands off the skin, in metres. All zeros is the skin itself.
struct Fit {
    float chest = 0;
    float hips = 0;
    float neck = 0;
    float drape = 0;  // 1 falls straight from the chest to the hips, and 0 follows the waist
    float limb = 0;
    // The least radius of a sleeve or a leg, at the elbow or knee and at its end.
    float middle = 0;
    float end = 0;
    bool gathered = false;    // the end is drawn in to a cuff
    float folds = 0;          // how deep they are
    bool plainTorso = false;  // folds on the limbs only
};

struct Spot {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // metres over the cloth
    float shade = 1;
};

class Form {
public:
    Form(bool woman, const Fit& fit);

    Spot At(Place place) const;

private:
    struct Net {
        int columns = 0;
        std::vector<Spot> spots;

        int Rows() const { return static_cast<int>(spots.size()) / (columns + 1) - 1; }
        Spot& operator()(int column, int row) { return spots[row * (columns + 1) + column]; }
        const Spot& operator()(int column, int row) const { return spots[row * (columns + 1) + column]; }
    };

    Net& net(Zone zone) { return nets_[static_cast<std::size_t>(zone)]; }
    void shapeTorso(bool woman, const Fit& fit);
    void shapeArm(bool woman, const Fit& fit);
    void shapeLeg(bool woman, const Fit& fit);
    void findNormals();
    void addFolds(const Fit& fit);

    std::array<Net, 3> nets_;
};

// For the right half; the same for every fit and both sexes.
SkinWeights WeightsAt(Place place);

// The right arm at rest: `along` it from the shoulder, `out` towards the back of the hand, and `ahead`.
Vec3 OnArm(float along, float out, float ahead);

}  // namespace velmora
