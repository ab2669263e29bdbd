/*
 * Keeps the tree of objects, their activity and their components. An object is active in the scene
 * if it and all its ancestors are switched on and not destroyed; SetActive, SetParent and Destroy
 * change one of these and then call refreshActivity, which passes the result down the tree and on
 * to the components. Destroying only sets flags, so pointers hold until the scene frees the
 * objects, and the lookups here skip what is flagged.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace velmora {

Object::Object(Scene& scene, std::string objectName, const FrameTiming& timing)
    : Transform(timing), name(std::move(objectName)), scene_(scene) {}

Object::~Object() = default;

bool Object::HasAnyTag(std::initializer_list<std::string_view> wanted) const {
    return std::ranges::find(wanted, std::string_view(tag)) != wanted.end();
}

void Object::SetLayer(Layer layer) {
    if (layer == layer_) return;
    layer_ = layer;
    noticePlacement();
}

void Object::SetLayerWithChildren(Layer layer) {
    ForEachInTree([layer](Object& object) { object.SetLayer(layer); });
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    refreshActivity();
}

void Object::Destroy() {
    if (destroyed_) return;
    std::vector<Object*> tree;
    ForEachInTree([&](Object& object) { tree.push_back(&object); });
    // The whole tree is flagged before any handler can run, and the list was gathered before the
    // first flag was set.
    for (Object* object : tree) object->destroyed_ = true;

    scene_.hasDestroyed_ = true;
    refreshActivity();
}

// Every flag in the tree is set before any handler runs, so that a handler sees the tree as it is going to be.
void Object::refreshActivity() {
    std::vector<Object*> changed;
    const auto update = [&changed](const auto& self, Object& object) -> void {
        const bool active =
            object.active_ && !object.destroyed_ && (!object.parent_ || object.Parent()->activeInScene_);
        // If an object's state stays the same, so does that of everything below it, and the walk
        // stops there. Switching off a parent skips the branch of a child that was already off.
        // Parents are updated first, since children read their result.
        if (active == object.activeInScene_) return;
        object.activeInScene_ = active;
        changed.push_back(&object);
        for (std::size_t i = 0; i < object.children_.size(); ++i) self(self, object.childAt(i));
    };
    update(update, *this);

    for (Object* object : changed) {
        // Goes by index and asks for the size each time, because a handler may add components and
        // so move the list's storage.
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->refresh();
    }
}

bool Object::IsWithin(const Object& root) const {
    for (const Object* at = this; at; at = at->Parent()) {
        // An object counts as within itself, which also stops SetParent from making it its own
        // parent.
        if (at == &root) return true;
    }
    return false;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (destroyed_) return;
    // With a over b over c, a.SetParent(c) throws, as the walk up from c meets a. The check comes
    // before any change, so the tree stays as it was. A null parent passes.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument("object " + name + " can't be its own ancestor");

    attachTo(parent, keepWorldPose);
    // Nothing may live on under a destroyed parent. Destroy refreshes the activity itself.
    if (parent && parent->destroyed_) return Destroy();
    refreshActivity();
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = scene_.AddObject(std::move(childName), localPosition);
    // The pose is not kept, so localPosition counts from this object. If this object is already
    // destroyed, the child comes back destroyed too.
    child.SetParent(this, /*keepWorldPose=*/false);
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!childAt(i).destroyed_) children.push_back(&childAt(i));
    }
    return children;
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object& child = childAt(i);
        if (child.destroyed_ || child.name != path.substr(0, slash)) continue;
        // The first living child that matches the name decides, with no return to a later one of
        // the same name. "arm/hand" looks for "hand" only in the first "arm".
        return slash == std::string_view::npos ? &child : child.FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view descendantName) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object& child = childAt(i);
        if (child.destroyed_) continue;
        if (child.name == descendantName) return &child;
        // Searches depth first: a match below the first child wins over the second child itself.
        if (Object* found = child.FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void Object::adopt(std::unique_ptr<Component> component, Component::Phases phases) {
    component->owner_ = this;
    component->phases_ = phases;
    components_.push_back(std::move(component));
    // Comes last, since handlers that run from now on need the owner and the component's place in
    // the list. The argument has been moved from, hence back().
    scene_.release(*components_.back());
}

void Object::noticePlacement() {
    for (const auto& component : components_) {
        if (component->running_) component->onPlacementChanged();
    }
}

void Object::throwMissing(const std::type_info& component) const {
    throw std::logic_error("object " + name + " has no component " + ReadableName(component));
}

}  // namespace velmora
