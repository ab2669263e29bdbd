/*
 * Turns a camera and a pose into axes, a clip matrix and six frustum planes, once, in the
 * constructor. The queries then read only these and the camera, which is held by reference and
 * must outlive the view.
 */
#include "engine/render/View.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

namespace velmora {

View::View(const Camera& viewer, const Mat4& pose, Vec2 pixels)
    : camera(viewer), size(glm::max(pixels, Vec2(1))), eye(pose[3]) {
    const Mat3 axes = glm::mat3_cast(LookRotation(Vec3(pose[2]), Vec3(pose[1])));
    right = axes[0];
    up = axes[1];
    forward = axes[2];

    const float halfHeight = camera.orthographic ? camera.orthographicSize
                                                 : std::tan(Radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) / 2);
    halfSpan = {halfHeight * size.x / size.y, halfHeight};
    // The frustum is given by its edges on the near plane, while halfSpan in perspective is
    // measured 1 m ahead.
    const Vec2 edge = camera.orthographic ? halfSpan : halfSpan * camera.nearClip;
    const auto project = camera.orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    Mat4 toView(glm::transpose(axes));
    toView[3] = Vec4(-(eye * axes), 1);
    toClip = project(-edge.x, edge.x, -edge.y, edge.y, camera.nearClip, camera.farClip) * toView;

    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z; each half is a plane,
        // made from two rows of the matrix.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // Tests the corner farthest along the plane's normal, so a box is refused only when it is
        // wholly outside one plane.
        return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

Rect View::Cover(const Bounds& bounds) const {
    const Rect whole{{0, 0}, {1, 1}};
    Rect cover{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int i = 0; i < 8; ++i) {
        const Vec4 clip = toClip * Vec4(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
        // A corner level with the eye or behind it has no place in the picture.
        if (clip.w <= 0) return whole;
        const Vec2 point = Vec2(clip) / clip.w * 0.5f + 0.5f;
        cover = {glm::min(cover.min, point), glm::max(cover.max, point)};
    }
    return cover.Intersection(whole);
}

float View::PixelSizeAt(Vec3 point) const {
    // With halfSpan.y 1 and 1000 pixels of height, a point 10 m ahead gives 0.02 m.
    const float ahead = camera.orthographic ? 1 : std::max(Dot(point - eye, forward), camera.nearClip);
    return 2 * halfSpan.y * ahead / size.y;
}

}  // namespace velmora
