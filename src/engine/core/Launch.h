// One run of the game, from start to exit. It owns everything that outlives a scene, so there are no globals to reset:
// a test ends one launch and starts the next in the same folder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Signal.h"

namespace velmora {

struct LogLine;

struct LaunchOptions {
    Path dataFolder;
    Settings settings;
    std::shared_ptr<const Clock> clock;
    std::uint64_t seed = 0;
    Device device;
};

// A thread has at most one launch, and everything in it is for that thread alone.
class Launch {
public:
    // Throws FileError when the data folder can't be used.
    explicit Launch(LaunchOptions options);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Throws std::logic_error when this thread has none.
    static Launch& Current();
    static bool IsRunningHere();

    // The launch's one T, made on first use. Services end in the reverse of the order in which they were completed, so
    // a service that asks for another in its constructor can use it in its destructor.
    template <class T>
    T& Service() {
        if (T* service = Find<T>()) return *service;
        return Provide(std::shared_ptr<T>(new T()));
    }

    // Installs a service that needs arguments or is chosen among several kinds, before anything has asked for it.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        T& provided = *service;
        install(slotOf<T>(), std::move(service));
        return provided;
    }

    // Null when the service has not been made.
    template <class T>
    T* Find() const {
        const std::size_t slot = slotOf<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
    }

    const Path dataFolder;
    const Settings settings;
    const std::shared_ptr<const Clock> clock;
    RandomSource random;
    Device device;
    Prefs prefs;

    Signal<const LogLine&> logged;
    // Emitted while every service is still there.
    Signal<> ending;

private:
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = newSlot();
        return slot;
    }
    static std::size_t newSlot();
    void install(std::size_t slot, std::shared_ptr<void> service);

    std::vector<std::shared_ptr<void>> services_;  // by slot
    std::vector<std::size_t> completionOrder_;
};

}  // namespace velmora
