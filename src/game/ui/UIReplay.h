// The replay screen, over the own park and visited parks: it plays the last ten seconds in a loop under the two replay
// cameras, and keeps replays in numbered save slots, each with a picture, from which they are played again, given
// another camera, overwritten or deleted. More slots are bought with X.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/online/CloudItems.h"
#include "game/replay/DataRepFrames.h"
#include "game/replay/InfoMyVideo.h"

namespace velmora {

class Button;
class Label;
class Picture;
class ScrollView;
class Skater;
class SkaterReplay;
class Slider;
class UIController;
class UIDialog;
class Widget;

class UIReplay : public Component {
public:
    // A row of the slot list, as the scene makes it.
    struct SlotRow {
        Handle<Button> button;
        Handle<Picture> picture;  // of a used slot
        Handle<Label> title, detail;
        Handle<Object> mark;  // on the selected slot
    };

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> GoReplay;  // the overlay
    Handle<Object> goTime;
    Handle<Slider> sliderH;  // -1..1: round the skater, or along the fixed camera's side
    Handle<Slider> sliderV;  // 0..1: from low to high
    Handle<Button> btnCamSwitcher;
    Handle<Label> txCamSwitcher, txReplayTime;
    Handle<Button> btnRepBack, btnRepList, btnRepShared, btnRepOverwrite;
    Handle<Object> goInfo;
    Handle<Label> txDate, txDetail, txNumView, txNumGood;
    Handle<Button> btnRelease, btnDelete, btnPlay, btnEdit;
    Handle<Object> goList;
    Handle<Widget> goListContent;
    Handle<ScrollView> contentRectList;
    Handle<Widget> rectRepLeft, rectRepRight;
    Handle<Object> goTapGuard;  // holds every other touch while one of this screen's dialogs is up
    Handle<Button> btnScreen;   // the whole screen, while a saved replay is watched
    // Make a row in the list's content: a slot, or the one that buys another.
    std::function<SlotRow(Widget& content, int slot)> pfbThmSave;
    std::function<Handle<Button>(Widget& content)> pfbThmAdd;

    Handle<Skater> skater;
    Handle<SkaterReplay> rep;
    Handle<UIDialog> dialog;
    bool isMulOut = false;  // a saved replay is played right after leaving a room

    // ---- The shared videos (UIReplayShared.cpp) ----

    // A thumbnail of the shared list, as the scene makes it.
    struct SharedThumbnail {
        Handle<Button> button;
        Handle<Picture> picture;
        Handle<Object> mark;  // on the one shown in the panel
    };

    Handle<Object> goShared, goShUpper, goShUnder;
    Handle<Object> goShInfo;   // the panel's contents, once a video is shown
    Handle<Object> goShEmpty;  // says that there is nothing to show
    Handle<Widget> goShContent;
    Handle<ScrollView> contentRectShared;
    Handle<Object> goShLoading, rectShLoadRot;
    int cntLoading = 0;
    std::function<SharedThumbnail(Widget& content, int i)> pfbThmVideo;
    std::vector<Handle<Picture>> listImgShThms;
    Handle<Picture> imgShThm;
    Handle<Label> txShDate, txShName, txShDetail;
    Handle<Button> btnShPlay, btnShGood;
    Handle<Object> goShGoodImg, goShGoodImgY;  // a Good can be given; it has been
    int selectShVideo = 0;
    std::string selectShJsonName;

    void releaseFailed();
    // Adds the views of the released videos: made up for the first hour, then counted from the cloud.
    void getViews();
    void MakeSharedList();
    void setInfoSharePanel(int ind);
    void showShLoading(bool iss);
    void playFromShare();
    bool IsSharedOpen() const;

    // Binds the screen to the player's skater.
    void Init(Skater& sk);
    void ShowReplay(bool iss);
    bool IsShown() const;
    // The camera's controls and the time.
    void showOperator(bool iss);
    void showCameraType();
    void MakeVideoList();
    void setInfoPanel(const InfoMyVideo* record);
    void playFromSlot();
    void captureVideoThumbnail();
    void endCapVideo();
    // The time of the frame shown: "0" and the seconds.
    void ShowTime(float seconds);

    bool existSlot(int sid) const;
    const InfoMyVideo* getInfoBySlot(int sid) const;

    bool IsListOpen() const;
    bool IsEditMode() const;
    bool IsViewing() const;
    // The BACK button, and the device's back key while the overlay shows: one step out, from a list or the editing
    // to the replay, and from the replay to skating.
    void Back();

private:
    void onStart() override;
    void onCreate() override;
    void onFrame() override;

    static bool isInRoom();
    // The made date of a video on the device's clock, or the text itself when it does not read.
    static std::string deviceDateText(const std::string& serverDate);
    // To play a video while in a room: out of the room, keeping the window ridden.
    void leaveRoom();
    // After leaving a room, the skater that stays is the player's, and keeps the window ridden.
    void rebindAfterRoom();

    // The pause and the guard go up with each of this screen's dialogs, and down with every way of closing it.
    void holdFor(const std::function<void()>& onClose);
    void release();
    // After a dialog about the selected video, its panel again.
    void backToInfo();

    void toggleList();
    void closeList();
    void switchCamera();
    void askEndViewing();
    void askAddSlot();
    void tapSlot(int n);
    void showInfo(bool iss);
    void askSave(int n);
    void askDelete();
    void edit();
    void leaveEdit();
    void askOverwrite();
    void play();
    // Writes the replay, keeping what the slot held until its picture is written too. False after telling the player.
    bool writeVideo(bool isEdit);
    void videoFailed();
    void refused();

    void toRelease();
    void released(int rid);
    void countFetchedViews();
    void toggleShared();
    void closeShared();
    void playShared();
    // False after telling the player that the text does not read as a replay.
    bool watchShared(const std::string& text);
    void giveGood();
    const DDBVideo* selectedShared() const;

    std::vector<SlotRow> rows_;
    std::vector<Handle<Object>> rowObjects_;
    std::vector<SharedThumbnail> sharedThumbnails_;
    // What the selected slot held before a save, put back if the save goes no further than its replay file.
    std::optional<std::string> oldReplay_;
    bool pictureWritten_ = false;
    DataRepFrames refugeCurrentData;
    InfoMyVideo refugeCurrentInfo;
};

}  // namespace velmora
