/*
 * Fills one player's row and times their chat bubble: PutMes starts the countdown, and onFrame
 * runs it down unless StopCnt holds it.
 */
#include "game/ui/UIPlayerBar.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/online/Connect.h"

namespace velmora {

void UIPlayerBar::SetInfo(const std::string& uname, const std::string& dname, const std::string& uwear) {
    if (uname.empty()) return;
    DB& db = DB::instance();
    // The default outfit has a ready face in DB, which spares a request.
    if (DB::IsWearDefault(uwear)) {
        imgFace->texture = db.GetDefaultFace();
    } else {
        db.connect->GetFaceImage(imgFace, uname, false);
    }
    Uid = uname;
    txName->text = dname;
    txChat->text.clear();
    goBarChat->SetActive(false);
}

void UIPlayerBar::PutMes(const std::string& mes) {
    constexpr float kPadding = 50;
    // A new line restarts the full time, even while the last bubble is up.
    cntf = kChatShown;
    txChat->text = mes;
    // Measured after the text is set.
    rectChatBg->size.x = txChat->PreferredWidth() + kPadding;
    goBarChat->SetActive(true);
}

void UIPlayerBar::ShowVoiceIcon(bool ison) {
    goVcon->SetActive(ison);
}

void UIPlayerBar::onFrame() {
    if (!goBarChat->IsActive() || StopCnt) return;
    cntf -= Time::Delta();
    if (cntf < 0) goBarChat->SetActive(false);
}

}  // namespace velmora
