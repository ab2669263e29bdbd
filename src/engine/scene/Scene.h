// The objects that are in play together. One scene runs at a time; FrameLoop loads and drives it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace velmora {

// A recipe for an object with its children and components. Prefabs are resources: see Scene::Instantiate.
struct Prefab {
    std::string name;
    std::function<void(Object& root)> build;
};

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    static Scene& Current();

    // Says how the scene of that name is built.
    static void Register(std::string name, Builder build);
    // Replaces the current scene at the end of this frame. Throws std::invalid_argument for an unknown name.
    static void Load(std::string_view name);

    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    Object& AddObject(std::string name, Vec3 position = kZero);

    Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);
    // Loads the prefab from Resources. Null when there is none.
    Object* Instantiate(std::string_view prefabPath, Object* parent = nullptr);

    // Holds back onCreate for the components that `build` adds until it has returned, so that they can be wired to
    // one another first. Scene builders and prefabs run this way.
    void Assemble(const Action& build);

    // These look at active objects only, oldest first.
    Object* Find(std::string_view name) const;
    std::vector<Object*> FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const {
        for (const auto& object : objects_) {
            if (T* found = object->IsActiveInScene() ? object->Get<T>() : nullptr) return found;
        }
        return nullptr;
    }

    // The objects without a parent, active or not, oldest first.
    std::vector<Object*> Roots() const;
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Component;
    friend class FrameLoop;
    friend class Object;

    void release(Component& component);
    void finishAssembly();
    void startNewComponents();
    void run(Phase phase, std::string_view name, const std::function<void(Component&)>& handler);
    void run(Phase phase, std::string_view name, void (Component::*handler)());
    void destroyEverything();
    void freeDestroyed();

    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
    Scheduler scheduler_;

    int assemblyDepth_ = 0;
    std::vector<Component*> toRelease_;
    std::vector<Component*> toStart_;
    std::array<std::vector<Component*>, kPhaseCount> inPhase_;
    bool hasDestroyed_ = false;
};

}  // namespace velmora
