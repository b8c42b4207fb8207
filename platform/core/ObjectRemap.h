#pragma once
// Maps the objects and components of a template hierarchy to their copies while
// Instantiate runs. A component that holds pointers to scene objects or other
// components overrides Component::RemapReferences and passes each such member:
//
//     void RemapReferences(const Engine::ObjectRemap& remap) override {
//         remap(_content);        // GameObject*
//         remap(_button);         // any Component-derived T*
//         remap(_cells);          // std::vector<T*>
//     }
//
// A pointer into the copied hierarchy is replaced by its copy; a pointer to
// anything outside it (or null) is kept, as a copied template keeps its links to
// the rest of the scene.

#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class Component;

class ObjectRemap {
public:
    void Add(const GameObject* original, GameObject* copy) { _objects[original] = copy; }
    void Add(const Component* original, Component* copy) { _components[original] = copy; }

    GameObject* Find(const GameObject* original) const {
        auto it = _objects.find(original);
        return it == _objects.end() ? nullptr : it->second;
    }
    Component* Find(const Component* original) const {
        auto it = _components.find(original);
        return it == _components.end() ? nullptr : it->second;
    }

    void operator()(GameObject*& ref) const {
        if (auto* copy = Find(ref)) ref = copy;
    }

    template <class T>
        requires std::is_base_of_v<Component, T>
    void operator()(T*& ref) const {
        if (!ref) return;
        if (auto* copy = Find(static_cast<const Component*>(ref))) ref = static_cast<T*>(copy);
    }

    template <class T>
    void operator()(std::vector<T*>& refs) const {
        for (auto*& ref : refs) (*this)(ref);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> _objects;
    std::unordered_map<const Component*, Component*> _components;
};

}  // namespace Engine
