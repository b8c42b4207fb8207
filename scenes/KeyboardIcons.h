#pragma once
// The pictures of the on-screen keyboards, drawn in code as white shapes on
// transparent pixels (tinted by the images that show them): the corner disc of
// the rounded key caps, the delete and rotate glyphs and the jump chevrons.

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Crosswords::Scenes {

class KeyboardIcons {
public:
    KeyboardIcons() = delete;

    // A disc filling its square picture, with an anti-aliased edge.
    static Engine::Sprite* Disc();
    // A tag pointing left with a cross in it.
    static Engine::Sprite* Backspace();
    // A circular arrow turning clockwise.
    static Engine::Sprite* Rotate();
    static Engine::Sprite* ChevronLeft();
    static Engine::Sprite* ChevronRight();
};

}  // namespace Crosswords::Scenes
