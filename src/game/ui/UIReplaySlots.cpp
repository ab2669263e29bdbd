// UIReplay: the save slots, and what is done with the videos in them.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/Language.h"
#include "game/replay/CameraController.h"
#include "game/replay/ReplayDataForJson.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/ui/PictureController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIReplay.h"

namespace velmora {
namespace {

// The texts in askAddSlot spell out 100 and X50 as literals, so a change to this limit or to
// kSlotPrice has to be made in both languages there too.
constexpr int kMostSlots = 100;
constexpr int kManySlots = 90;  // from which the dialog counts them
constexpr int kSlotPrice = 50;  // X

// A slot's picture as it is on the device, or nothing.
TexturePtr slotPicture(int slot) {
    // Every failure ends in a null texture, so a bad picture costs its row only the image and
    // never stops MakeVideoList.
    const Path file = DB::instance().GetVideoThumbnailPath(slot);
    try {
        // The size limit handed to ReadFile: 1 << 20 is 1,048,576 bytes.
        constexpr std::size_t kLargestPicture = 1 << 20;
        const std::optional<std::string> bytes = ReadFile(file, kLargestPicture);
        // No bytes is an ordinary case and goes unlogged, unlike bytes that do not decode.
        if (!bytes) return nullptr;
        if (std::optional<Image> image = Image::Decode(*bytes)) {
            return std::make_shared<const Texture>(file.filename().string(), std::move(*image),
                                                   TextureOptions{TextureWrap::Clamp, /*mipmaps=*/false});
        }
        Log::Warning("{} is no picture", file.filename().string());
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return nullptr;
}

}  // namespace

// Text that does not parse as a time is returned unchanged, so the panel still shows something.
// Otherwise the gap is taken off before the change to local time: with a gap of 2000 ms, 12:00:05
// becomes 12:00:03. The cast drops any fraction of a millisecond.
std::string UIReplay::deviceDateText(const std::string& serverDate) {
    const std::optional<UtcTime> made = ParseUtcTime(serverDate);
    if (!made) return serverDate;
    const auto gap = std::chrono::milliseconds(static_cast<std::int64_t>(DB::instance().GapDeviceTime));
    return ShownDateTime(LocalTime((*made - gap).time_since_epoch()));
}

void UIReplay::MakeVideoList() {
    // Rows are destroyed through rowObjects_, not rows_, because the add button is an object of
    // the list without being a slot row. A handle may already be empty, hence the test.
    for (const Handle<Object>& row : rowObjects_) {
        if (row) row->Destroy();
    }
    rowObjects_.clear();
    rows_.clear();
    if (!IsEditMode()) rep->SaveToData();

    const DB& db = DB::instance();
    // The loop runs one step past the last slot, and that step makes the add button. With SlotNum
    // 3, rows 0, 1 and 2 are followed by the button; with 100 the list ends without one.
    for (int n = 0; n <= db.SlotNum; ++n) {
        if (n == db.SlotNum) {
            if (db.SlotNum >= kMostSlots) break;
            const Handle<Button> add = pfbThmAdd(*goListContent);
            add->onClick.Add(this, &UIReplay::askAddSlot);
            rowObjects_.emplace_back(add->Owner());
            break;
        }
        SlotRow row = pfbThmSave(*goListContent, n);
        row.button->onClick.Add(this, [this, n] { tapSlot(n); });
        // Null for a slot without a record, which then gets no picture and the invitation to save.
        // The pointer is used only within this pass, while the tap handler keeps just the number
        // n.
        const InfoMyVideo* video = getInfoBySlot(n);
        row.picture->texture = video ? slotPicture(n) : nullptr;
        // Slots count from 0 inside and from 1 on screen: slot 0 reads "01".
        row.title->text = fmt::format("{:02}", n + 1);
        row.detail->text =
            video ? (video->detail.empty() ? Localized("A quiet ten seconds", "静かな10秒間") : video->detail)
                  : Localized("Empty. Tap to save this video.", "空き　タップで保存");
        // The owner has to be taken before the next line moves row away. rows_ receives slot rows
        // only, in order, so its index is the slot number, and showInfo relies on that.
        rowObjects_.emplace_back(row.button->Owner());
        rows_.push_back(std::move(row));
    }
}

void UIReplay::setInfoPanel(const InfoMyVideo* record) {
    if (!record) return;
    txDate->text = deviceDateText(record->makeDate);
    txDetail->text = record->detail;
    // Release id 0 counts as released; only a negative one means not released. A released video
    // shows the sum of its two counters, so 12 and 3 read "15", an unreleased one shows "-" and
    // keeps its release button.
    const bool isReleased = record->releaseId >= 0;
    btnRelease->Owner().SetActive(!isReleased);
    txNumView->text = isReleased ? std::to_string(record->numView + record->numViewC) : "-";
    txNumGood->text = isReleased ? std::to_string(record->numGood + record->numGoodC) : "-";
}

// ---- Slots ----

void UIReplay::askAddSlot() {
    const DB& db = DB::instance();
    showInfo(false);
    holdFor([this] { release(); });
    dialog->ActNo = [this] { release(); };
    // The first dialog's hold is released before anything else, since the refusal below takes a
    // hold of its own.
    dialog->ActYes = [this] {
        release();
        // The balance is read again when Yes is tapped, not taken from the text on show. 49 is
        // refused, 50 is enough.
        if (DB::instance().GetTotalX() < kSlotPrice) {
            holdFor([this] { release(); });
            dialog->ActOk = [this] { release(); };
            return dialog->PutDialogOk(Localized("Sorry, your X are not enough.", "Xが足りません"));
        }
        if (DB::instance().IncreaseSlot()) MakeVideoList();
    };
    const std::string total = std::to_string(db.GetTotalX());
    // SlotNum is the count before the purchase, so the long text shows the count after it: with 90
    // slots it reads "91  /  100 (MAX)".
    dialog->PutDialogYesNo(db.SlotNum >= kManySlots
                               ? Localized("Increase one save slot.\nIt is exchange with X50.\n",
                                           "保存枠を1つ増やします\nX50を消費します\n") +
                                     std::to_string(db.SlotNum + 1) + "  /  100 (MAX)\nX : " + total
                               : Localized("Increase one save slot.\nIt is exchange with X50.\nOwn X : ",
                                           "保存枠を1つ増やします\nX50を消費します\n所有 X : ") +
                                     total);
}

void UIReplay::tapSlot(int n) {
    DB& db = DB::instance();
    // An empty slot has no panel to open, so a tap on it leads straight to the offer to save.
    if (!existSlot(n)) return askSave(n);
    // A slot stays selected while its video plays, with its panel closed.
    if (db.SelectVideoSlot == n && goInfo->IsActive()) {
        db.SelectVideoSlot = -1;
        return showInfo(false);
    }
    // The selection is set before showInfo, which reads it to find the row to ring.
    db.SelectVideoSlot = n;
    setInfoPanel(getInfoBySlot(n));
    showInfo(true);
}

// The selected slot's row is ringed while its panel shows.
void UIReplay::showInfo(bool iss) {
    goInfo->SetActive(iss);
    // Rows start at 0, so -1 matches none and every ring goes off.
    const int selected = iss ? DB::instance().SelectVideoSlot : -1;
    for (int n = 0; n < std::ssize(rows_); ++n) rows_[n].mark->SetActive(n == selected);
}

void UIReplay::askSave(int n) {
    showInfo(false);
    // The slot is selected before the question is answered, because endCapVideo later finds the
    // record by SelectVideoSlot. It has to stay set until then, and No puts it back to -1.
    DB::instance().SelectVideoSlot = n;
    const auto no = [this] {
        release();
        DB::instance().SelectVideoSlot = -1;
    };
    holdFor(no);
    dialog->ActNo = no;
    // Yes does not release the hold. It lasts through writing and capture, and ends in the ActOk
    // of the closing dialog, set by endCapVideo or videoFailed.
    dialog->ActYes = [this] {
        // On failure writeVideo has already put up its dialog, so there is nothing left to do
        // here.
        if (!writeVideo(/*isEdit=*/false)) return;
        skater->cameraController->SetPosRepCap(true);
        // The chain is writeVideo, the capture camera, a short wait, captureVideoThumbnail, then
        // endCapVideo, which turns the capture camera off again.
        CallLater("captureVideoThumbnail", 0.1f, &UIReplay::captureVideoThumbnail);
    };
    dialog->PutDialogYesNo(Localized("Save this Video", "このVideoを保存します"));
}

// Keeps what the file held before it is written over, so that endCapVideo can put it back if the
// picture fails. The reading must therefore come before either save call. False means that the
// failure dialog is already up.
bool UIReplay::writeVideo(bool isEdit) {
    const Path file = DB::instance().GetReplayJsonPath(-1);
    try {
        oldReplay_ = ReadFile(file, kLargestReplayText);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        // Clears a copy left from an earlier save, which could belong to another slot.
        oldReplay_.reset();
    }
    if (isEdit ? rep->SaveToJsonEdit() : rep->SaveToJson()) return true;
    videoFailed();
    return false;
}

void UIReplay::videoFailed() {
    dialog->ActOk = [this] {
        release();
        DB::instance().SelectVideoSlot = -1;
        MakeVideoList();
    };
    // Copies the handler, so it must follow the assignment to ActOk. Closing the dialog then
    // cleans up just as OK does.
    dialog->ActClose = dialog->ActOk;
    dialog->PutDialogOk(Localized("The video could not be saved.", "動画を保存出来ませんでした"));
}

void UIReplay::captureVideoThumbnail() {
    Log::Info("captureVideoThumbnail()");
    // The replay screen is hidden while the picture is taken; endCapVideo shows it again on
    // success and failure alike.
    GoReplay->SetActive(false);
    // Reset before the request, so a result from an earlier capture cannot pass for this one. If
    // the callback has not reported success when endCapVideo runs, the save counts as failed.
    pictureWritten_ = false;
    uiController->pictureController->TakeVideo([this](bool written) { pictureWritten_ = written; });
    CallLater("endCapVideo", 1, &UIReplay::endCapVideo);
}

void UIReplay::endCapVideo() {
    DB& db = DB::instance();
    GoReplay->SetActive(true);
    skater->cameraController->SetPosRepCap(false);

    // Without its picture the save goes no further, and the slot keeps the replay that it held.
    if (!pictureWritten_) {
        const Path file = db.GetReplayJsonPath(-1);
        try {
            // With a kept copy the old replay is restored; without one the new file is removed.
            // The cast to void gives both branches the same type.
            oldReplay_ ? ReplaceFile(file, *oldReplay_) : (void)std::filesystem::remove(file);
        } catch (const std::exception& error) {
            Log::Error("the slot's replay could not be put back: {}", error.what());
        }
        return videoFailed();
    }

    // An overwritten video already has a record, while a first save finds none and hands over the
    // recorder's CurrentInfo instead.
    bool wasUsed = false;
    for (InfoMyVideo& video : db.ListMyVideo) {
        if (video.slotId != db.SelectVideoSlot) continue;
        // Date, detail and custom level survive. Fields not named here, the counters and release
        // id among them, fall back to their defaults, which is the reset that askOverwrite warns
        // of. The new value is complete before it is assigned, so reading from video itself is
        // sound.
        video = {.slotId = video.slotId,
                 .makeDate = video.makeDate,
                 .detail = video.detail,
                 .customLevel = video.customLevel};
        wasUsed = true;
    }
    wasUsed ? db.SaveVideoInfo() : db.SaveVideoInfo(&rep->CurrentInfo);

    dialog->ActOk = [this] {
        release();
        DB::instance().SelectVideoSlot = -1;
        if (IsEditMode()) {
            // leaveEdit rebuilds the list itself, so MakeVideoList is called directly only on the
            // other path.
            leaveEdit();
        } else {
            MakeVideoList();
        }
    };
    dialog->ActClose = dialog->ActOk;
    dialog->PutDialogOk(Localized("Save Complete", "保存完了"));
}

// ---- A saved video ----

void UIReplay::backToInfo() {
    // The selection is untouched while a question is open, so showInfo can ring the same row
    // again.
    release();
    showInfo(true);
}

void UIReplay::askDelete() {
    showInfo(false);
    holdFor([this] { backToInfo(); });
    dialog->ActNo = [this] { backToInfo(); };
    dialog->ActYes = [this] {
        release();
        DB& db = DB::instance();
        const int slot = db.SelectVideoSlot;
        // A slot without a record erases nothing, and the list is saved and rebuilt all the same.
        if (const auto found = std::ranges::find(db.ListMyVideo, slot, &InfoMyVideo::slotId);
            found != db.ListMyVideo.end()) {
            Log::Info("remove: {}", slot);
            db.ListMyVideo.erase(found);
        }
        db.SaveVideoInfo();
        db.SelectVideoSlot = -1;
        MakeVideoList();
    };
    dialog->PutDialogYesNo(Localized("Would you like to delete this video?", "この動画を削除しますか？"));
}

void UIReplay::edit() {
    if (isInRoom()) {
        showInfo(false);
        holdFor([this] { backToInfo(); });
        dialog->ActOk = [this] { backToInfo(); };
        return dialog->PutDialogOk(
            Localized("Cannot be edited during multiplayer communication.", "マルチプレイ通信中は編集できません"));
    }
    // Loading comes before any change to the screen, so a refusal leaves the list and panel as
    // they were.
    if (!rep->ReplayFromJson(DB::instance().SelectVideoSlot)) return refused();
    showInfo(false);
    goList->SetActive(false);
    showOperator(true);
    btnRepList->Owner().SetActive(false);
    btnRepShared->Owner().SetActive(false);
    btnRepOverwrite->Owner().SetActive(true);
    rep->ToPause(false);
}

// Undoes the button and panel changes of edit. The recorder goes back to its current replay before
// MakeVideoList, which calls SaveToData on that recorder outside edit mode.
void UIReplay::leaveEdit() {
    btnRepList->Owner().SetActive(true);
    btnRepShared->Owner().SetActive(true);
    btnRepOverwrite->Owner().SetActive(false);
    showOperator(false);
    goList->SetActive(true);
    rep->BackCurrentReplay();
    MakeVideoList();
}

void UIReplay::askOverwrite() {
    // Unlike in askSave, No keeps the selection: editing of the same slot goes on.
    const auto no = [this] { release(); };
    holdFor(no);
    dialog->ActNo = no;
    dialog->ActYes = [this] {
        if (!writeVideo(/*isEdit=*/true)) return;
        skater->cameraController->SetPosRepCap(true);
        CallLater("captureVideoThumbnail", 0.1f, &UIReplay::captureVideoThumbnail);
    };
    const InfoMyVideo* video = getInfoBySlot(DB::instance().SelectVideoSlot);
    dialog->PutDialogYesNo(
        video && video->releaseId >= 0
            ? Localized("Would you like to overwrite this video? The number of Views and Goods will be reset.",
                        "この設定で上書きしますか？再生数とGood数はリセットされます。")
            : Localized("Would you like to overwrite this video?", "この設定で上書きしますか？"));
}

void UIReplay::play() {
    // Remembered because playFromSlot may run later, when the room has been left and isInRoom can
    // no longer tell.
    isMulOut = isInRoom();
    if (!isMulOut) return playFromSlot();
    leaveRoom();
    CallLater("playFromSlot", 0.1f, &UIReplay::playFromSlot);
}

// Leaving the room takes the skater, and its recorder, with it: the window ridden is set aside first.
void UIReplay::leaveRoom() {
    refugeCurrentData = rep->currentReplayData;
    refugeCurrentInfo = rep->CurrentInfo;
    uiController->DisconnectMultiplay();
}

void UIReplay::rebindAfterRoom() {
    // Takes the first live skater that is not another peer's. Init comes first because the lines
    // after the loop work on the new skater and its recorder.
    for (const Handle<Skater>& other : DB::instance().Skaters) {
        if (!other || other->IsOtherPeer) continue;
        Init(*other);
        break;
    }
    // The new skater rides on where the old one stood, and takes over its replay.
    if (!skater->IsReplaying()) skater->ToReplay(true);
    rep->currentReplayData = refugeCurrentData;
    rep->CurrentInfo = refugeCurrentInfo;
}

void UIReplay::playFromSlot() {
    if (isMulOut) {
        Log::Info("MulOut in playFromSlot()");
        rebindAfterRoom();
    }
    showInfo(false);
    rep->ToPause(true);
    if (!rep->ReplayFromJson(DB::instance().SelectVideoSlot)) return refused();
    goTapGuard->SetActive(false);
    GoReplay->SetActive(false);
    btnScreen->Owner().SetActive(true);
    // Playback resumes only after the slot is loaded and the replay controls have made way for the
    // full-screen button.
    rep->ToPause(false);
    showCameraType();
}

// A slot file that is missing or damaged plays nothing, and the replay on show goes on.
void UIReplay::refused() {
    holdFor([this] { release(); });
    dialog->ActOk = [this] { release(); };
    dialog->PutDialogOk(Localized("This video can't be played.", "この動画は再生できません"));
}

}  // namespace velmora
