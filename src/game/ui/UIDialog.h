// The scene's one modal dialog: a question, a message, or a wait.
//
// Set the actions first, then put the dialog up. Each runs at most once and is cleared after it has run, so an action
// that opens another dialog of the same kind can't give that one actions.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class UIController;

class UIDialog : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goDialog;
    Handle<Label> txQuestion;
    Handle<Button> btnYes, btnNo, btnOk;
    Handle<Object> goLoadRot;
    Handle<Object> goExtJoyR, goExtJoyL;  // the wide touch areas round the two sticks

    Action ActYes, ActNo, ActOk;
    // When a question or a message is closed without an answer, as by the back key. Its other actions then go unrun.
    Action ActClose;

    void PutDialogYesNo(const std::string& text);
    void PutDialogOk(const std::string& text);
    // What is said when anything could not be stored or fetched.
    void PutDialogFailed();
    // Gives up after a minute without an answer, unless it has more to say.
    void PutDialogLoading(const std::string& strAdd = "");

    void RemoveDialog();
    void RemoveDialogLoading();
    void RemoveDialogWithoutLoad();

    bool IsDialogActive() const;
    bool IsLoading() const;
    void EnableExtJoy(bool enable);

    // The store's prompt rather than this dialog. The player never hears of a failure.
    void PutDialogReview();

private:
    enum class Kind { Question, Message, Loading };

    void onCreate() override;
    void onFrame() override;
    void show(Kind kind, const std::string& text);
    void answer(Action chosen);
    void acknowledge();
    void hideCounters();

    float timeLoading_ = 0;
    int cntLoading_ = 0;
};

}  // namespace velmora
