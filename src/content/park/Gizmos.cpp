/*
 * Builds the editor's gizmos, hidden, under one object and hands back pointers to them. A gizmo
 * has two kinds of children: looks, which have a mesh and no collider, and handles, which have a
 * trigger box and no mesh, so that the area to grab can be larger than what is seen. The shape
 * helpers draw round the gizmo's middle, addShape makes the result visible, and addHandle puts a
 * box at the matching spot. Nothing else ties a handle to its look, so the two have to be moved
 * together.
 */
#include "content/park/Gizmos.h"

#include "content/kit/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"

namespace velmora {
namespace {

// At scale 1, which the editor gives a gizmo 20 m from the camera; there a gizmo is about a sixth of the screen.
constexpr float kArrowLength = 3;
constexpr float kRingRadius = 2.4f;
constexpr float kStemLength = 2.6f;
constexpr float kHandleSize = 1.1f;  // m across a handle's collider: a finger's width at that distance

constexpr Color kRed = Color::Hex(0xff4d5e);
constexpr Color kGreen = Color::Hex(0x5be37a);
constexpr Color kBlue = Color::Hex(0x3f8cff);
constexpr Color kGold = Color::Hex(0xffcf3f);

// Unlit and over everything, so that a handle inside a bank can still be seen and grabbed.
MaterialPtr ink(Color color) {
    // Each call makes a material of its own, so recolouring one shape leaves the others as they
    // are.
    return MakeMaterial({.name = "gizmo", .color = color, .unlit = true, .depth = DepthMode::OnTop});
}

void addHandle(Object& gizmo, const char* name, Vec3 at) {
    Object& handle = gizmo.AddChild(name, at);
    handle.tag = "Cursor";
    // A trigger, so that it can be picked without blocking anything in the park.
    handle.Add<BoxCollider>(Vec3(kHandleSize)).SetTrigger(true);
}

void addShape(Object& gizmo, MeshBuilder& shape, Color color) {
    gizmo.AddChild("look").Add<MeshRenderer>(shape.Build(), ink(color)).castShadows = false;
}

// Along +y, then turned onto its axis.
MeshBuilder arrow(Quat onto) {
    constexpr float kHead = 0.75f;
    const Vec2 cone[] = {{0, kArrowLength - kHead}, {0.34f, kArrowLength - kHead}, {0, kArrowLength}};
    MeshBuilder shape;
    shape.Within(glm::mat4_cast(onto), [&] {
        // Starts 0.25 m out, so that the three arrows leave a gap in the middle instead of running
        // into each other, and ends at 2.25 m, where the cone's base lies.
        shape.Cylinder(kUp * 0.25f, kUp * (kArrowLength - kHead), 0.08f);
        shape.Lathe(cone, 16);
    });
    return shape;
}

MeshBuilder ring(Quat onto) {
    constexpr int kSegments = 48;
    std::vector<Vec3> path;
    // Runs to 48 inclusive: the 49th point falls on the first, at 360 degrees, and closes the
    // ring.
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = Radians(360.f * static_cast<float>(i) / kSegments);
        path.push_back(onto * Vec3(std::cos(angle) * kRingRadius, 0, std::sin(angle) * kRingRadius));
    }
    MeshBuilder shape;
    shape.Tube(path, 0.07f, 8);
    return shape;
}

MeshBuilder knob(Vec3 at, Vec3 size) {
    MeshBuilder shape;
    // The rounding follows the thinnest side, so it stays well under half of it: a 0.55 m knob
    // gets 0.11 m.
    shape.RoundedBox(at, size, std::min({size.x, size.y, size.z}) * 0.2f);
    return shape;
}

MeshBuilder stem(Vec3 to) {
    MeshBuilder shape;
    // `to` must not be zero, as its direction is taken here, and must be longer than the 0.25 m
    // gap.
    shape.Cylinder(Normalized(to) * 0.25f, to, 0.07f);
    shape.RoundedBox(to, Vec3(0.5f), 0.08f);
    return shape;
}

Text3D& addReadOut(Object& gizmo) {
    // Clear of the ring's top at 2.4 m and of the upright scale block, which ends at 2.85 m.
    Object& line = gizmo.AddChild("readOut", kUp * (kRingRadius + 1));
    Text3D& text = line.Add<Text3D>();
    text.size = 0.9f;
    text.face = Typeface::Heavy;
    text.onTop = true;
    // Hidden apart from its gizmo, so showing the gizmo does not yet show the read-out.
    line.SetActive(false);
    return text;
}

Object& addGizmo(Object& parent, const char* name) {
    Object& gizmo = parent.AddChild(name);
    gizmo.SetActive(false);
    return gizmo;
}

Object& addMove(Object& parent) {
    Object& gizmo = addGizmo(parent, "cursorMove");
    const std::tuple<const char*, Vec3, Color> axes[] = {
        {"colMoveX", kRight, kRed}, {"colMoveY", kUp, kGreen}, {"colMoveZ", kForward, kBlue}};
    for (const auto& [name, axis, color] : axes) {
        MeshBuilder shape = arrow(FromTo(kUp, axis));
        addShape(gizmo, shape, color);
        // Centred at 2.5 m, the box reaches from 1.95 to 3.05 m and so takes in the whole head,
        // which runs from 2.25 to 3 m.
        addHandle(gizmo, name, axis * (kArrowLength - 0.5f));
    }
    return gizmo;
}

// Each knob sits where its ring runs along the axis that the finger drags it by.
Object& addRot(Object& parent, bool isHorizontalOnly) {
    Object& gizmo = addGizmo(parent, isHorizontalOnly ? "cursorRotHoriz" : "cursorRot");
    struct Turn {
        const char* name;
        Quat ring;
        Vec3 knob;
        Color color;
    };
    // The name gives the axis that the knob is dragged along, the colour the axis that the ring
    // goes round. colRotX lies flat, so it goes round y and is green; at its back the ring runs
    // along x.
    const Turn turns[] = {
        {"colRotX", kNoRotation, kBack * kRingRadius, kGreen},
        {"colRotY", AngleAxis(90, kRight), kRight * kRingRadius, kBlue},
        {"colRotZ", AngleAxis(90, kForward), kUp * kRingRadius, kRed},
    };
    for (const Turn& turn : turns) {
        // The flat ring's row holds kNoRotation itself, so this exact comparison keeps colRotX and
        // drops the other two.
        if (isHorizontalOnly && turn.ring != kNoRotation) continue;
        MeshBuilder shape = ring(turn.ring);
        shape.Append(*knob(turn.knob, Vec3(0.55f)).Build());
        addShape(gizmo, shape, turn.color);
        addHandle(gizmo, turn.name, turn.knob);
    }
    return gizmo;
}

// A scale along z grows as its handle is dragged towards -z, so that handle is on that side.
Object& addScale(Object& parent, bool isUniform) {
    Object& gizmo = addGizmo(parent, isUniform ? "cursorScaleAll" : "cursorScale");
    if (isUniform) {
        MeshBuilder shape = stem(kRight * kStemLength);
        addShape(gizmo, shape, kGold);
        MeshBuilder frame = knob(kZero, Vec3(1.1f));
        addShape(gizmo, frame, kGold.WithAlpha(0.35f));
        // The same name as the x handle of cursorScale, so the name alone does not tell which of
        // the two gizmos was grabbed.
        addHandle(gizmo, "colScaleX", kRight * kStemLength);
        return gizmo;
    }
    const std::tuple<const char*, Vec3, Color> axes[] = {
        {"colScaleX", kRight, kRed}, {"colScaleY", kUp, kGreen}, {"colScaleZ", kBack, kBlue}};
    for (const auto& [name, axis, color] : axes) {
        MeshBuilder shape = stem(axis * kStemLength);
        addShape(gizmo, shape, color);
        addHandle(gizmo, name, axis * kStemLength);
    }
    return gizmo;
}

// Wide and very long in its own units, and thin: the editor sizes it, and turns it to face the camera.
Object& addSurface(Object& parent, const char* name) {
    constexpr Vec3 kSize{4, 2000, 0.01f};
    Object& surface = parent.AddChild(name);
    surface.tag = "CursorCys";
    surface.Add<BoxCollider>(kSize).SetTrigger(true);
    surface.SetActive(false);
    return surface;
}

}  // namespace

