/*
 * Builds the visitor list from DB, or shows the invitation while the park is closed. SetInfo
 * chooses between the two, and makeRows adds a bar for each visit since CutOff. Ages are compared
 * in server time, but the rows show device time. Tapping a row opens the controller's park pop-up,
 * which is given Close to call when the park changes.
 */
#include "game/ui/UIVisitor.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/Language.h"
#include "game/online/Connect.h"
#include "game/online/VisitorInfo.h"
#include "game/ui/UIController.h"
#include "game/ui/UIOtherPark.h"

namespace velmora {

void UIVisitorBar::onCreate() {
    btnThis->onClick.Add(this, [this] {
        if (TapAction) TapAction();
    });
}

void UIVisitorBar::SetInfo(const VisitorInfo& vi) {
    DB& db = DB::instance();
    txName->text = vi.VisitorDisplayName;
    // The visit is on the server's clock; the gap taken at login brings it to the device's.
    txTime->text.clear();
    if (const std::optional<UtcTime> server = ParseUtcTime(vi.VisitTime)) {
        // The gap is in milliseconds, server minus device: with a gap of 5000, a visit at 12:00:05
        // shows as 12:00:00. A time that cannot be parsed leaves the label blank.
        const auto gap = std::chrono::milliseconds(static_cast<std::int64_t>(db.GapDeviceTime));
        txTime->text = ShownDateTime(LocalTime(server->time_since_epoch() - gap));
    }
    txEx->text = std::to_string(vi.Ex);
    // The default wear has a ready face, so only other wears go through the connection.
    if (DB::IsWearDefault(vi.VisitorWear)) {
        imgFace->texture = db.GetDefaultFace();
    } else {
        db.connect->GetFaceImage(imgFace, vi.VisitorName, false);
    }
}

std::int64_t UIVisitor::CutOff(UtcTime now) {
    using namespace std::chrono;
    const sys_days today = floor<days>(now);
    // Subtracting months leaves the day number alone, so 31 March becomes 31 February, which is
    // not ok() and is replaced by 28 or 29 February. Converted as it was, it would roll over into
    // March. The time of day is added back afterwards.
    year_month_day date = year_month_day(today) - months(1);
    if (!date.ok()) date = date.year() / date.month() / last;
    return TimeStamp(sys_days(date) + (now - today));
}

void UIVisitor::SetInfo() {
    // Existing rows mean that the list is already built. With none, everything is evaluated again
    // at the next call.
    if (!goListContent->Owner().Children().empty()) return;
    const DB& db = DB::instance();
    txVisitorNum->text = std::to_string(db.CurrentVisitor);
    const bool isClose = db.IsParkClose();
    goClose->SetActive(isClose);
    goTxLists->SetActive(false);
    if (isClose) return ResetTextOnClose();
    makeRows();
}

void UIVisitor::makeRows() {
    const DB& db = DB::instance();
    const std::int64_t cutOff = CutOff(db.GetUtcTime(false));
    Widget& content = *goListContent;
    int rows = 0;
    // Newest first, so the visits older than a month are all at the end.
    for (const VisitorInfo& visit : db.Visitors) {
        // A visit exactly at the cut-off is still listed.
        if (visit.VisitTimeLong < cutOff) break;
        auto& bar = Scene::Current().Instantiate(kBarPrefab, &content.Owner())->Require<UIVisitorBar>();
        bar.SetInfo(visit);
        // The visit is captured by value, so the row's action does not depend on the entry in
        // db.Visitors staying where it is.
        bar.TapAction = [this, visit] {
            UIPopGoPark& pop = *uiController->uiPopGoPark;
            pop.ActChangePark = [this] { Close(); };
            pop.ShowPopup(visit.IsOpen, visit.VisitorName, visit.VisitorDisplayName, visit.VisitorWear,
                          visit.VisitorTrick, nullptr);
        };
        ++rows;
    }
    // Its layout would do this too, but only after the list has been scrolled to a row.
    content.size.y = kRowPitch * static_cast<float>(rows);
    goTxLists->SetActive(true);
}

void UIVisitor::ResetTextOnClose() {
    txCloseA->text = Localized("Let's make & release the park", "パークを作って公開しよう");
    txCloseB->text = Localized("Other skaters comes to play.\nThe acquired EX is shared.\nRelease from [EDIT PARK]",
                               "他の人が遊びに来ます\n獲得したEXは共有されます\n公開は[EDIT PARK]へ");
}

bool UIVisitor::IsActive() const {
    return Owner().IsActive();
}

// Only hides the screen; the rows stay, and SetInfo finds them at the next opening.
void UIVisitor::Close() {
    Owner().SetActive(false);
}

}  // namespace velmora
