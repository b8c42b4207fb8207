/*
 * Owns the root objects of one scene and lends them out as raw pointers. The public interface
 * cannot change the list of roots; that is left to the friend classes, as when SceneManager moves
 * an object into the kept scene.
 */
#pragma once
// A loaded scene: its build index, name and root objects in order.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return _buildIndex; }
    const std::string& Name() const { return _name; }

    std::size_t RootCount() const { return _roots.size(); }
    GameObject* GetRoot(std::size_t index) const;
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

private:
    friend class GameObject;
    friend class SceneManager;

    int _buildIndex;
    std::string _name;
    // Erasing an entry deletes its object unless the pointer was moved out first.
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
