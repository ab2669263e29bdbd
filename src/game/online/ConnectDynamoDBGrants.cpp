// ConnectDynamoDB: the operators' grants of X and coins, the park restore, and the time-to-menu report.
#include <limits>
#include <tuple>

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/DateText.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/store/ZDatabase.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/GameCloud.h"
#include "game/park/ParkJson.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIHeader.h"

namespace velmora {
namespace {

using enum DDBCompensation::State;

constexpr const char* kGrantTable = "SkateCompensation";
constexpr std::size_t kFullPage = 100;  // rows; a full page may hide the player's row on the next one
constexpr int kRequestDays = 7;
constexpr int kGrantDays = 365;
constexpr int kNoneUnmarked = -1;  // amounts are never negative

// The operators write these rows by hand: one without a name or whole numbers that fit, or with a negative amount,
// is no row.
std::optional<DDBCompensation> readRow(const CloudItem& item) {
    const auto name = item.find("UserName");
    const auto x = item.find("X");
    const auto progress = item.find("Progress");
    if (name == item.end() || name->second.IsNumber() || x == item.end() || progress == item.end()) return {};
    const std::optional<std::int64_t> amount = x->second.Integer();
    const std::optional<std::int64_t> state = progress->second.Integer();
    using Limits = std::numeric_limits<int>;
    if (!amount || !state || *amount < 0 || *amount > Limits::max() || *state < Limits::min() || *state > Limits::max())
        return {};
    return DDBCompensation{name->second.text, static_cast<int>(*amount), static_cast<int>(*state)};
}

// The grant is paid and noted as paid in one save, before the cloud hears that it is taken. Should the app stop in
// between, the note keeps the next collection from paying it again.
bool payGrant(const DDBCompensation& grant) {
    DB& db = DB::instance();
    const auto before = std::tuple(db.CurrentFreeX, db.CurrentCoin);
    const bool saved = ZDatabase::AllOrNothing([&] {
        if (grant.Progress == kCoin) {
            db.FluctCoin(grant.X, true);
        } else {
            db.CurrentFreeX = SaturatingAdd(db.CurrentFreeX, grant.X);
            db.connect->SaveX();
        }
        ZDatabase::WriteEnc(SaveKey::kGrantUnmarked, grant.X);
    });
    if (!saved) std::tie(db.CurrentFreeX, db.CurrentCoin) = before;
    return saved;
}

void forgetUnmarked() {
    ZDatabase::SaveTogether([] { ZDatabase::RemoveField(SaveKey::kGrantUnmarked); });
}

const char* languageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Other: break;
    }
    return "Unknown";
}

}  // namespace

void ConnectDynamoDB::GetCompensation() {
    getCompensation();
}

void ConnectDynamoDB::getCompensation() {
    _uic->dialog->PutDialogLoading();
    GameCloud().Scan(kGrantTable, WhileAlive([this](CloudResult<std::vector<CloudItem>> items) {
                         UIDialog& dialog = *_uic->dialog;
                         dialog.RemoveDialogLoading();
                         if (!items) {
                             Log::Error("the grants could not be read: {} {}", items.error.code, items.error.message);
                             return dialog.PutDialogOk("failed.");
                         }
                         Log::Info("getCompensation: {} rows", items.value->size());

                         const std::string me = DB::instance().GetShortUserID();
                         for (const CloudItem& item : *items.value) {
                             const std::optional<DDBCompensation> row = readRow(item);
                             if (row && row->UserName == me) return collect(*row);
                         }
                         if (items.value->size() < kFullPage) SaveCompensation(0, kRequest);
                     }));
}

void ConnectDynamoDB::collect(const DDBCompensation& grant) {
    UIDialog& dialog = *_uic->dialog;
    const bool isPaid = ZDatabase::ReadEncInt(SaveKey::kGrantUnmarked, kNoneUnmarked) == grant.X;
    switch (grant.Progress) {
        case kTaken:
            if (isPaid) forgetUnmarked();  // the mark did land
            return dialog.PutDialogOk("You've already got it.");
        case kX:
        case kXAndPark:
        case kCoin: break;
        default: return;
    }

    if (!isPaid && !payGrant(grant)) return dialog.PutDialogFailed();
    _uic->uiHeader->ResetHeaderInfo();
    if (grant.Progress == kXAndPark) {
        restoreMyPark(grant.X, DB::instance().GetShortUserID());
    } else {
        dialog.PutDialogOk(fmt::format("You got {}{}.", grant.X, grant.Progress == kCoin ? "COIN" : "X"));
    }
    // A mark that fails leaves the note, so that the next collection marks the row without paying.
    SaveCompensation(grant.X, kTaken, forgetUnmarked);
}

void ConnectDynamoDB::restoreMyPark(int xnum, const std::string& suid) {
    const auto failed = [this, xnum] {
        _uic->dialog->PutDialogOk(fmt::format("You got {}X.\nRestore park failed.", xnum));
    };
    const auto install = [this, xnum, failed] {
        DB& db = DB::instance();
        // The own park is replaced only by a park, and whole, so that a bad file leaves it as it was.
        const std::string& text = db.dbJib->JsonParkOther;
        if (!ReadParkJson(text)) return failed();
        try {
            ReplaceFile(db.GetParkJsonPath(), text);
        } catch (const FileError& error) {
            Log::Error("the restored park could not be written: {}", error.what());
            return failed();
        }
        // The park in play is the old one, and a save of it would undo the restore: closing the message ends the app.
        UIDialog& dialog = *_uic->dialog;
        dialog.ActOk = dialog.ActClose = [] { FrameLoop::Current().RequestQuit(); };
        dialog.PutDialogOk(fmt::format("You got {}X.\n\nPlease reboot the app for restore park.", xnum));
    };
    DB::instance().connect->GetParkJson("pj_" + suid + ".json", install, failed);
}

void ConnectDynamoDB::SaveCompensation(int numX, int p, const Action& actSaved) {
    saveCompensation(numX, p, ExpiryIn(p == kRequest ? kRequestDays : kGrantDays), actSaved);
}

void ConnectDynamoDB::saveCompensation(int numX, int p, const CloudValue& ett, const Action& actSaved) {
    Log::Info("saveCompensation: {} / {} / {}", numX, p, ett.text);
    const DB& db = DB::instance();
    GameCloud().PutItem(kGrantTable,
                        {{"UserName", CloudValue::S(db.GetShortUserID())},
                         {"Progress", CloudValue::N(p)},
                         {"X", CloudValue::N(numX)},
                         {"RegisterDate", CloudValue::N(TimeStamp(db.GetUtcTime(false)))},
                         {kCloudExpiry, ett}},
                        WhileAlive([actSaved](const std::optional<CloudError>& error) {
                            if (!error && actSaved) actSaved();
                        }));
}

void ConnectDynamoDB::SaveTimeToMenu(int e, int m) {
    saveTimeToMenu(e, m);
}

void ConnectDynamoDB::saveTimeToMenu(int e, int m) {
    Log::Info("saveTimeToMenu: {} / {} / {}", e, m, languageName(Device::Current().language));
    GameCloud().PutItem("TimeToMenu",
                        {{"User", CloudValue::S(DB::instance().GetShortUserID())},
                         {"Menu", CloudValue::N(m)},
                         {"CntEx", CloudValue::N(e)}},
                        [](const std::optional<CloudError>&) {});
}

}  // namespace velmora
