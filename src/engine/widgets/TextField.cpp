/*
 * Edits a line by turning typed text and key changes from Input into text_, then redrawing the
 * label through show. Unfinished input waits in draft_, which is displayed after the text but not
 * stored in it. The handlers stay subscribed from onCreate on, so each first checks hasFocus_.
 */
#include "engine/widgets/TextField.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Screens.h"

namespace velmora {

void TextField::onCreate() {
    Input& input = Input::Current();
    input.typed.Add(this, &TextField::onTyped);
    input.keyChanged.Add(this, &TextField::onKey);
    input.touched.Add(this, [this](const Touch& touch) {
        if (hasFocus_ && touch.phase == TouchPhase::Began && Screens::Current().TargetAt(touch.position) != &Owner())
            endEdit();
    });
}

void TextField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Control characters, line breaks among them, are dropped before the limit is applied, so they
    // use up none of it.
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7f; });
    text_ = EncodeUtf8(characters.substr(0, limit_));
    show();
}

void TextField::Focus() {
    if (IsRunning()) hasFocus_ = Input::Current().isTyping = true;
}

void TextField::SelectAll() {
    isSelected_ = hasFocus_;
}

void TextField::onPointerUp(const Pointer& pointer) {
    isSelected_ = false;
    if (pointer.isInside) Focus();
}

void TextField::onFrame() {
    if (hasFocus_) show();
}

void TextField::onTyped(const Typing& typing) {
    if (!hasFocus_) return;
    if (std::exchange(isSelected_, false)) text_.clear();
    draft_ = typing.isDraft ? typing.text : "";
    if (!typing.isDraft) SetText(text_ + typing.text);
}

void TextField::onKey(const KeyChange& change) {
    // While a draft is open, Enter and Backspace must neither end the edit nor cut the text before
    // it.
    if (!hasFocus_ || !change.down || !draft_.empty()) return;
    if (change.key == Key::Enter) endEdit();
    if (change.key == Key::Backspace && std::exchange(isSelected_, false)) text_.clear();
    if (change.key == Key::Backspace && !text_.empty()) {
        // Decoding first removes a whole character, where popping a byte could split a UTF-8
        // sequence.
        std::u32string characters = DecodeUtf8(text_);
        characters.pop_back();
        SetText(EncodeUtf8(characters));
    }
}

void TextField::endEdit() {
    // Only the first call after a focus notifies, so Enter followed by hiding emits once.
    if (!std::exchange(hasFocus_, false)) return;
    Input::Current().isTyping = false;
    draft_.clear();
    isSelected_ = false;
    show();
    onEndEdit.Emit(text_);
}

void TextField::show() {
    if (!label_) return;
    label_->text = text_ + draft_;
    label_->color.a = isSelected_ ? 0.5f : 1;
    label_->showsCaret = hasFocus_ && std::fmod(Time::Now(), 1.f) < 0.6f;
}

}  // namespace velmora
