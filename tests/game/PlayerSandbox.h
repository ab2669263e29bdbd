// A sandbox whose scene has a "Connector", so that the player's data can be registered, saved and loaded.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "game/data/ConnectLocal.h"
#include "game/data/DB.h"
#include "game/online/Connect.h"
#include "support/Sandbox.h"

namespace velmora {

class PlayerSandbox : public Sandbox {
public:
    explicit PlayerSandbox(const SandboxOptions& options = {}) : Sandbox(options) { addConnector(); }

    Connect& GetConnect() { return *DB::instance().connect; }
    ConnectLocal& Local() { return *GetConnect().connectLocal; }

    // The next launch, as far as the login: DB is made, but the player is not loaded.
    void Restart(const SandboxOptions& options = {}, const Action& whileClosed = {}) {
        Relaunch(options, whileClosed);
        addConnector();
    }

    // A folder in the place of the temporary file stops every save, even the superuser's.
    void BreakDisk() { std::filesystem::create_directory(Folder() / "prefs.json.tmp"); }
    void MendDisk() { std::filesystem::remove(Folder() / "prefs.json.tmp"); }

    // What a crash at this moment would leave.
    std::map<std::string, std::string> OnDisk() const {
        const Prefs prefs(Folder());
        std::map<std::string, std::string> values;
        for (const std::string& key : prefs.Keys()) values[key] = prefs.GetText(key, std::to_string(prefs.GetInt(key)));
        return values;
    }

private:
    static void addConnector() {
        Object& connector = Scene::Current().AddObject("Connector");
        Connect& connect = connector.Add<Connect>();
        connect.connectLocal = connector.Add<ConnectLocal>();
        DB::instance().connect = connect;
    }
};

}  // namespace velmora
