#pragma once
// The shared dark-mode record of the scene: whether the device is in dark mode,
// whether the game shows its dark look, and the groups of screen elements the
// look recolours and swaps, collected from beneath this component when the
// switch system starts. The look stays light unless the dark-mode systems
// switch it.

#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "look/DarkModeGroup.h"
#include "look/DarkModeSwitchGroup.h"
#include "platform/core/Cloneable.h"

namespace Crosswords {

class DarkModeData : public Engine::Cloneable<DarkModeData> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.DarkModeData";

    // The device is in dark mode, as last detected.
    bool IsDeviceDarkModeOn = false;
    // The game shows its dark look.
    bool IsUIDarkModeOn = false;
    std::vector<DarkModeGroup*> Groups;
    std::vector<DarkModeSwitchGroup*> SwitchGroups;

    // Collects the groups beneath this component's object, active ones only.
    void CollectGroups() {
        Groups = GetGameObject()->GetComponentsInChildren<DarkModeGroup>();
        SwitchGroups = GetGameObject()->GetComponentsInChildren<DarkModeSwitchGroup>();
    }

    void RemapReferences(const Engine::ObjectRemap& remap) override {
        remap(Groups);
        remap(SwitchGroups);
    }
};

}  // namespace Crosswords
