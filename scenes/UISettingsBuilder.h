#pragma once
// Adds the scene's UISettings with the letter-state colours of the asset
// styles/UISettings:
//     { "SolvedCellTextColor": "#1F9A5C", "ErrorCellTextColor": "#D93025", "ErrorColor": "#FFD6D2" }
// A missing or malformed asset is logged as an error and the built-in colours stay.

#include <string_view>

#include "look/UISettings.h"
#include "platform/core/GameObject.h"

namespace Crosswords::Scenes {

class UISettingsBuilder {
public:
    UISettingsBuilder() = delete;

    static constexpr std::string_view AssetName = "styles/UISettings";

    static UISettings* AddTo(Engine::GameObject* object);
};

}  // namespace Crosswords::Scenes