EditorGizmos AddEditorGizmos(Object& parent) {
    Object& root = parent.AddChild("gizmos");
    EditorGizmos gizmos{};
    gizmos.move = &addMove(root);
    gizmos.rot = &addRot(root, false);
    gizmos.rotHoriz = &addRot(root, true);
    gizmos.scale = &addScale(root, false);
    gizmos.scaleAll = &addScale(root, true);
    // Each read-out becomes a child of its gizmo, so the gizmos have to be made first.
    gizmos.angle = &addReadOut(*gizmos.rot);
    gizmos.angleHoriz = &addReadOut(*gizmos.rotHoriz);
    gizmos.scaleText = &addReadOut(*gizmos.scale);
    gizmos.scaleAllText = &addReadOut(*gizmos.scaleAll);

    // This parent stays active; its three surfaces are hidden one by one, so that one can be shown
    // without the others.
    gizmos.surfaces = &root.AddChild("goCys");
    gizmos.surfaceX = &addSurface(*gizmos.surfaces, "goCyXinc");
    gizmos.surfaceY = &addSurface(*gizmos.surfaces, "goCyYinc");
    gizmos.surfaceZ = &addSurface(*gizmos.surfaces, "goCyZinc");

    Object& line = root.AddChild("warpLine");
    gizmos.warpLine = &line.Add<LineRenderer>();
    gizmos.warpLine->width = 0.25f;
    gizmos.warpLine->color = Color::Hex(0xb46bff);
    gizmos.warpLine->onTop = true;
    // The object is switched off, not the renderer, so the renderer's owner has to be made active
    // to show the line.
    line.SetActive(false);
    return gizmos;
}

}  // namespace velmora
