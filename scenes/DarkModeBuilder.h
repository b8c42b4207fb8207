#pragma once
// Gives the screens their dark look: after a scene is built, every image and
// text beneath the given roots whose colour is one of the light look's is put
// into the dark-mode group of that colour (under the scene's DarkModeData),
// with the colour of the dark look beside it. Texts and icons take the ink
// colours, other images the surface colours; the keyboards have colours of
// their own. The playing field follows its grid style instead.

#include <vector>

#include "frame/ScreenPalette.h"
#include "platform/core/GameObject.h"

namespace Crosswords::Scenes {

class DarkModeBuilder {
public:
    DarkModeBuilder() = delete;

    // `screens`: roots of the screens and popups; `keyboards`: the keyboards'
    // root; `skip`: subtrees left alone (the grid).
    static void Attach(Engine::GameObject* darkModeData, const std::vector<Engine::GameObject*>& screens,
                       Engine::GameObject* keyboards, const std::vector<Engine::GameObject*>& skip,
                       const ScreenPalette& light, const ScreenPalette& dark);
};

}  // namespace Crosswords::Scenes
