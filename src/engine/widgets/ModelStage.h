// A model of the scene shown standing in a widget: a figure on a screen.
//
// The model is a child of a camera that draws over the screens (Camera::overScreens), and this places it in front of
// that camera so that the model's own height fills the widget, its feet on the middle of the widget's bottom edge. The
// model is shown only while the widget is, so make it inactive to begin with; whatever covers the widget does not cover
// the model.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Widget;

class ModelStage : public Component {
public:
    // ---- Set on the object, which holds the widget ----

    Handle<Camera> eye;
    Handle<Object> model;  // a child of the eye's object
    float height = 2;      // m of the model to fit, from its origin up
    float turn = 0;        // degrees about its up, away from facing the camera

private:
    void onDisable() override;
    void onAfterAnimation() override;
};

}  // namespace velmora
