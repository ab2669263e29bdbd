// A piece of behaviour on an object. The engine calls its handlers; it pays only for those that it overrides.
#pragma once

#include <bitset>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"

namespace velmora {

class Collider;
class Object;

// The handlers that a scene calls on every component that has them.
enum class Phase { Step, Frame, Animate, AfterAnimation, AppPause };
inline constexpr std::size_t kPhaseCount = 5;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Not yet known in the constructor; use onCreate.
    Object& Owner() const { return *owner_; }

    // A disabled component gets no steps or frames. Its trigger calls, delayed calls and routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Created, enabled and on an active object: between onEnable and onDisable.
    bool IsRunning() const { return running_; }
    // Its object was destroyed, and it goes at the end of the frame.
    bool IsDestroyed() const;

    // Calls back after `seconds` of game time, also if the object is inactive by then. The name is for IsPending and
    // CancelCall; several calls may wait under one.
    void CallLater(std::string_view name, float seconds, Action call);
    template <class Self>
    void CallLater(std::string_view name, float seconds, void (Self::*method)()) {
        CallLater(name, seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    bool IsPending(std::string_view name) const;
    void CancelCall(std::string_view name);

    // Runs the routine up to its first wait, and from then on as the frames go by.
    void StartRoutine(Routine routine);

    // ---- Life cycle ----

    // Once, when the object is first active and whatever was being built with it is complete.
    virtual void onCreate() {}
    // Whenever the component starts and stops running.
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Once, before its first step or frame, when everything built with it has had its onCreate.
    virtual void onStart() {}
    // At the end of the frame in which the object was destroyed, if it had its onCreate. Handles still hold.
    virtual void onDestroy() {}

    // ---- The frame, in order. Within each, components run in the order they were started. ----

    virtual void onStep() {}
    // After the simulation, on the objects of both colliders.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onFrame() {}
    virtual void onAnimate() {}
    virtual void onAfterAnimation() {}

    // ---- Notices ----

    virtual void onAppPause(bool /*paused*/) {}
    // For the engine's own components, while they run. The world pose has changed since it was last read, or the layer
    // or the parent has. Only take a note: reading the pose here would get the old one, and there is no second notice
    // until it has been read.
    virtual void onPlacementChanged() {}

private:
    friend class Object;
    friend class Scene;

    using Phases = std::bitset<kPhaseCount>;

    // A handler that T inherits from here has this class's member type. Anything else, a private one too, overrides.
    template <class T>
    static Phases phasesOf() {
        constexpr auto inherited = []<class... Args>(void (Component::*)(Args...)) {};
        Phases phases;
        phases[std::size_t(Phase::Step)] = !requires {
            inherited(&T::onStep);
        };
        phases[std::size_t(Phase::Frame)] = !requires {
            inherited(&T::onFrame);
        };
        phases[std::size_t(Phase::Animate)] = !requires {
            inherited(&T::onAnimate);
        };
        phases[std::size_t(Phase::AfterAnimation)] = !requires {
            inherited(&T::onAfterAnimation);
        };
        phases[std::size_t(Phase::AppPause)] = !requires {
            inherited(&T::onAppPause);
        };
        return phases;
    }

    // Brings the life cycle in line with the flags of the component and its object.
    void refresh();
    void run(std::string_view name, void (Component::*handler)());

    Object* owner_ = nullptr;
    Phases phases_;
    bool enabled_ = true;
    bool released_ = false;  // what it was built with is complete
    bool created_ = false;
    bool running_ = false;
    bool startQueued_ = false;
    bool started_ = false;
};

}  // namespace velmora
