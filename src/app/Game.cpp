/*
 * Starts a launch: picks the data folder, layers the settings over their defaults, registers
 * content and scenes, and loads the first scene. The launch is built in the initializer list,
 * since the registrations need it, and the scene comes last, since it may ask for what they add.
 */
#include "app/Game.h"

#include <cstdlib>

#include "content/Content.h"
#include "content/skater/BotFaces.h"
#include "engine/scene/FrameLoop.h"
#include "game/GameSettings.h"
#include "game/online/ConnectStrage.h"
#include "scenes/Scenes.h"
#include "services/cloud/embedded/OperatorObjects.h"

namespace velmora {
namespace {

Path defaultDataFolder() {
    // A relative path is passed over, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute())
        return Path(data) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/velmora";
    throw FileError("there is no home folder; name a data folder with --data");
}

LaunchOptions locate(const Locations& locations, LaunchOptions options) {
    options.dataFolder = locations.data ? *locations.data : defaultDataFolder();
    options.settings = Settings::Defaults();

    const Path file = locations.settings.value_or(options.dataFolder / "settings.toml");
    // A file named on the command line is read without looking whether it exists; the default one
    // may be absent.
    if (std::error_code ignored; locations.settings || exists(file, ignored)) options.settings.OverrideFromFile(file);
    CheckSettings(options.settings);
    return options;
}

}  // namespace

Game::Game(const Locations& locations, std::shared_ptr<const Clock> clock, std::uint64_t seed, Device device)
    : launch_(locate(locations, {.clock = std::move(clock), .seed = seed, .device = std::move(device)})) {
    RegisterContent();
    RegisterScenes();
    // Too many to ship, so the embedded cloud has them photographed when they are first asked for.
    OperatorObjects::Provide(ConnectStrage::nameBucketImgFaceBot, BotFacePicture);
    Scene::Load(kFirstScene);
}

}  // namespace velmora
