#pragma once
// A scene object: a name, its own active flag and its activity in the hierarchy,
// a parent and ordered children, a transform (a plain Transform, or a
// RectTransform for UI objects) and components in the order they were added.
//
// Objects are owned by their parent, root objects by their scene; code holds
// plain pointers. Create adds the object as the last child of `parent`, or as a
// root of the scene being built (inside a scene builder) or else of the active
// scene. Destroy (Objects.h) completes at the end of the frame.
//
// Searches in hierarchy order: this object first, then its children in order,
// each child's subtree before the next sibling. Without includeInactive, objects
// that are not active in the hierarchy are skipped with their subtrees.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

namespace Engine {

class Transform;
class RectTransform;
class Scene;

class GameObject {
public:
    // A plain object with a Transform.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A UI object with a RectTransform (anchors 0.5, size 100 x 100, pivot 0.5).
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Its own flag; ActiveInHierarchy also needs every ancestor active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating runs Awake (first time) and OnEnable, deactivating runs OnDisable
    // and drops the tasks and timers of every object whose activity changes, in
    // hierarchy order.
    void SetActive(bool active);

    // Destroy was called on it or an ancestor (the object goes at the end of the frame).
    bool IsDestroyed() const { return _destroyRequested; }

    Transform* GetTransform() const { return _transform.get(); }
    RectTransform* GetRectTransform() const { return _rectTransform; }

    Scene* GetScene() const { return _scene; }

    // --- Hierarchy -------------------------------------------------------------
    GameObject* Parent() const { return _parent; }
    // Moves the object to the end of `parent`'s children (null: a root of its
    // scene). Keeps local values (position, anchors); a move under one of its own
    // descendants is refused (std::invalid_argument).
    void SetParent(GameObject* parent);
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* GetChild(std::size_t index) const { return _children.at(index).get(); }
    // The first direct child with this name, or null.
    GameObject* FindChild(std::string_view name) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for the object itself and for every descendant of `ancestor`.
    bool IsChildOf(const GameObject* ancestor) const;

    // --- Components ------------------------------------------------------------
    // Constructs T with `args` and attaches it; Awake and OnEnable follow at once
    // when the object is active in the hierarchy (see Component.h).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // The first component of type T (the transform included), or null.
    template <class T>
    T* GetComponent() const {
        if (auto* t = dynamic_cast<T*>(TransformComponent())) return t;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }

    // Appends the components of type T of this object to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        if (auto* t = dynamic_cast<T*>(TransformComponent())) out.push_back(t);
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }

    // The first component of type T in hierarchy order beneath (and on) this object.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Appends every component of type T beneath (and on) this object, in hierarchy order.
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : _children) child->GetComponentsInChildren(includeInactive, out);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(includeInactive, out);
        return out;
    }

    // The first component of type T on this object or its nearest ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (includeInactive || o->_activeInHierarchy)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Components other than the transform, in order (for tools and dumps).
    std::size_t ComponentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const { return _components.at(index).get(); }

    // Objects created and not yet freed, in all scenes (for leak checks).
    static std::size_t LiveCount();

private:
    friend class Scene;
    friend class SceneManager;
    friend class ComponentLifecycle;
    friend struct LifecycleAccess;
    friend class Component;
    friend class ObjectCloner;

    explicit GameObject(std::string name);
    static GameObject* Place(std::unique_ptr<GameObject> object, GameObject* parent);
    Component* TransformComponent() const;
    static bool IsGone(const Component* component);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActivity(bool parentActive);
    void InitActivity(bool parentActive);
    std::unique_ptr<GameObject> DetachFromOwner();
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _destroyCompleted = false;   // hooks ran, detached; freed at the end of the frame
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::unique_ptr<Transform> _transform;
    RectTransform* _rectTransform = nullptr;   // _transform when it is one
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace Engine
