// The park editor's gizmos: arrows to move a jib along the world's axes, rings to turn it and blocks to scale it, with
// their read-outs, the surfaces that a handle is dragged over, and the line between two warp gates.
//
// Each handle is a trigger tagged "Cursor", named after what it does: "colMoveX" .. "colScaleZ". The x handles are
// red, y green and z blue. Everything starts hidden.
#pragma once

#include "engine/scene/Object.h"

namespace velmora {

class LineRenderer;
class Text3D;

struct EditorGizmos {
    Object* move;
    Object* rot;
    Object* rotHoriz;  // turns about the vertical only
    Object* scale;
    Object* scaleAll;  // scales all three together
    Text3D* angle;
    Text3D* angleHoriz;
    Text3D* scaleText;
    Text3D* scaleAllText;
    // The three surfaces, tagged "CursorCys", are children of `surfaces`, each long along its local y.
    Object* surfaces;
    Object* surfaceX;
    Object* surfaceY;
    Object* surfaceZ;
    LineRenderer* warpLine;
};

EditorGizmos AddEditorGizmos(Object& parent);

}  // namespace velmora
