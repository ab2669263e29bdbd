/*
 * Answers a picture's key with a freshly taken JPEG of a bot's face. The user name is cut out of
 * the key, looked up in the roster, and the outfit found there is converted, photographed and
 * encoded. A foreign key, an unknown name, an outfit that doesn't convert and a display error all
 * end in nullopt.
 */
#include "content/skater/BotFaces.h"

#include "content/skater/OutfitPictures.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "game/modes/Bots.h"
#include "game/skater/Outfit.h"
#include "game/ui/PictureController.h"

namespace velmora {
namespace {

std::string_view wearOf(std::string_view userName) {
    for (int row = 0; row < Bots::kClasses; ++row) {
        for (int column = 0; column < Bots::kFilled[row]; ++column) {
            if (Bots::UserName(row, column) == userName) return Bots::Wear(row, column);
        }
    }
    return {};
}

}  // namespace

std::optional<std::string> BotFacePicture(std::string_view key) {
    constexpr std::string_view kPrefix = "f_", kSuffix = ".jpg";
    if (!key.starts_with(kPrefix) || !key.ends_with(kSuffix)) return std::nullopt;
    // The prefix and the suffix can't overlap, so the length never goes below zero: "f_bot7.jpg"
    // leaves 10 - 2 - 4 = 4 characters, "bot7".
    const std::string_view userName = key.substr(kPrefix.size(), key.size() - kPrefix.size() - kSuffix.size());
    const std::string_view wear = wearOf(userName);
    Outfit grid;
    // An empty outfit means that the name isn't in the roster, so it is turned away before the
    // conversion.
    if (wear.empty() || !ConvertOldOutfit(wear, false, grid)) return std::nullopt;

    // Only the middle of the screen is kept, so only a strip of it as wide as the picture is drawn.
    constexpr int kHeight = 640;
    const int side = PictureController::SquareOf(PictureController::Kind::Face, 0, kHeight).side;
    try {
        return PictureController::Encode(PictureController::Kind::Face, FacePortrait(grid, side, kHeight));
    } catch (const DisplayError& error) {
        Log::Warning("no face picture of the bot {}: {}", userName, error.what());
        return std::nullopt;
    }
}

}  // namespace velmora
