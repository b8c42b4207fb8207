/*
 * Builds and rearranges the object tree and keeps each object's cached activity in step with it.
 * Ownership sits in one list at a time, a parent's _children or a scene's _roots, and a move
 * carries the unique_ptr from one to the other. Creation ends in Place, which links the object,
 * sets its scene and only then wakes components; SetParent follows the same order. Changes to the
 * tree bump HierarchyVersion, so that what is derived from it gets rebuilt.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/ComponentLifecycle.h"
#include "platform/core/HierarchyVersion.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/TaskScheduler.h"

namespace Engine {
namespace {
std::size_t g_liveObjects = 0;
}

GameObject::GameObject(std::string name) : _name(std::move(name)) { ++g_liveObjects; }

GameObject::~GameObject() {
    // Objects normally go through ComponentLifecycle, which has dropped their
    // tasks and timers already; this covers the rest.
    for (auto& c : _components) TaskScheduler::DropOwner(*c);
    // Children go first, so their destructors still find this object's components and transform in
    // place.
    _children.clear();
    _components.clear();
    _transform.reset();
    --g_liveObjects;
    HierarchyVersion::Bump();
}

std::size_t GameObject::LiveCount() { return g_liveObjects; }

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // Plain new, because the constructor is private and std::make_unique cannot reach it.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    object->_transform = std::make_unique<Transform>();
    object->_transform->_gameObject = object.get();
    return Place(std::move(object), parent);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    auto rect = std::make_unique<RectTransform>();
    // Taken before the move below empties rect; _transform owns the object and _rectTransform only
    // points at it.
    object->_rectTransform = rect.get();
    object->_transform = std::move(rect);
    object->_transform->_gameObject = object.get();
    return Place(std::move(object), parent);
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    HierarchyVersion::Bump();
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(object));
        raw->SetSceneRecursive(parent->_scene);
        // A child placed under a parent already due for destruction gets the same request, before
        // its components could wake.
        if (parent->_destroyRequested) ComponentLifecycle::RequestDestroy(*raw);
    } else {
        Scene& scene = SceneManager::SceneForNewObjects();
        raw->_parent = nullptr;
        scene._roots.push_back(std::move(object));
        raw->SetSceneRecursive(&scene);
    }
    // Last, because waking runs component hooks, which must find the parent, the scene and the
    // owning list already set.
    raw->InitActivity(parent ? parent->_activeInHierarchy : true);
    return raw;
}

Component* GameObject::TransformComponent() const { return _transform.get(); }

bool GameObject::IsGone(const Component* component) {
    return component->_destroyRequested || component->_destroyed;
}

// Sets the first activity without comparing it to the old one. _activeInHierarchy starts out true,
// so UpdateActivity would see no change on a new active object and return without waking its
// components.
void GameObject::InitActivity(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    if (_activeInHierarchy)
        for (std::size_t i = 0; i < _components.size(); ++i) ComponentLifecycle::Wake(*_components[i]);
    // By index, with the size read again on each pass: a hook may add children or components, and
    // a growing vector would invalidate iterators.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->InitActivity(_activeInHierarchy);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    HierarchyVersion::Bump();
    UpdateActivity(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // The children depend on this object only through this value, so an unchanged value ends the
    // walk here. Deactivating an object under an inactive parent, for instance, changes
    // _activeSelf alone.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Stops as soon as a hook flips the activity back: the nested UpdateActivity has then walked
    // the components with the newer value, and going on would apply the old one over it.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy == now; ++i) {
        Component& c = *_components[i];
        if (now) {
            ComponentLifecycle::Wake(c);
        } else {
            TaskScheduler::DropOwner(c);
            ComponentLifecycle::Sleep(c);
        }
    }
    // A hook may have changed this object's activity again; children follow
    // whatever holds now.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActivity(_activeInHierarchy);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Also catches RectTransform, which derives from Transform. The check comes before any change,
    // so a refused component is simply freed with its unique_ptr.
    if (dynamic_cast<Transform*>(raw)) throw std::invalid_argument("AddComponent: the transform comes with the object");
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (raw->_countsInHierarchyVersion) HierarchyVersion::Bump();
    if (_activeInHierarchy) ComponentLifecycle::Wake(*raw);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

// Hands ownership to the caller and leaves _parent and _scene as they were, for the caller to
// update. Returns null when no list holds the object.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto* owner = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!owner) return nullptr;
    auto& list = *owner;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            // Moved out before the erase; erasing a slot that still owned the object would delete
            // it in the middle of its own method.
            std::unique_ptr<GameObject> self = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return self;
        }
    }
    return nullptr;
}

// Passing the current parent does nothing, so the sibling position stays too.
void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // IsChildOf is also true for the object itself, so this refuses self-parenting as well. It
    // runs before the detach, so a refused move leaves the tree untouched.
    if (parent && parent->IsChildOf(this))
        throw std::invalid_argument("SetParent: '" + _name + "' cannot move under its own descendant '" +
                                    parent->_name + "'");
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    HierarchyVersion::Bump();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        SetSceneRecursive(parent->_scene);
        if (parent->_destroyRequested) ComponentLifecycle::RequestDestroy(*this);
    } else {
        _parent = nullptr;
        Scene* scene = _scene ? _scene : &SceneManager::SceneForNewObjects();
        scene->_roots.push_back(std::move(self));
        SetSceneRecursive(scene);
    }
    // Hooks run only if the move changed the activity, and they see the new parent and scene.
    UpdateActivity(parent ? parent->_activeInHierarchy : true);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

std::size_t GameObject::SiblingIndex() const {
    // An object without a parent must have a scene here.
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    std::size_t from = SiblingIndex();
    if (list.empty()) return;
    // An index past the end means the last place: 99 among four siblings becomes 3. The empty
    // check above keeps size() - 1 from wrapping around.
    index = std::min(index, list.size() - 1);
    if (index == from) return;
    HierarchyVersion::Bump();
    auto first = list.begin();
    // Rotating only the span between the two places keeps the other siblings in order. In A B C D,
    // moving 0 to 2 rotates the first three to give B C A D; moving 2 to 0 gives C A B D.
    if (from < index)
        std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(index) + 1);
    else
        std::rotate(first + static_cast<std::ptrdiff_t>(index), first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
}

void GameObject::SetAsLastSibling() {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    if (!list.empty()) SetSiblingIndex(list.size() - 1);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

}  // namespace Engine
