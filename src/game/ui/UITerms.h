// The terms of use, which a new player accepts before being registered. The screen is open while its object is active.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;

class UITerms : public Component {
public:
    // ---- Set by the scene ----

    Handle<Object> goPopTerms;  // the text itself
    Handle<Button> btnTerms, btnTermsEnd, btnAccept;
    Handle<Object> gob;  // stays hidden meanwhile

    void SetTerms();

private:
    // Before the player is registered nothing else answers the back key; it closes the text, as its button does.
    void onFrame() override;
};

}  // namespace velmora
