// What a camera sees from one pose, in a picture of one size.
#pragma once

#include <array>

#include "engine/render/Camera.h"

namespace velmora {

class View {
public:
    // Any scale in the pose is left out.
    View(const Camera& camera, const Mat4& pose, Vec2 size);

    bool Sees(const Bounds& bounds) const;
    // The part of the picture that the box may cover, as fractions of it.
    Rect Cover(const Bounds& bounds) const;
    // To the nearest point of the box.
    float DistanceTo(const Bounds& bounds) const { return Distance(eye, glm::clamp(eye, bounds.min, bounds.max)); }
    // The metres that a pixel spans there.
    float PixelSizeAt(Vec3 point) const;
    // The unit vector from the point towards the viewer.
    Vec3 Facing(Vec3 point) const { return camera.orthographic ? -forward : Normalized(eye - point); }

    const Camera& camera;
    Vec2 size;  // pixels
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec2 halfSpan;  // from the middle of the picture to its edges: metres, or in perspective metres for each one ahead
    Mat4 toClip;

private:
    std::array<Vec4, 6> planes_;  // facing inwards
};

}  // namespace velmora
