// A list of listeners, each of which dies with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Handle.h"

namespace velmora {

using Action = std::function<void()>;

template <class... Args>
class Signal {
public:
    template <class Owner>
    void Add(const Owner* owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const auto& old) { return !old->life.IsAlive(); });
        listeners_.push_back(
            std::make_shared<Listener>(Listener{owner->GetLifetime(), &typeid(Owner), std::move(listener)}));
    }

    template <class Owner>
    void Add(Owner* owner, void (Owner::*method)(Args...)) {
        Add(owner, std::function<void(Args...)>([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    // Replaces every earlier listener.
    template <class Owner, class Callback>
    void Set(Owner* owner, Callback listener) {
        Clear();
        Add(owner, std::move(listener));
    }

    void Clear() { listeners_.clear(); }

    // Calls, in the order they were added, the listeners that there were when it began. They may add listeners, clear
    // the signal or destroy it; an exception in one is logged and the rest still run.
    void Emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (listener->life.IsAlive()) RunGuarded(*listener->owner, "listener", [&] { listener->call(args...); });
        }
    }

private:
    struct Listener {
        Lifetime life;
        const std::type_info* owner;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace velmora
