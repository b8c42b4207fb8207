#pragma once
// The other-apps panels as the screens show them: a card with the app's icon
// (a grid tile stands in until the icon arrives), its title and its
// description; tapping the card opens the app's store page. A tall card sits
// in a row of two in the menu, a wide one under the difficulty panels.

#include "frame/ScreenPalette.h"
#include "platform/core/GameObject.h"

namespace Crosswords {
class OtherAppPanel;
}  // namespace Crosswords

namespace Crosswords::Scenes {

class OtherAppsBuilder {
public:
    OtherAppsBuilder() = delete;

    // `card` is placed and sized by the caller; the panel is on it and its Content is it.
    static OtherAppPanel* BuildTall(Engine::GameObject* card, const ScreenPalette& palette);
    static OtherAppPanel* BuildWide(Engine::GameObject* card, const ScreenPalette& palette);
};

}  // namespace Crosswords::Scenes
