// The highlight that pulses round the menu button until a new player has found it.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class UIFlashMenu : public Component {
public:
    void Flashing(bool isf);
    bool IsFlashing() const;

private:
    void onAnimate() override;
};

}  // namespace velmora
