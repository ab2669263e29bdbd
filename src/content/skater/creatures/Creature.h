// The bodies that wear no outfit: the skeleton, the robot and the bear. Each is one slot with one picture, which holds
// its face, its chest and a row of plain swatches, so that a change of picture recolours all of it.
#pragma once

#include "content/kit/Painter.h"
#include "content/skater/Sculptor.h"

namespace velmora {

void SculptSkeleton(Sculptor& s);
void SculptRobot(Sculptor& s);
void SculptBear(Sculptor& s);

// `colour` is 0 to 4.
Image PaintSkeleton(int colour);
Image PaintRobot(int colour);
Image PaintBear(int colour);

// What the three have in common.
namespace creature {

enum class Swatch { Main, Second, Accent, Dark };

struct Scheme {
    std::uint32_t main, second, accent, dark;
};

// The squares of the figure's front, in x and y, that the two paintings cover.
inline constexpr Rect kFace{{-0.2f, 1.47f}, {0.2f, 1.87f}};
inline constexpr Rect kChest{{-0.35f, 0.8f}, {0.35f, 1.5f}};

void Plain(Sculptor& s, Swatch swatch, const Sculptor::Drawing& draw);
void WithFace(Sculptor& s, const Sculptor::Drawing& draw);
void WithChest(Sculptor& s, const Sculptor::Drawing& draw);

// Both are painted over the main colour, in the figure's own x and y. `half` is painted twice, once mirrored.
struct Painting {
    std::function<void(Painter&)> half = {};
    std::function<void(Painter&)> whole = {};
};
Image PaintHide(const Scheme& scheme, const Painting& face, const Painting& chest);

// Draws on the head bone, and then enlarges the drawing about the neck: a big head is a friendly one.
void BigHead(Sculptor& s, float scale, const Sculptor::Drawing& draw);
// Draws on a bone of the right arm, from its joint, with the arm running down -y and the palm facing -x.
void AlongArm(Sculptor& s, Bone bone, const Sculptor::Drawing& draw);
// Three fingers and a thumb, for a palm that ends at the knuckles.
void Fingers(Sculptor& s, float radius, float spacing);
// A slice of the right foot at height y. At `size` 1 it is the outline of the sole.
Vec3 AroundFoot(float bearing, float y, Vec2 size, float back = 0);

}  // namespace creature
}  // namespace velmora
