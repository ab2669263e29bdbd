#pragma once

namespace velmora {

class Scene;
class UIDialog;

// The dialog, on a canvas of its own.
UIDialog& AddDialog(Scene& scene);

}  // namespace velmora
