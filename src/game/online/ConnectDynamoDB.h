// The cloud's tables: visits to released parks and error reports here; the released parks, featured parks, videos
// and grants in files of their own.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/online/CloudItems.h"
#include "services/cloud/Cloud.h"

namespace velmora {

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

    // ---- Error reports ----

    // A failure is dropped.
    void saveError(const DDBErrorReport& e);

    // The item's expiry for a keeping period, from the login's clock.
    static CloudValue ExpiryIn(int days);
};

}  // namespace velmora
