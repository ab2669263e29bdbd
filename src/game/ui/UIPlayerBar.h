// A row of the HUD's list of the players in a shared park room: their face and name, the bubble of their last chat
// line, and whether they are talking.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Label;
class Picture;
class Widget;

class UIPlayerBar : public Component {
public:
    static constexpr float kChatShown = 5;  // s of unpaused time

    // ---- Set by the layout ----

    Handle<Picture> imgFace;
    Handle<Label> txName, txChat;
    Handle<Object> goBarChat;  // the bubble
    Handle<Widget> rectChatBg;
    Handle<Object> goVcon;

    std::string Uid;       // the user id of the player shown
    bool StopCnt = false;  // holds the bubble while the player picks a phrase
    float cntf = 0;        // s left for the bubble

    // An empty uname changes nothing.
    void SetInfo(const std::string& uname, const std::string& dname, const std::string& uwear);
    void PutMes(const std::string& mes);
    void ShowVoiceIcon(bool ison);

private:
    void onFrame() override;
};

}  // namespace velmora
