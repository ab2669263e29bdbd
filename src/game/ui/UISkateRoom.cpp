// The HUD's part of a shared park room: who is in it, what they say, and the way back after the network was lost.
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/render/Text3D.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIPlayerBar.h"
#include "game/ui/UISkate.h"
#include "game/ui/WordFilter.h"

namespace velmora {

void UISkate::bindChat() {
    btnChat->onClick.Set(this, [this] { openChat(true); });
    btnInputClose->onClick.Set(this, [this] { openChat(false); });
    for (int k = 0; k < static_cast<int>(aryBtnMes.size()); ++k)
        aryBtnMes[k]->onClick.Set(this, [this, k] { onclickMes(k); });
    btnReconnect->onClick.Set(this, [this] { toReconnect(); });
    Log::Info("UISkate Init() chat btns set");
}

// The bubbles wait while the player picks a phrase, so that what was said before is still there to answer.
void UISkate::openChat(bool open) {
    GoInputChat->SetActive(open);
    if (open) skater_->uiController->TempHideBanner();
    for (const Handle<UIPlayerBar>& bar : uiPlayerBars) bar->StopCnt = open;
}

bool UISkate::IsChatOpen() const {
    return GoInputChat->IsActive();
}

void UISkate::onclickMes(int k) {
    mesChat = aryBtnMes[k]->Owner().GetInChildren<Label>()->text;
    skater_->SendChat(mesChat);
    openChat(false);
}

void UISkate::ResetPlayerList(bool visible) {
    const DB& db = DB::instance();
    const int count = static_cast<int>(db.Skaters.size());
    const bool alone = visible && count == 1;
    ccon->SetActive(alone);
    btnChat->Owner().SetActive(visible && count > 1);

    const bool listed = visible && count > 1 && db.IsAllowMO == 1;
    // The note that nobody else is here stands where the first bar would, so the score moves beside it as well.
    SwitchScorePosition(!listed && !alone);
    for (int k = 0; k < kPlayerBars; ++k) {
        UIPlayerBar& bar = *uiPlayerBars[k];
        const Skater* sk = listed && k < count ? db.Skaters[k].Get() : nullptr;
        bar.Owner().SetActive(sk != nullptr);
        if (sk) bar.SetInfo(sk->UserName, sk->txmName->text, sk->UserWear);
    }
}

void UISkate::SwitchScorePosition(bool isDef) {
    // Only across: the banner moves the block down, whichever place it is in.
    rectAllScore->position.x = (isDef ? rectPosScoreDef : rectPosScoreMul)->position.x;
}

void UISkate::ShowChatMessage(const std::string& uid, const std::string& mes) {
    const bool flagged = skater_->uiController->wordFilter->IsBadWord(mes);
    for (const Handle<UIPlayerBar>& bar : uiPlayerBars) {
        if (bar->Uid != uid) continue;
        nowSayPB = bar;
        return bar->PutMes(flagged ? " " : mes);
    }
}

void UISkate::ShowReconnect(bool show) {
    btnReconnect->Owner().SetActive(show);
    skater_->uiController->dialog->EnableExtJoy(!show);
}

void UISkate::toReconnect() {
    constexpr float kCheckAfter = 1;  // s
    skater_->uiController->dialog->PutDialogLoading();
    ShowReconnect(false);
    CallLater("checkRecconect", kCheckAfter, &UISkate::checkRecconect);
}

void UISkate::checkRecconect() {
    skater_->uiController->dialog->RemoveDialogLoading();
    if (!Device::Current().networkReachable) ShowReconnect(true);
}

}  // namespace velmora
