/*
 * Turns taps and drags on the settings panel into changes of the values in DB, and draws the knobs
 * from those values. Each switch handler first applies the choice and then calls SetInfo, so a
 * knob moves only if its value did. Multiplayer is the exception to an immediate change: switching
 * it off during a connection waits for a dialog. The information sheets are opened by buttons and
 * closed one at a time through IsPolicyBack.
 */
#include "game/ui/UISetting.h"

#include "engine/core/Browser.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {

void UISetting::Switch::Show(bool isFirst) const {
    knob->position.x = isFirst ? kFirstX : kSecondX;
}

// A half picks its own side unless dragged more than 20 pixels towards the other. On the first
// half a drag of 20 still chooses first and 21 chooses second; on the second half a tap gives 0
// and chooses second, while -21 chooses first.
void UISetting::Switch::Bind(const std::function<void(bool isFirst)>& choose) const {
    constexpr float kAcross = 20;  // pixels
    first->ActBtnUp = [&half = *first, choose] { choose(half.DistanceDrag.x <= kAcross); };
    second->ActBtnUp = [&half = *second, choose] { choose(half.DistanceDrag.x < -kAcross); };
}

void UISetting::onCreate() {
    DB& db = DB::instance();
    bindSwitch(lang, [&db](bool isEnglish) { db.Lang = isEnglish ? "en" : "ja"; });
    bindSwitch(sound, [&db](bool isOn) { db.IsSound = isOn; });
    bindSwitch(bot, [&db](bool isOn) { db.IsBot = isOn; });
    bindSwitch(mul, [this](bool isOn) { switchMultiplayer(isOn); });
    bindSwitch(fps, [&db](bool isFull) {
        db.IsFpsFull = isFull;
        Device::Current().targetFrameRate = isFull ? 60 : 30;
    });

    btnPolicy->onClick.Add(this, [this] { goPolicy->SetActive(true); });
    btnPolicyDetail->onClick.Add(this, [] { OpenWebPage(Settings::Current().Text("links.privacy_policy")); });
    btnAboutData->onClick.Add(this, [this] { goAboutData->SetActive(true); });
    btnAboutDataDetail->onClick.Add(this, [] { OpenWebPage(Settings::Current().Text("links.data_management")); });
    btnCompensation->onClick.Add(this, &UISetting::countCompensationTap);
}

// The knobs show the values, not the wishes: leaving a room has to be confirmed first.
void UISetting::bindSwitch(const Switch& which, const std::function<void(bool isFirst)>& choose) {
    which.Bind([this, choose](bool isFirst) {
        choose(isFirst);
        SetInfo();
    });
}

void UISetting::SetInfo() {
    const DB& db = DB::instance();
    txId->text = db.GetShortUserID();
    lang.Show(!IsJapanese());
    sound.Show(db.IsSound);
    bot.Show(db.IsBot);
    // Only 1 shows as on; switchMultiplayer stores -1 for off.
    mul.Show(db.IsAllowMO == 1);
    fps.Show(db.IsFpsFull);
}

bool UISetting::IsPolicyBack() {
    // At most one sheet closes per call, the policy first.
    for (Object* sheet : {goPolicy.Get(), goAboutData.Get()}) {
        if (!sheet->IsActive()) continue;
        sheet->SetActive(false);
        return true;
    }
    return false;
}

void UISetting::switchMultiplayer(bool isOn) {
    if (!isOn && !GameRooms().IsIdle()) {
        UIDialog& dialog = *uiController->dialog;
        // Until Yes the value is unchanged and the knob stays on. SetInfo is needed here because
        // the one in bindSwitch ran before the answer.
        dialog.ActYes = WhileAlive([this] {
            DB::instance().IsAllowMO = -1;
            SetInfo();
            uiController->DisconnectMultiplay();
        });
        return dialog.PutDialogYesNo(Localized("Disconnect Is it OK ?", "接続を解除します。\n宜しいですか？"));
    }
    DB::instance().IsAllowMO = isOn ? 1 : -1;
    if (!isOn) return;
    uiController->dialog->PutDialogOk(
        Localized("If you move to the parks that is published in [ OtherPark ] , it will be in multiplayer mode.",
                  "OtherParkで公開されてるパークへ移動するとマルチプレイヤーモードになります。"));
}

void UISetting::countCompensationTap() {
    // Acts on the fifth tap alone: the count is not reset here, so the sixth and later ones do
    // nothing.
    if (++cntTapCompensation_ != 5) return;
    DB::instance().connect->Compensation();
}

}  // namespace velmora
