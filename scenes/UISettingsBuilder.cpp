/*
 * Adds the settings component first and then overwrites its colours one by one from the JSON
 * asset, so the caller gets a usable component even when loading fails.
 */
#include "scenes/UISettingsBuilder.h"

#include <optional>
#include <string>

#include "look/ColorHex.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Crosswords::Scenes {

UISettings* UISettingsBuilder::AddTo(Engine::GameObject* object) {
    auto* settings = object->AddComponent<UISettings>();
    auto json = Engine::Resources::LoadJson(AssetName);
    if (!json.Ok()) {
        Engine::Log::Error("UISettingsBuilder. " + json.Error());
        return settings;
    }
    const nlohmann::json& root = json.Value();
    // Each key stands alone: a bad one is logged and leaves its target untouched, while the others
    // still apply. The checks come before the read because indexing a const JSON object with an
    // absent key is undefined, and get<std::string>() throws on a value that is not a string.
    auto read = [&](const char* key, Engine::Color& target) {
        std::optional<Engine::Color> color;
        if (root.is_object() && root.contains(key) && root[key].is_string())
            color = ColorHex::Parse(root[key].get<std::string>());
        if (color)
            target = *color;
        else
            Engine::Log::Error("UISettingsBuilder. " + std::string(AssetName) + ": " + key +
                               " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"; the built-in colour is used.");
    };
    read("SolvedCellTextColor", settings->solvedCellTextColor);
    read("ErrorCellTextColor", settings->errorCellTextColor);
    read("ErrorColor", settings->errorColor);
    return settings;
}

}  // namespace Crosswords::Scenes
