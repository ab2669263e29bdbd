// The cloud's tables: visits to released parks and error reports here; the released parks, featured parks, videos
// and grants in files of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/online/CloudItems.h"
#include "services/cloud/Cloud.h"

namespace velmora {

class Picture;
class UIController;

class ConnectDynamoDB final : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> _uic;

    // ---- Visits (ConnectDynamoDBVisits.cpp) ----

    // Puts one more item of the visit; a failure is dropped.
    void saveVisit(const DDBVisit& v);
    // The newest 100 visits to the own park, into DB::Visitors, newest first. `actFinished` runs once, also after a
    // failure, which keeps the rows read so far.
    void getVisit(Action actFinished);

    // ---- Released parks (ConnectDynamoDBParks.cpp) ----

    int decDays = 0;                   // the day of the walk's next query: 0 today, -1 yesterday
    std::vector<DDBParkNew> newCache;  // what the walk has gathered, one park per owner
    std::vector<DDBParkNew> listWork;  // the same by edit work

    // Puts the release, and says how that went.
    void saveNewPark(const DDBParkNew& pn);
    // Walks back from today, a day a query, until it has a park for each slot or has read seven days; then ranks the
    // eight parks with the most work first and the rest newest first into DB::ListParkInfoNew, and queues their
    // pictures. `actSuccess` runs when the first picture has come, or at once when there is no park; `actFailed` on a
    // failure, after which the next walk goes on from the day that failed.
    void getNewParks(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed);

    // ---- Featured parks (ConnectDynamoDBPicks.cpp) ----

    // DB::ListParkInfoPick from the built-in list, and its pictures into the slots; `actSuccess` runs once the first
    // has come, or at once without slots. Nothing here can fail.
    void getPickParksLocal(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed);
    static void putBusiestFirst(std::vector<DDBParkPick>& list);
    // A featured owner's release: updates the owner's item, then puts the release as a new park.
    void savePickPark(const DDBParkPick& pp);

    // ---- Videos and their views (ConnectDynamoDBVideos.cpp) ----

    std::vector<DDBVideo> videoCache;   // what the video fetch has gathered, from today back
    std::map<std::string, int> dictUC;  // videos counted for each player while the list is ranked

    // Puts the release, its time taken now; one of the two actions runs.
    void releaseVideo(const DDBVideo& v, Action actSuccess, Action actFailed);
    // Puts one view or like; whatever becomes of it is not told.
    void viewVideo(const DDBVideoView& v);
    // Today's releases, and yesterday's as well when today has fewer than 100, ranked into DB::ListShareVideo, and
    // their pictures queued into the slots. `actSuccess` runs when the first picture has come, or at once when there
    // is no video; `actFailed` on a failure, after which the next fetch goes on from the day that failed.
    void getVideos(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed);
    // The views and likes of the own videos since the last fetch that worked, into DB::Viewers, newest first.
    // `actFinished` runs once, also after a failure, which leaves DB::Viewers empty.
    void getVideoView(Action actFinished);

    // ---- Operator grants (ConnectDynamoDBGrants.cpp) ----

    // Looks for the player's row among the grants, and pays a waiting grant once; a player without a row asks for
    // one. It tells its outcome in the dialog.
    void GetCompensation();
    // Installs the restore file "pj_<suid>.json" as the own park when it reads as a park, then asks for a restart.
    void restoreMyPark(int xnum, const std::string& suid);
    // Puts the player's row with its expiry: a week for a request, a year otherwise. A failure is dropped;
    // `actSaved` runs after a success.
    void SaveCompensation(int numX, int p, const Action& actSaved = {});
    void saveCompensation(int numX, int p, const CloudValue& ett, const Action& actSaved = {});
    void SaveTimeToMenu(int e, int m);

    // ---- Error reports ----

    // A failure is dropped.
    void saveError(const DDBErrorReport& e);

    // The item's expiry for a keeping period, from the login's clock.
    static CloudValue ExpiryIn(int days);
    // "yyyyMMdd" of the server's day, that many days on.
    static std::string ServerDay(int days = 0);

private:
    // A walk back through a table keyed by day, one query a day, shared by the released parks and the videos. It
    // begins at today unless `begun`, which its first answer of today sets, says that this scene has a list of that
    // kind to add to; then it goes on from decDays, where a failure left it. `take` adds a day's answer, to a list
    // that it first empties when the answer is today's (`fresh`); the walk goes a day further back while `enough`
    // says no and `deepestDay` is not read, then sets decDays to 0 and runs `done`.
    struct DayWalk {
        std::string table;
        std::string what;  // for the log: "the videos"
        int deepestDay;
        bool& begun;
        std::function<void(const std::vector<CloudItem>& items, bool fresh)> take;
        std::function<bool()> enough;
        Action done, failed;
    };
    void walkDays(std::shared_ptr<const DayWalk> walk);

    void getCompensation();
    void collect(const DDBCompensation& grant);
    void saveTimeToMenu(int e, int m);
    // videoCache into DB::ListShareVideo.
    void rankVideos();

    bool hasNewCache_ = false;    // a walk has begun at today in this scene
    bool hasVideoCache_ = false;  // a video fetch has read today in this scene
};

}  // namespace velmora
