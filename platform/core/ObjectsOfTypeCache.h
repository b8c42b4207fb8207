#pragma once
// The components of type T in the loaded scenes, kept between frames: found
// again only when the hierarchy has changed (HierarchyVersion.h), instead of a
// search of the whole tree and a type check of every component each time.
//
// The list holds inactive objects too (in the order of FindObjectsOfType with
// includeInactive), so that whether an object is active is read when the list
// is used, not when it was built.

#include <cstdint>
#include <vector>

#include "platform/core/HierarchyVersion.h"
#include "platform/core/Objects.h"

namespace Engine {

template <class T>
class ObjectsOfTypeCache {
public:
    // Every T on an object not being destroyed, active or not, in hierarchy order.
    const std::vector<T*>& All() {
        if (_version != HierarchyVersion::Current()) {
            _all.clear();
            FindObjectsOfType(true, _all);
            _version = HierarchyVersion::Current();
        }
        return _all;
    }

    // What FindObjectOfType<T>() gives: the first on an object active in the hierarchy.
    T* FirstActive() {
        for (T* c : All())
            if (c->GetGameObject()->ActiveInHierarchy() && !c->GetGameObject()->IsDestroyed()) return c;
        return nullptr;
    }

    // The hierarchy version the list was last built at.
    std::uint64_t Version() const { return _version; }

private:
    std::uint64_t _version = 0;
    std::vector<T*> _all;
};

}  // namespace Engine
