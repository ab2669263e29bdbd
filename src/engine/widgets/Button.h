// Widgets that are pressed. Each darkens and gives a little while it is held.
#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

namespace velmora {

// Clicks when a finger comes down on it and lifts there.
class Button : public Component, public PointerHandler {
public:
    Signal<> onClick;

    // One that is not is dimmed, and swallows its touches.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return interactable_; }

    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerGone(const Pointer& pointer) override;
    bool WantsDrags() const override { return false; }

private:
    void show(bool pressed);

    bool interactable_ = true;
    std::optional<int> finger_;
};

// Tells of the press and of the release, wherever the finger is by then.
class PressButton : public Component, public PointerHandler {
public:
    // The key presses it too, while it could be touched.
    explicit PressButton(std::optional<Key> key = std::nullopt) : key_(key) {}

    Signal<const Pointer&> onPress;
    Signal<const Pointer&> onRelease;

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerGone(const Pointer& pointer) override;

private:
    void onFrame() override;
    void onDisable() override;

    std::optional<Key> key_;
    int fingers_ = 0;
    bool isKeyHeld_ = false;
};

}  // namespace velmora
