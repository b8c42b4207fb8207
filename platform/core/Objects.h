#pragma once
// Scene-wide operations on objects: copy a template, destroy, keep across scene
// loads, and find by component type in the loaded scene.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace Engine {

// A deep copy of `original` with its children, transforms and components (values
// copied by Component::Clone, then RemapReferences redirects pointers into the
// copied hierarchy). The copy keeps the template's own active flag and becomes
// the last child of `parent` (null: a root of the scene in use); Awake/OnEnable
// run once the whole copy exists, in hierarchy order, for its active parts.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, GameObject* parent = nullptr);

// Marks the object (with its subtree) for destruction at the end of the frame:
// from now on it gets no Start/Update, its tasks and timers are dropped and scene
// searches skip it; OnDisable and OnDestroy run when the frame ends. Null and
// repeated calls are ignored.
void Destroy(GameObject* object);
// The same for one component (the transform cannot be destroyed alone).
void Destroy(Component* component);
// Runs OnDisable/OnDestroy and detaches at once; the memory is released at the
// end of the frame, so pointers held during the frame stay safe to compare.
void DestroyImmediate(Component* component);
void DestroyImmediate(GameObject* object);

// Keeps the object's root (and so the object) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Appends the components of type T in the active scene and then in the
// kept-across-loads objects, in hierarchy order; destroyed objects are skipped.
template <class T>
void FindObjectsOfType(bool includeInactive, std::vector<T*>& out) {
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            std::vector<T*> found;
            scene->GetRoot(i)->GetComponentsInChildren(includeInactive, found);
            for (T* c : found)
                if (!c->GetGameObject()->IsDestroyed()) out.push_back(c);
        }
    }
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    FindObjectsOfType(includeInactive, out);
    return out;
}

// The first component of type T on an object active in the hierarchy, in the
// order of FindObjectsOfType, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            std::vector<T*> found;
            scene->GetRoot(i)->GetComponentsInChildren(includeInactive, found);
            for (T* c : found)
                if (!c->GetGameObject()->IsDestroyed()) return c;
        }
    }
    return nullptr;
}

namespace Detail {
// Instantiate, also handing out the map from the template's parts to the copies.
GameObject* InstantiateWithRemap(const GameObject& original, GameObject* parent, ObjectRemap& remap);
}  // namespace Detail

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, GameObject* parent) {
    const GameObject* source = original.GetGameObject();
    if (!source) return nullptr;
    ObjectRemap remap;
    Detail::InstantiateWithRemap(*source, parent, remap);
    return dynamic_cast<T*>(remap.Find(static_cast<const Component*>(&original)));
}

}  // namespace Engine
