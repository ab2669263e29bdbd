/*
 * Starts and ends a launch and keeps its services by slot. The thread's pointer is set last in the
 * constructor and cleared last in the destructor's body, so services can still reach the launch
 * while they are torn down.
 */
#include "engine/core/Launch.h"

#include <atomic>

namespace velmora {
namespace {

thread_local Launch* current = nullptr;

// Initializes the first member, so a refusal comes before any other member is built.
Path prepared(Path folder) {
    if (current) throw std::logic_error("this thread already has a launch");
    PrepareFolder(folder);
    return folder;
}

}  // namespace

Launch::Launch(LaunchOptions options)
    : dataFolder(prepared(std::move(options.dataFolder))),
      settings(std::move(options.settings)),
      clock(std::move(options.clock)),
      random(options.seed),
      device(std::move(options.device)),
      prefs(dataFolder) {
    current = this;
}

Launch::~Launch() {
    ending.Emit();
    while (!completionOrder_.empty()) {
        const std::size_t slot = completionOrder_.back();
        completionOrder_.pop_back();
        services_[slot].reset();
    }
    // After the services, so that what their destructors set is saved too.
    prefs.Save();
    current = nullptr;
}

Launch& Launch::Current() {
    if (!current) throw std::logic_error("no launch is running on this thread");
    return *current;
}

bool Launch::IsRunningHere() {
    return current != nullptr;
}

std::size_t Launch::newSlot() {
    // Slots number types across all launches and threads, hence the atomic.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void Launch::install(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= services_.size()) services_.resize(slot + 1);
    if (services_[slot]) throw std::logic_error("the launch already has this service");
    services_[slot] = std::move(service);
    // If A's constructor asks for B, B gets here first and so is destroyed after A.
    completionOrder_.push_back(slot);
}

}  // namespace velmora
