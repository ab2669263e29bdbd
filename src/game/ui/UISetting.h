// The settings panel, open while its object is active. A change takes effect at once, and is stored when it closes.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class ButtonUD;
class Label;
class UIController;
class Widget;

class UISetting : public Component {
public:
    // Two positions. Either half is tapped, or dragged towards the other.
    struct Switch {
        static constexpr float kFirstX = -95;  // of the knob
        static constexpr float kSecondX = 75;

        Handle<Widget> knob;
        Handle<ButtonUD> first, second;

        void Show(bool isFirst) const;
        void Bind(const std::function<void(bool isFirst)>& choose) const;
    };

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Label> txId;
    Switch lang;                  // English first
    Switch sound, bot, mul, fps;  // on first
    Handle<Button> btnPolicy, btnPolicyDetail, btnAboutData, btnAboutDataDetail, btnCompensation;
    Handle<Object> goPolicy, goAboutData;

    void SetInfo();
    // Closes an information sheet. False when neither was open.
    bool IsPolicyBack();
    void switchMultiplayer(bool isOn);

private:
    void onCreate() override;
    void bindSwitch(const Switch& which, const std::function<void(bool isFirst)>& choose);
    void countCompensationTap();

    int cntTapCompensation_ = 0;
};

}  // namespace velmora
