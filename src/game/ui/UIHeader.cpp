/*
 * Shows the name and the currencies held in DB, and lets the name be edited in place. changeName()
 * swaps the name button for the input; the end of the edit reaches endEdit(), which either reports
 * what is wrong or stores the name and redraws. Init() has to come before any other redraw,
 * because ResetHeaderInfo() places the button from a position that Init() records.
 */
#include "game/ui/UIHeader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/data/TextTools.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {
namespace {

// What to tell a player who wants that name; nothing if it will do.
std::optional<std::string> faultOfName(const std::string& name) {
    constexpr int kLongest = 30;  // UTF-16 code units
    if (name.empty()) return Localized("Invalid string", "無効な文字列です");

    // Starting at -30 makes the sum the excess itself: 30 letters give 0 and pass, 33 give 3. A
    // character above U+FFFF takes two UTF-16 units and so counts twice.
    int excess = -kLongest;
    for (const char32_t character : DecodeUtf8(name)) excess += character > 0xffff ? 2 : 1;
    if (excess > 0) {
        return Localized(
            fmt::format("Please enter within 30 characters. You exceeds the specified number by {} characters.",
                        excess),
            fmt::format("30字以内で入力してください\n{}文字オーバーしています", excess));
    }

    if (ConsistsOf(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.")) return std::nullopt;
    Log::Info("{}", name);
    return Localized("It cannot be used except alphanumeric or . - _ characters", "英数字 . - _ 以外は使用できません");
}

}  // namespace

void UIHeader::Init() {
    const DB& db = DB::instance();
    if (db.IsWide) rectName->position.x += db.WideMargin / 2;

    for (Button* button : {btnName.Get(), btnNameBase.Get()}) button->onClick.Add(this, &UIHeader::changeName);
    inputName->onEndEdit.Add(this, &UIHeader::endEdit);
    // Taken before the first ResetHeaderInfo() moves the button. Read later, it would already
    // include the width of a name.
    defRectX_btnName_ = btnName->Owner().Require<Widget>().position.x;
    ResetHeaderInfo();
}

void UIHeader::ResetHeaderInfo() {
    const DB& db = DB::instance();
    txName->text = db.UserDisplayName;
    txX->text = txXOver->text = std::to_string(db.GetTotalX());
    txCoin->text = txCoinOver->text = std::to_string(db.CurrentCoin);

    const float room = txName->Owner().Require<Widget>().size.x;
    // The button follows the end of the name but stops at the label's edge: in a label 200 wide, a
    // name of 180 moves it by 180 and one of 260 by 200.
    btnName->Owner().Require<Widget>().position.x = defRectX_btnName_ + std::min(txName->PreferredWidth(), room);
}

void UIHeader::ShowHeader(bool isShow) {
    isShow ? ResetHeaderInfo() : ShowOver(false);
    goHeader->SetActive(isShow);
}

void UIHeader::ShowOver(bool isShow) {
    // The copy is shown only along with the header itself, so asking for it while the header is
    // hidden turns it off.
    goHeaderOver->SetActive(isShow && goHeader->IsActive());
}

void UIHeader::ShowNameBtn(bool isShow) {
    btnName->Owner().SetActive(isShow);
}

void UIHeader::EndNameEdit() {
    if (inputName->Owner().IsActive()) inputName->Owner().SetActive(false);
}

void UIHeader::changeName() {
    // A second tap during the edit must not go on, or the stored name would replace what has been
    // typed.
    if (inputName->Owner().IsActive()) return;
    ShowNameBtn(false);
    inputName->Owner().SetActive(true);
    inputName->SetText(DB::instance().UserDisplayName);
    inputName->Focus();
    inputName->SelectAll();
}

void UIHeader::endEdit(const std::string& str) {
    if (!uiController) return;  // the scene is closing
    inputName->Owner().SetActive(false);
    ShowNameBtn(uiController->IsOnEditSkater());
    // The input is closed by now even if the name is refused. DB keeps the old name, and the next
    // edit starts from that one.
    if (const std::optional<std::string> fault = faultOfName(str)) return uiController->dialog->PutDialogOk(*fault);

    DB::instance().ChangeName(str);
    ResetHeaderInfo();
}

}  // namespace velmora
