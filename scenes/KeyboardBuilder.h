#pragma once
// Builds the on-screen keyboards of the gameplay screen: the portrait keyboard
// and the two landscape ones (tablet and phone). Each keyboard is anchored to
// the bottom edge of its parent across its full width and holds, from the top,
// the clue line between the previous-word and next-word jump keys, then three
// rows of keys: Q to P; A to L; rotate, Z to M, delete. Letter keys send their
// capital letter. The jump keys exist in every build; `showJumpKeys` says
// whether they are shown (the clue line takes their room when they are not).
//
// A keyboard is authored at its smallest height; the layout offsets may make
// it taller (a bottom unsafe area), and the extra height stays empty below the
// keys.

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace Assets::Scripts {
class Keyboard;
}  // namespace Assets::Scripts

namespace Crosswords {
class LayoutData;
}  // namespace Crosswords

namespace Crosswords::Scenes {

class KeyboardBuilder {
public:
    KeyboardBuilder() = delete;

    // Authored heights in canvas units.
    static constexpr float VerticalHeight = 426.0f;
    static constexpr float HorizontalTabletHeight = 520.0f;
    static constexpr float HorizontalMobileHeight = 632.0f;
    // Width of the phone landscape rows as authored (the keyboards system sets it by the aspect ratio).
    static constexpr float HorizontalMobileRowsWidth = 2550.0f;

    // The portrait keyboard "VerticalKeyboard" (marked for the vertical keyboard height); active.
    static Assets::Scripts::Keyboard* BuildVertical(Engine::GameObject* parent, bool showJumpKeys);
    // The tablet landscape keyboard "HorizontalKeyboardTablet"; inactive.
    static Assets::Scripts::Keyboard* BuildHorizontalTablet(Engine::GameObject* parent, bool showJumpKeys);
    // The phone landscape keyboard "HorizontalKeyboardMobile"; inactive. Its
    // rows container "Rows" (centred, HorizontalMobileRowsWidth wide, with the
    // clue line at its top) is what the keyboards system widens.
    static Assets::Scripts::Keyboard* BuildHorizontalMobile(Engine::GameObject* parent, bool showJumpKeys);
    // The rows container of a keyboard built here (null for another object).
    static Engine::RectTransform* RowsOf(const Assets::Scripts::Keyboard& keyboard);

    // All three under `parent`, in the order portrait, tablet, phone; fills
    // the layout record's VerticalKeyboard, HorizontalKeyboardTablet,
    // HorizontalKeyboardMobile and HorizontalKeyboardRowsMobile.
    static void BuildAll(Engine::GameObject* parent, LayoutData& layout, bool showJumpKeys);
};

}  // namespace Crosswords::Scenes
