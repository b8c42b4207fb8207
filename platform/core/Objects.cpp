/*
 * Copies object hierarchies and forwards destroy and keep-alive requests to the lifecycle and
 * scene code. Instantiation takes three steps: CloneTree builds a detached copy and records each
 * original with its copy, CallRemap lets the cloned components redirect their pointers, and Place
 * links the result into the scene and wakes it.
 */
#include "platform/core/Objects.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/AwakeBatch.h"
#include "platform/core/ComponentLifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"

namespace Engine {

// Copies a hierarchy for Instantiate.
class ObjectCloner {
public:
    // Recurses depth first and runs no Awake or OnEnable. The clones list receives the copied
    // components in hierarchy order; transforms enter the remap but not this list.
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original, ObjectRemap& remap,
                                                 std::vector<Component*>& clones) {
        std::unique_ptr<GameObject> copy(new GameObject(original._name));
        copy->_activeSelf = original._activeSelf;
        std::unique_ptr<Component> transform = original._transform->Clone();
        // Clone returns a Component pointer, so ownership is released and taken up again as a
        // Transform.
        copy->_transform.reset(static_cast<Transform*>(transform.release()));
        copy->_transform->_gameObject = copy.get();
        copy->_rectTransform = dynamic_cast<RectTransform*>(copy->_transform.get());
        remap.Add(&original, copy.get());
        remap.Add(static_cast<const Component*>(original._transform.get()), copy->_transform.get());

        for (const auto& component : original._components) {
            if (component->_destroyRequested || component->_destroyed) continue;
            std::unique_ptr<Component> clone = component->Clone();
            if (!clone) {
                Log::Error("Instantiate: a component " + TypeName(*component) + " of '" + original._name +
                           "' cannot be copied and is left out.");
                // With no entry in the remap, pointers to the component left out keep pointing at
                // the original.
                continue;
            }
            clone->_gameObject = copy.get();
            remap.Add(component.get(), clone.get());
            clones.push_back(clone.get());
            copy->_components.push_back(std::move(clone));
        }
        for (const auto& child : original._children) {
            if (child->_destroyRequested) continue;
            auto childCopy = CloneTree(*child, remap, clones);
            // Only the parent link is set here; Place later fills in scene and activity for the
            // whole subtree.
            childCopy->_parent = copy.get();
            copy->_children.push_back(std::move(childCopy));
        }
        return copy;
    }

    // GameObject::Place is private; this class is a friend and passes the call on.
    static GameObject* Place(std::unique_ptr<GameObject> copy, GameObject* parent) {
        return GameObject::Place(std::move(copy), parent);
    }

    static std::string TypeName(const Component& c) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(c).name();
        // The demangled name is allocated with malloc, so it is freed here; on failure the pointer
        // is null, which free accepts.
        std::free(demangled);
        return name;
    }
};

GameObject* Detail::InstantiateWithRemap(const GameObject& original, GameObject* parent, ObjectRemap& remap) {
    AwakeBatch batch;
    std::vector<Component*> clones;
    std::unique_ptr<GameObject> copy = ObjectCloner::CloneTree(original, remap, clones);
    // A separate pass after the whole tree is cloned, because a component may point to an object
    // copied later than itself. It precedes Place, so Awake already sees the redirected pointers.
    for (Component* clone : clones) ComponentLifecycle::CallRemap(*clone, remap);
    return ObjectCloner::Place(std::move(copy), parent);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    ObjectRemap remap;
    return Detail::InstantiateWithRemap(original, parent, remap);
}

void Destroy(GameObject* object) {
    if (object) ComponentLifecycle::RequestDestroy(*object);
}

void Destroy(Component* component) {
    if (component) ComponentLifecycle::RequestDestroy(*component);
}

void DestroyImmediate(Component* component) {
    if (component) ComponentLifecycle::DestroyNow(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) ComponentLifecycle::DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Scenes hold whole root objects, so the topmost ancestor is kept, and its other descendants
    // stay with it.
    GameObject* root = object;
    while (root->Parent()) root = root->Parent();
    SceneManager::KeepAcrossLoads(*root);
}

}  // namespace Engine
