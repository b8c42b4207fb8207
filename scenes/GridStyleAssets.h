#pragma once
// The grid style assets of the game: every record in the folder styles/grid of
// the resources, each turned into its grid style with its cell view templates.
// The templates live under one inactive root kept across scene loads; they are
// built on the first load and again after that root was destroyed (a world
// reset), and destroyed with this object.

#include <memory>
#include <string_view>
#include <vector>

#include "look/GridStyle.h"
#include "platform/core/GameObject.h"

namespace Crosswords::Scenes {

class GridStyleAssets {
public:
    static constexpr std::string_view Folder = "styles/grid";

    GridStyleAssets() = default;
    ~GridStyleAssets();
    GridStyleAssets(const GridStyleAssets&) = delete;
    GridStyleAssets& operator=(const GridStyleAssets&) = delete;

    // All grid styles, in the order of their file names. A record that cannot
    // be read is logged as an error and left out.
    std::vector<const GridStyle*> LoadAll();

    // The root that holds the templates, or null before the first load.
    Engine::GameObject* TemplatesRoot() const { return IsLoaded() ? _root : nullptr; }

private:
    bool IsLoaded() const;
    void Load();
    void Unload();

    std::vector<std::unique_ptr<GridStyle>> _styles;
    Engine::GameObject* _root = nullptr;
    std::weak_ptr<const void> _rootAlive;
};

}  // namespace Crosswords::Scenes
