#pragma once
// The pictures of the on-screen keyboards, drawn in code as white shapes on
// transparent pixels (tinted by the images that show them): the corner disc of
// the rounded key caps, the delete and rotate glyphs and the jump chevrons.

#include <vector>

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Crosswords::Scenes {

class KeyboardIcons {
public:
    KeyboardIcons() = delete;

    // Discs filling their square pictures, with anti-aliased edges, 8 to 128
    // pixels wide (smallest first).
    static std::vector<Engine::Sprite*> Discs();
    // A tag pointing left with a cross in it.
    static Engine::Sprite* Backspace();
    // A circular arrow turning clockwise.
    static Engine::Sprite* Rotate();
    static Engine::Sprite* ChevronLeft();
    static Engine::Sprite* ChevronRight();
};

}  // namespace Crosswords::Scenes
