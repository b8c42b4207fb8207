#pragma once
// Builds the gameplay screen: the header with the back button, the title and
// the help button; the grid in a clipped scroll view between the header and
// the keyboard; the banner strip at the grid's lower edge; and the three
// on-screen keyboards (portrait shown, the two landscape ones hidden).

#include "frame/ScreenPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts {
class Keyboard;
}  // namespace Assets::Scripts

namespace Assets::Scripts::Views {
class GameplayView;
}  // namespace Assets::Scripts::Views

namespace Crosswords {
class LayoutData;
}  // namespace Crosswords

namespace Crosswords::Scenes {

class GameplayScreenBuilder {
public:
    GameplayScreenBuilder() = delete;

    // Canvas units.
    static constexpr float HeaderHeight = 144.0f;
    static constexpr float HeaderButtonSize = 104.0f;

    struct Result {
        Assets::Scripts::Views::GameplayView* View = nullptr;
        Engine::RectTransform* FieldScrollRect = nullptr;  // the visible window onto the grid
        Engine::RectTransform* Field = nullptr;            // the grid, parent of the cell views
        Engine::ScrollRect* ScrollView = nullptr;
        Engine::RectTransform* FieldBannerPlaceholder = nullptr;
        Engine::GameObject* Header = nullptr;
        Engine::GameObject* Keyboards = nullptr;  // the root of the three keyboards
        Engine::Text* Title = nullptr;
        Assets::Scripts::Keyboard* VerticalKeyboard = nullptr;
    };

    // Under `canvas` (the gameplay canvas, covering the screen); fills the
    // layout record's keyboards, scroll view and banner strip. The jump keys
    // are shown when `showJumpKeys`.
    static Result Build(Engine::GameObject* canvas, LayoutData& layout, bool showJumpKeys,
                        const ScreenPalette& palette);
    // The grid's lines: a clipped area under `canvas` that follows `fieldArea` (the scroll view's).
    static Engine::GameObject* BuildLinesViewport(Engine::GameObject* canvas, Engine::RectTransform* fieldArea);
};

}  // namespace Crosswords::Scenes
