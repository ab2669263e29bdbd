/*
 * Keeps one cloud per launch, made when first asked for, and describes the tables it is created
 * with.
 */
#include "game/online/GameCloud.h"

#include <memory>

#include "engine/core/Launch.h"

namespace velmora {
namespace {

using enum CloudValue::Kind;

struct CloudHolder {
    std::unique_ptr<Cloud> cloud;
};

}  // namespace

const std::vector<CloudTable>& GameTables() {
    static const std::vector<CloudTable> kTables = {
        {"ParkNew", "Day", "ReleaseDate", Number},           {"ParkPick", "OwnerName", "", Number},
        {"SkateVisit", "OwnerName", "VisitDate", Number},    {"SkateVideo", "DayDiv", "ReleaseDate", Number},
        {"SkateVideoView", "OwnerName", "ViewDate", Number}, {"SkateError", "Version", "CreateDate", Number},
        {"SkateCompensation", "UserName", "X", Number},      {"TimeToMenu", "User", "", Number},
    };
    return kTables;
}

Cloud& GameCloud() {
    Launch& launch = Launch::Current();
    std::unique_ptr<Cloud>& cloud = launch.Service<CloudHolder>().cloud;
    // Should Create throw, the pointer stays null, so the next call tries again.
    if (!cloud) cloud = Cloud::Create(launch.settings, launch.dataFolder, GameTables());
    return *cloud;
}

bool IsCloudBusy() {
    // Find is used instead of Service, since asking whether the cloud is busy must not bring one
    // about; no holder or no cloud counts as not busy.
    const CloudHolder* holder = Launch::Current().Find<CloudHolder>();
    return holder && holder->cloud && holder->cloud->IsBusy();
}

}  // namespace velmora
