/*
 * Swaps this screen with gob: SetTerms opens the one and hides the other until btnAccept reverses
 * it. Opening or closing the text, by button or back key, accepts nothing.
 */
#include "game/ui/UITerms.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"

namespace velmora {

void UITerms::SetTerms() {
    Owner().SetActive(true);
    gob->SetActive(false);

    btnTerms->onClick.Set(this, [this] { goPopTerms->SetActive(true); });
    btnTermsEnd->onClick.Set(this, [this] { goPopTerms->SetActive(false); });
    btnAccept->onClick.Set(this, [this] {
        gob->SetActive(true);
        Owner().SetActive(false);
    });
}

void UITerms::onFrame() {
    if (goPopTerms->IsActive() && Input::Current().KeyDown(Key::Back)) goPopTerms->SetActive(false);
}

}  // namespace velmora
