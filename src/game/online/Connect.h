// The façade through which the game asks for login, cloud work and the saves of progress. Each play scene has one, on
// its "Connector" object, and DB::connect leads to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/online/CloudItems.h"

namespace velmora {

class ConnectDynamoDB;
class ConnectLambda;
class ConnectStrage;
class Picture;
class ConnectLocal;
class UIController;
struct InfoMyVideo;

class Connect final : public Component {
public:
    static constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view kLettersAndDigits = "abcdefghijklmnopqrstuvwxyz1234567890";

    // ---- Set by the scene ----

    Handle<ConnectLocal> connectLocal;
    Handle<ConnectLambda> connectLambda;
    Handle<ConnectStrage> connectStrage;
    Handle<ConnectDynamoDB> connectDynamoDB;
    Handle<UIController> _uic;

    // ---- The login (ConnectLogin.cpp) ----

    bool isSuccessLogin = false;
    bool isReport = false;  // errors may be reported
    // The login ends in exactly one of these. The last means that there is a save, and that it can't be read.
    Action ActionSuccessLogin, ActionFailedLogin, ActionDataError;

    // Loads the saved player, or shows the terms and registers a new one.
    Routine AutoLogin();
    // An error's text, where it came from, and the game mode.
    void ErrorReport(const std::string& cd, const std::string& st, std::string_view md);

    // The server's clock into DB's; exactly one of the two runs, once.
    void GetUtcTime(Action actSuccess, Action actFailed);

    // ---- Released parks (ConnectParks.cpp) ----

    // The player's release: as a featured owner's when the player is one, else as a new park. Its result is told.
    void SendParkInfo();
    // The new parks (isNew), or the featured ones, into DB's lists and their pictures into the slots.
    void GetOtherUsers(bool isNew, std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed);

    // ---- Visits to another player's park (ConnectLogin.cpp) ----

    std::optional<DDBVisit> visitCache;  // the one under way, not yet sent with its latest EX
    int savedVisitEx = 0;                // the EX of the last one sent

    // Adds EX earned in the visited park, opening a new visit for a new owner.
    void Visit(int ex);
    // Sends the visit when its EX has grown since it was last sent.
    void SaveVisit();
    void ClearVisitCache();

    // ---- The shared objects (ConnectStorage.cpp); each calls one of its callbacks, once ----

    // "f_" puts the player's face picture, "p_" the park's; any other prefix does nothing.
    void SaveThumbnail(const std::string& prefix, std::string bytes, const Action& actEnd);
    void SaveVideoThumbnail(int rid, std::string bytes, Action actSuccess, Action actFailed);
    // The selected slot's replay file.
    void SaveVideoJson(int rid, Action actSuccess, Action actFailed);
    // The own park's file.
    void SaveParkJson(Action actSuccess, Action actFailed);
    void GetParkJson(std::string fileName, Action actSuccess, Action actFailed);
    void GetFaceImage(Handle<Picture> imgObj, const std::string& name, bool isBot);
    void GetParkImage(Handle<Picture> imgObj, const std::string& name);

    // ---- Shared videos (ConnectVideos.cpp) ----

    // The saved record's video item; a level above 11 is refused at once, before any cloud work.
    void SendVideo(const InfoMyVideo& info, Action actSuccess, Action actFailed);
    // A view, or a like (isg), of a shared video. The own videos are counted on the device and never sent.
    void SendVideoView(const DDBVideo& v, bool isg);
    // DB::ListShareVideo, and up to as many of its pictures as there are slots.
    void GetVideos(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed);
    // DB::Viewers; `actFinish` runs once, also after a failure.
    void GetVideoView(Action actFinish);

    // ---- Operator grants (ConnectGrants.cpp) ----

    // Collects the player's grant, if there is one; it shows its own dialogs.
    void Compensation();
    // How long the player took from the launch to the menu, and with how many EX gains.
    void ReportTimeToMenu(int e, int m);

    // ---- Registration and the local saves (ConnectSaves.cpp) ----

    // Makes and stores a new player, all at once or not at all; isSuccessLogin tells which. It never writes over a
    // saved player, even one that can't be read.
    void userRegistration();
    // Of kCapitals, or else of kLettersAndDigits.
    static std::string GenRandomString(int strLength, bool isNoNumber);

    // Each stores what DB holds now, on the device only. One of the two callbacks runs before the call returns.
    bool ChangeDisplayName();
    void SaveUnlockWear();
    void SaveCoin();
    void SaveSlot();
    void SaveTrick(const Action& actSuccess = {}, const Action& actFailed = {});
    void SaveX(const Action& actSuccess = {}, const Action& actFailed = {});
    void SaveUnlockJib(const Action& actSuccess = {}, const Action& actFailed = {});
    // After a failure the history still goes with the next save that works: the battle did happen.
    void SaveBattleResult(const Action& actSuccess = {}, const Action& actFailed = {});

    // ---- Battle bots (ConnectBots.cpp) ----

    // Draws the nine players of a new battle room around the player's class into DB::BotStock, then actSuccess; or
    // actFailed when a slot finds no template that the room has not taken.
    void AutoGetBotPlayers(const Action& actSuccess, const Action& actFailed);
    // A made-up name of three to six letters, vowels and consonants in turn; never ends in ".".
    static std::string genRandomName();

private:
    bool loadPlayer();
    void setGameInfoConst();
    Routine checkUtcTimeCoroutine();
    Routine loginWithVisitors();
};

}  // namespace velmora
