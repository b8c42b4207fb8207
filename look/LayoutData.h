#pragma once
// The one shared record of the game's screen layout: the roots and containers
// of the scene that the layout code searches or moves, the keyboards, the
// layout in force and the screen type. A component of the main scene, bound in
// the injector so that every system reads the same object; it holds no logic.
//
// The rectangles and keyboard objects are scene references. Filled at run time:
// ScreenOrientation (screen manager), AspectRatio, IsTabletScreenType,
// HorizontalKeyboard and Keyboards (keyboards system, once at start-up),
// OffsetItems and KeyboardHeightItems (layout offsets, once at start-up).

#include <string_view>
#include <vector>

#include "look/ScreenOrientation.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace Assets::Scripts {
class Keyboard;
}  // namespace Assets::Scripts

namespace Crosswords {

class OffsetItem;
class KeyboardHeight;

class LayoutData final : public Engine::Cloneable<LayoutData> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.LayoutData";

    // Root of the screens.
    Engine::RectTransform* ViewsRoot = nullptr;
    // Root of the gameplay canvas; every keyboard lies beneath it.
    Engine::RectTransform* GameplayCanvas = nullptr;
    // Canvas of the grid lines.
    Engine::RectTransform* LinesCanvas = nullptr;
    std::vector<OffsetItem*> OffsetItems;
    std::vector<KeyboardHeight*> KeyboardHeightItems;
    // Container of the screens.
    Engine::RectTransform* ViewsContainer = nullptr;
    // Strip at the field, shown only while the gameplay screen is shown.
    Engine::RectTransform* FieldBannerPlaceholder = nullptr;
    // Scroll view of the field; its lower edge sits on the keyboard.
    Engine::RectTransform* ScrollRect = nullptr;
    Engine::RectTransform* PopupsOffsetContainer = nullptr;
    Engine::RectTransform* PopupsScaleContainer = nullptr;
    Engine::RectTransform* VerticalKeyboard = nullptr;
    // The landscape keyboard in force: the tablet or the phone one.
    Engine::RectTransform* HorizontalKeyboard = nullptr;
    Engine::RectTransform* HorizontalKeyboardTablet = nullptr;
    Engine::RectTransform* HorizontalKeyboardMobile = nullptr;
    // The key rows of the phone landscape keyboard, sized by the aspect ratio.
    Engine::RectTransform* HorizontalKeyboardRowsMobile = nullptr;
    Crosswords::ScreenOrientation ScreenOrientation = Crosswords::ScreenOrientation::Vertical;
    // The screen's longer side / shorter side in pixels.
    float AspectRatio = 0.0f;
    bool IsTabletScreenType = false;
    std::vector<Assets::Scripts::Keyboard*> Keyboards;

    void RemapReferences(const Engine::ObjectRemap& remap) override;
};

}  // namespace Crosswords
