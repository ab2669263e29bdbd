// A thing in a scene: a named, tagged transform that carries components and children. The scene owns it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace velmora {

class Scene;

class Object final : public Transform {
public:
    ~Object() override;

    std::string name;
    std::string tag;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    bool HasAnyTag(std::initializer_list<std::string_view> wanted) const;

    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);
    void SetLayerWithChildren(Layer layer);

    Scene& GetScene() const { return scene_; }

    // ---- Activity and lifetime ----

    // An inactive object, with all its children, is not drawn, touched, stepped or found by the scene.
    void SetActive(bool active);
    // Its own switch, whatever its ancestors' say.
    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }

    // The object and its children stop at once, and no search finds them. They are freed, and their handles become
    // empty, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // ---- Hierarchy ----

    Object* Parent() const { return static_cast<Object*>(parent_); }
    // True for `root` itself and for everything under it.
    bool IsWithin(const Object& root) const;
    // Becomes the last child of `parent`, or a root. Throws std::invalid_argument if that would make a loop.
    void SetParent(Object* parent, bool keepWorldPose = true);

    Object& AddChild(std::string childName, Vec3 localPosition = kZero);

    // A copy, so the loop over it may move or destroy them.
    std::vector<Object*> Children() const;
    // The first child of that name, active or not; "a/b" is child b of child a. Null when there is none.
    Object* FindChild(std::string_view path) const;
    // The first of that name at any depth.
    Object* FindDescendant(std::string_view descendantName) const;

    // Visits this object, then its descendants, depth first. The visitor must not move objects to other parents.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        if (destroyed_) return;
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) childAt(i).ForEachInTree(visit);
    }

    // ---- Components ----

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        adopt(std::move(component), Component::phasesOf<T>());
        return added;
    }

    // The first component that is a T (an interface will do), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (T* found = dynamic_cast<T*>(components_[i].get())) visit(*found);
        }
    }

    // As Get, for a component that the object can't do without: throws std::logic_error when it is missing.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) throwMissing(typeid(T));
        return *found;
    }

    // Looks on this object, then up through its ancestors.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : Parent()->GetInParents<T>();
    }

    // Looks on this object, then down through its descendants, active or not.
    template <class T>
    T* GetInChildren() {
        T* found = nullptr;
        ForEachInTree([&](Object& object) { found = found ? found : object.Get<T>(); });
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        ForEachInTree([&](Object& object) { object.ForEach<T>([&](T& found) { all.push_back(&found); }); });
        return all;
    }

    // Calls a handler on every created component, enabled or not, for as long as the object stays active.
    template <class Handler>
    void Notify(std::string_view handlerName, Handler&& handler) {
        for (std::size_t i = 0; i < components_.size() && activeInScene_; ++i) {
            Component& component = *components_[i];
            if (component.created_) RunGuarded(typeid(component), handlerName, [&] { handler(component); });
        }
    }

private:
    friend class Scene;

    Object(Scene& scene, std::string objectName, const FrameTiming& timing);

    Object& childAt(std::size_t index) const { return static_cast<Object&>(*children_[index]); }
    void adopt(std::unique_ptr<Component> component, Component::Phases phases);
    void refreshActivity();
    void noticePlacement();
    void onPoseInvalidated() override { noticePlacement(); }
    [[noreturn]] void throwMissing(const std::type_info& component) const;

    Scene& scene_;
    std::vector<std::unique_ptr<Component>> components_;
    Layer layer_ = Layer::Default;
    bool active_ = true;
    bool activeInScene_ = true;
    bool destroyed_ = false;
};

}  // namespace velmora
