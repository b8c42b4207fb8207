#pragma once
// The what's-new popup: a card over a dimmed screen with a title, the text of
// the variant shown (the dark look and its switch, or the new design settings
// in the options) and a close button. It starts hidden.

#include "frame/ScreenPalette.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::Views {
class NewVersionPopupView;
}  // namespace Assets::Scripts::Views

namespace Crosswords::Scenes {

class WhatsNewPopupBuilder {
public:
    WhatsNewPopupBuilder() = delete;

    static Assets::Scripts::Views::NewVersionPopupView* Build(Engine::GameObject* parent, const ScreenPalette& palette);
};

}  // namespace Crosswords::Scenes
