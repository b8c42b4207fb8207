#pragma once
// The colours of the screens and popups of a game (its GameProfile holds them).

#include "platform/core/Color.h"

namespace Crosswords {

struct ScreenPalette {
    Engine::Color Background;    // behind the grid
    Engine::Color Header;        // the header bar and the popup cards
    Engine::Color Divider;       // hairlines
    Engine::Color Ink;           // titles and labels
    Engine::Color SoftInk;       // secondary texts
    Engine::Color Accent;        // main buttons and badges
    Engine::Color AccentInk;     // text on the accent colour
    Engine::Color Soft;          // quiet buttons, the clue bar of the popup
    Engine::Color SoftPressed;
    Engine::Color AccentPressed;
    Engine::Color Dim;           // over the screen behind a popup
    Engine::Color Success;       // the solved popups
};

}  // namespace Crosswords
