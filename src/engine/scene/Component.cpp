/*
 * Takes a component through its life cycle and passes its delayed calls and routines to the
 * scene's scheduler. SetEnabled only changes a flag; refresh compares the flags with the object's
 * state and runs the handlers that are due.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace velmora {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before the component has an owner, as in its constructor, the flag alone is kept for later.
    if (owner_) refresh();
}

bool Component::IsDestroyed() const {
    return owner_->IsDestroyed();
}

void Component::CallLater(std::string_view name, float seconds, Action call) {
    owner_->GetScene().scheduler_.CallLater(*this, name, seconds, std::move(call));
}

bool Component::IsPending(std::string_view name) const {
    return owner_->GetScene().scheduler_.IsPending(*this, name);
}

void Component::CancelCall(std::string_view name) {
    owner_->GetScene().scheduler_.Cancel(*this, name);
}

void Component::StartRoutine(Routine routine) {
    owner_->GetScene().scheduler_.Start(*this, std::move(routine));
}

void Component::refresh() {
    if (!released_) return;
    if (!created_ && owner_->IsActiveInScene()) {
        created_ = true;
        run("onCreate", &Component::onCreate);
    }

    // Read after onCreate, which may itself have disabled the component or its object.
    const bool shouldRun = enabled_ && owner_->IsActiveInScene();
    if (shouldRun == running_) return;
    // Set before the handler runs, so that a refresh from inside it finds nothing left to do.
    running_ = shouldRun;
    if (!running_) return run("onDisable", &Component::onDisable);

    // The queued flag prevents a second entry if the component stops and runs again before its
    // start.
    if (!started_ && !startQueued_) {
        startQueued_ = true;
        owner_->GetScene().toStart_.push_back(this);
    }
    run("onEnable", &Component::onEnable);
}

void Component::run(std::string_view name, void (Component::*handler)()) {
    RunGuarded(typeid(*this), name, [&] { (this->*handler)(); });
}

}  // namespace velmora
