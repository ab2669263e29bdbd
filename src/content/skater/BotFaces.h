// The battle bots' face pictures, which the battle lists show beside their names: "f_<user id>.jpg" for each bot of
// the roster, in the bucket ConnectStrage::nameBucketImgFaceBot. Each is photographed from the bot's own outfit, and
// framed and encoded as the player's own face picture is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The JPEG under that key, or nothing when the key names no bot of the roster or its picture can't be taken.
std::optional<std::string> BotFacePicture(std::string_view key);

}  // namespace velmora
