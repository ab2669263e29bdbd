// One line of text to type into. A tap gives it the focus; Enter, a touch elsewhere or hiding it takes that away.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerHandler.h"

namespace velmora {

class TextField : public Component, public PointerHandler {
public:
    TextField(Label& shownIn, std::size_t mostCharacters) : label_(shownIn), limit_(mostCharacters) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    void Focus();
    // What is typed next then replaces the text, which is dimmed meanwhile.
    void SelectAll();
    bool HasFocus() const { return hasFocus_; }
    Signal<const std::string&> onEndEdit;

    void onPointerUp(const Pointer& pointer) override;
    bool WantsDrags() const override { return false; }

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override { endEdit(); }
    void onTyped(const Typing& typing);
    void onKey(const KeyChange& change);
    void endEdit();
    void show();

    Handle<Label> label_;
    std::size_t limit_;
    std::string text_;
    std::string draft_;
    bool hasFocus_ = false;
    bool isSelected_ = false;
};

}  // namespace velmora
