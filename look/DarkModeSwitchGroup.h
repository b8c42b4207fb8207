#pragma once
// A pair of screen elements of which the light look shows one and the dark
// look the other; either may be missing.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Crosswords {

class DarkModeSwitchGroup final : public Engine::Cloneable<DarkModeSwitchGroup> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.DarkModeSwitchGroup";

    Engine::GameObject* DefaultItem = nullptr;
    Engine::GameObject* DarkModeItem = nullptr;

    void Apply(bool dark) {
        if (DefaultItem != nullptr) DefaultItem->SetActive(!dark);
        if (DarkModeItem != nullptr) DarkModeItem->SetActive(dark);
    }

    void RemapReferences(const Engine::ObjectRemap& remap) override {
        remap(DefaultItem);
        remap(DarkModeItem);
    }
};

}  // namespace Crosswords
