/*
 * Switches its own object on and off to show the highlight, and makes the widget's alpha rise and
 * fall.
 */
#include "game/ui/UIFlashMenu.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Widget.h"

namespace velmora {

void UIFlashMenu::Flashing(bool isf) {
    Owner().SetActive(isf);
}

bool UIFlashMenu::IsFlashing() const {
    return Owner().IsActive();
}

void UIFlashMenu::onAnimate() {
    constexpr float kSpeed = 5;  // radians a second
    // The sine plus one runs from 0 to 2, so alpha runs from 0 to 0.7, with a pulse about every
    // 1.26 seconds.
    Owner().Require<Widget>().tint.a = (std::sin(Time::Now() * kSpeed) + 1) * 0.35f;
}

}  // namespace velmora
