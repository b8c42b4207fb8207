/*
 * Loads the grid style records on demand and keeps the resulting styles until they are unloaded.
 * LoadAll returns raw pointers into _styles, so they become invalid with the next Load or with
 * this object. The template root can be destroyed from elsewhere, which is why a weak token tells
 * whether the stored pointer may still be used.
 */
#include "scenes/GridStyleAssets.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "look/GridStyleRecord.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "scenes/GridStyleBuilder.h"
#include "scenes/TemplatesLifetime.h"

namespace Crosswords::Scenes {
namespace {

// The resource names of the records in the folder, sorted.
std::vector<std::string> RecordNames() {
    std::vector<std::string> names;
    const std::filesystem::path folder = Engine::Resources::Root() / std::string(GridStyleAssets::Folder);
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        names.push_back(std::string(GridStyleAssets::Folder) + "/" + entry.path().stem().string());
    }
    if (error) Engine::Log::Error("GridStyleAssets. Can't read the folder " + folder.string() + ": " + error.message());
    // Directory order is unspecified. The comparison is textual, so a10 comes before a2.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

GridStyleAssets::~GridStyleAssets() { Unload(); }

// The token is tested before the pointer is followed, because an expired one means the object is
// gone.
bool GridStyleAssets::IsLoaded() const { return _root != nullptr && !_rootAlive.expired() && !_root->IsDestroyed(); }

std::vector<const GridStyle*> GridStyleAssets::LoadAll() {
    if (!IsLoaded()) Load();
    std::vector<const GridStyle*> styles;
    for (const auto& style : _styles) styles.push_back(style.get());
    return styles;
}

// Unloading first clears styles whose root was destroyed elsewhere.
void GridStyleAssets::Load() {
    Unload();
    _root = Engine::GameObject::Create("GridStyleTemplates");
    // Inactive before anything is added: templates are copied, never run.
    _root->SetActive(false);
    Engine::DontDestroyOnLoad(_root);
    _rootAlive = _root->AddComponent<TemplatesLifetime>()->Token();

    for (const std::string& name : RecordNames()) {
        auto json = Engine::Resources::LoadJson(name);
        if (!json.Ok()) {
            Engine::Log::Error("GridStyleAssets. " + json.Error());
            continue;
        }
        // A record that fails to build is skipped, and the others still load.
        try {
            _styles.push_back(GridStyleBuilder::Build(GridStyleRecord::FromJson(json.Value(), name), _root));
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("GridStyleAssets. ") + e.what());
        }
    }
}

void GridStyleAssets::Unload() {
    if (IsLoaded()) Engine::Destroy(_root);
    _root = nullptr;
    _rootAlive.reset();
    _styles.clear();
}

}  // namespace Crosswords::Scenes
