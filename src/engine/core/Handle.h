// Weak references. The rules keep references to things that get destroyed, so those references must notice.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace velmora {

// Tells whether a Tracked thing still exists. May be copied to any thread.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return !token_.expired(); }

private:
    friend class Tracked;
    explicit Lifetime(const std::shared_ptr<const char>& token) : token_(token) {}

    std::weak_ptr<const char> token_;
};

// The base of everything that a Handle can refer to, or that can own a listener.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return Lifetime(token_); }

    // Wraps a callback so that it does nothing once this thing is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = GetLifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (life.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    Tracked() = default;
    ~Tracked() = default;

    // Empties every handle ahead of the destructor.
    void endLifetime() { token_.reset(); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

[[noreturn]] void ThrowEmptyHandle();

// Reads like a pointer, and as null once its target is gone. Following an empty handle throws std::logic_error, which
// ends the handler that did it rather than the game. T need only be declared where a handle is merely stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->GetLifetime() : Lifetime()) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    Handle(const Handle<Derived>& other) requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!life_.IsAlive()) ThrowEmptyHandle();
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace velmora
