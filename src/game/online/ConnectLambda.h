// The server's clock, from the cloud's function "getUtcTime". The login sets the game's clock from it once per launch,
// and from the device's clock when the server can't be asked.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace velmora {

class ConnectLambda final : public Component {
public:
    // Exactly one of the two runs, once, in a later frame. Either way DB's clock is set: from the server's answer, or
    // from the device.
    void GetUtcTime(Action actSuccess, Action actFailed);

    // The milliseconds since 1970 in a reply: the value of its second member, a number or a quoted one, of more than
    // ten digits (ten would be seconds).
    static std::optional<double> ReadUtcMilliseconds(std::string_view reply);
};

}  // namespace velmora
