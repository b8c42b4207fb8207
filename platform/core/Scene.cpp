/*
 * Hands out a scene's root objects as raw pointers while the scene keeps ownership.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace Engine {

Scene::Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}

// Defined here because deleting the roots needs the complete GameObject type, which the header
// only declares.
Scene::~Scene() = default;

GameObject* Scene::GetRoot(std::size_t index) const { return _roots.at(index).get(); }

// Appends to `out` without clearing it first.
void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& root : _roots) out.push_back(root.get());
}

}  // namespace Engine
