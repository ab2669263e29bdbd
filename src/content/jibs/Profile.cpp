/*
 * Builds ramp surfaces by setting one side outline at each station of a path and joining the
 * copies. Each stretch gets a grid of its own, so shading is smooth within it and breaks where the
 * next one begins. The back wall and the ends close the body down to the ground. ShadeWalls
 * changes vertices already in the mesh, so it has to come after the drawing.
 */
#include "content/jibs/Profile.h"

#include <algorithm>

namespace velmora {

Profile& Profile::LineTo(Vec2 point, bool isEdge, float shade) {
    // Needs a stretch to carry on from, since Back() reads the last one.
    stretches.push_back({{Back(), point}, isEdge, shade});
    return *this;
}

void Sweep(MeshBuilder& mesh, const Profile& profile, std::span<const Station> path) {
    for (const Stretch& stretch : profile.stretches) {
        mesh.Within(Mat4(1), [&] {
            mesh.slot = stretch.isEdge ? 1 : 0;
            mesh.color = kWhite.Shaded(stretch.shade);
            mesh.Grid(static_cast<int>(path.size()) - 1, static_cast<int>(stretch.points.size()) - 1,
                      [&](int column, int row) { return GridPoint{path[column].At(stretch.points[row])}; });
        });
    }
}

void AddBackWall(MeshBuilder& mesh, const Profile& profile, const Station& left, const Station& right) {
    const Vec2 top = profile.Back();
    mesh.Polygon({right.At({top.x, 0}), right.At(top), left.At(top), left.At({top.x, 0})});
}

void AddEnd(MeshBuilder& mesh, const Profile& profile, const Station& station, bool isLeftEnd) {
    std::vector<Vec3> outline{station.At(profile.Foot())};
    for (const Stretch& stretch : profile.stretches) {
        // Skips each first point, which repeats the end of the stretch before.
        for (std::size_t i = 1; i < stretch.points.size(); ++i) outline.push_back(station.At(stretch.points[i]));
    }
    outline.push_back(station.At({profile.Back().x, 0}));
    // Seen from the other side, the same outline runs the opposite way round.
    if (isLeftEnd) std::ranges::reverse(outline);
    mesh.Within(Mat4(1), [&] {
        mesh.slot = 1;
        mesh.Polygon(outline);
    });
}

void ShadeWalls(MeshBuilder& mesh) {
    for (Vertex& vertex : mesh.Draft().vertices) {
        if (std::abs(vertex.normal.y) < 0.01f)
            vertex.color = vertex.color.Shaded(Lerp(0.8f, 0.98f, vertex.position.y / 1.5f));
    }
}

}  // namespace velmora
