#pragma once
// Builds the popups of the gameplay screen: the hint popup with its portrait
// and landscape layouts, the confirmation popup of the skip, and the two
// popups of LumethCrosswords that tell a puzzle (or the last puzzle of the
// difficulty) is solved. Each is a centred card over a dimmed screen.

#include <functional>

#include "frame/ScreenPalette.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Views {
class HelpPopupView;
}  // namespace Assets::Scripts::Views

namespace Crosswords::Scenes {

class PopupsBuilder {
public:
    PopupsBuilder() = delete;

    // Card sizes of the hint popup's portrait layout (canvas units).
    static constexpr float HintCardWidth = 940.0f;
    static constexpr float HintCardHeight = 1060.0f;

    // "HelpPopup": an active object with the view; its "Content" holds the dim
    // (a tap closes the popup), "PortraitLayout" (active) and "LandscapeLayout"
    // (inactive). The buttons call the view's operations. `discardPopup` is the
    // confirmation popup (built first).
    static Assets::Scripts::Views::HelpPopupView* BuildHelpPopup(Engine::GameObject* parent,
                                                                Engine::GameObject* discardPopup,
                                                                const ScreenPalette& palette);
    // "DiscardPopup", inactive: "ConfirmButton" closes it and runs `confirm`,
    // "CancelButton" and a tap on the dim close it.
    static Engine::GameObject* BuildDiscardPopup(Engine::GameObject* parent, std::function<void()> confirm,
                                                 const ScreenPalette& palette);
    // "CrosswordSolvedPopup" or "AllCrosswordsSolvedPopup", inactive; it keeps
    // taps away from the screen while it shows.
    static Engine::GameObject* BuildSolvedPopup(Engine::GameObject* parent, bool allSolved,
                                                const ScreenPalette& palette);
};

}  // namespace Crosswords::Scenes
