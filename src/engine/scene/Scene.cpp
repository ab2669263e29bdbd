/*
 * Owns the objects of a scene and takes their components through their lives. A component is
 * released at once or when the outermost assembly ends, is started just before a phase runs, and
 * from then on gets the phases it takes part in. Destroyed objects stay in the list until
 * freeDestroyed has run their onDestroy handlers and dropped the pointers that the phase lists and
 * the scheduler hold.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace velmora {

Scene& Scene::Current() {
    return *FrameLoop::Current().scene_;
}

void Scene::Register(std::string name, Builder build) {
    FrameLoop::Current().builders_[std::move(name)] = std::move(build);
}

void Scene::Load(std::string_view name) {
    FrameLoop& loop = FrameLoop::Current();
    if (!loop.builders_.contains(name)) throw std::invalid_argument("there is no scene " + std::string(name));
    // Only records the name, so the current scene goes on for now; another Load before the switch
    // replaces it.
    loop.nextScene_ = name;
}

Scene::Scene(std::string name) : name_(std::move(name)), scheduler_(FrameTiming::Current()) {}

Scene::~Scene() = default;

Object& Scene::AddObject(std::string name, Vec3 position) {
    objects_.emplace_back(new Object(*this, std::move(name), FrameTiming::Current()));
    Object& object = *objects_.back();
    object.SetLocalPosition(position);
    return object;
}

Object& Scene::Instantiate(const Prefab& prefab, Object* parent) {
    Object& root = parent ? parent->AddChild(prefab.name) : AddObject(prefab.name);
    Assemble([&] {
        try {
            prefab.build(root);
        } catch (...) {
            // Takes the half-built tree out of play before the caller learns of the failure.
            root.Destroy();
            throw;
        }
    });
    return root;
}

Object* Scene::Instantiate(std::string_view prefabPath, Object* parent) {
    const auto prefab = Resources::Load<const Prefab>(prefabPath);
    return prefab ? &Instantiate(*prefab, parent) : nullptr;
}

void Scene::Assemble(const Action& build) {
    ++assemblyDepth_;
    try {
        build();
    } catch (...) {
        // The depth must fall on failure too, or components added afterwards would be held back
        // for good.
        finishAssembly();
        throw;
    }
    finishAssembly();
}

void Scene::finishAssembly() {
    // Assemblies nest: a prefab instantiated inside another takes the depth from 1 to 2 and back
    // to 1, which releases nothing. Only the step to 0 does.
    if (--assemblyDepth_ > 0) return;
    // The list is emptied first, because a refresh may lead to another assembly that fills it
    // again. All components are marked as released before the first refresh, so none of them meets
    // a neighbour that is still held back.
    const std::vector<Component*> built = std::exchange(toRelease_, {});
    for (Component* component : built) component->released_ = true;
    for (Component* component : built) component->refresh();
}

void Scene::release(Component& component) {
    if (assemblyDepth_ > 0) return toRelease_.push_back(&component);
    component.released_ = true;
    component.refresh();
}

Object* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->IsActiveInScene() && object->name == name) return object.get();
    }
    return nullptr;
}

std::vector<Object*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& object : objects_) {
        if (object->IsActiveInScene() && object->HasTag(tag)) found.push_back(object.get());
    }
    return found;
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> roots;
    for (const auto& object : objects_) {
        if (!object->Parent() && !object->IsDestroyed()) roots.push_back(object.get());
    }
    return roots;
}

void Scene::startNewComponents() {
    // By index, because an onStart may add to the list.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component& component = *toStart_[i];
        component.startQueued_ = false;
        if (!component.running_) continue;  // it queues again when it next runs

        component.started_ = true;
        // Joins the phase lists only now, so no phase reaches a component that hasn't started.
        for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
            if (component.phases_[phase]) inPhase_[phase].push_back(&component);
        }
        component.run("onStart", &Component::onStart);
    }
    toStart_.clear();
}

void Scene::run(Phase phase, std::string_view name, const std::function<void(Component&)>& handler) {
    // A component that became ready since the last phase gets its onStart here and then takes part
    // in this phase.
    startNewComponents();
    for (Component* component : inPhase_[static_cast<std::size_t>(phase)]) {
        // An earlier handler in this loop may have stopped the component, so the flag is read just
        // before the call.
        if (component->running_) RunGuarded(typeid(*component), name, [&] { handler(*component); });
    }
}

void Scene::run(Phase phase, std::string_view name, void (Component::*handler)()) {
    run(phase, name, [handler](Component& component) { (component.*handler)(); });
}

void Scene::destroyEverything() {
    // A parting handler may make new objects.
    while (!objects_.empty()) {
        for (Object* root : Roots()) root->Destroy();
        freeDestroyed();
    }
}

void Scene::freeDestroyed() {
    if (!hasDestroyed_) return;

    // An onDestroy may destroy more, so go round until all of them have had theirs.
    while (std::exchange(hasDestroyed_, false)) {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            Object& object = *objects_[i];
            for (std::size_t c = 0; object.destroyed_ && c < object.components_.size(); ++c) {
                Component& component = *object.components_[c];
                // Clearing the flag before the call gives each component one onDestroy, however
                // many rounds the loop makes.
                if (std::exchange(component.created_, false)) component.run("onDestroy", &Component::onDestroy);
            }
        }
    }

    // These lists hold plain pointers, so they must let go of destroyed components before the
    // objects that own them are freed below.
    const auto isDestroyed = [](const Component* component) { return component->IsDestroyed(); };
    std::erase_if(toStart_, isDestroyed);
    for (auto& components : inPhase_) std::erase_if(components, isDestroyed);
    scheduler_.ForgetDestroyed();

    for (const auto& object : objects_) {
        if (!object->destroyed_) continue;
        object->endLifetime();
        for (const auto& component : object->components_) component->endLifetime();
        // Only a surviving parent needs its child list mended; a destroyed one goes in the same
        // sweep. Nothing is freed until this loop is over, so Parent() can still be read.
        if (object->Parent() && !object->Parent()->destroyed_) std::erase(object->Parent()->children_, object.get());
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

}  // namespace velmora
