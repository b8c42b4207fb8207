#pragma once
// The pictures of the screens and popups, drawn in code as white shapes on
// transparent pixels (tinted by the images that show them).

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Crosswords::Scenes {

class ScreenSprites {
public:
    ScreenSprites() = delete;

    // A rounded rectangle for sliced drawing: corners of `radius` canvas units
    // (its borders), a flat middle; anti-aliased edges. One sprite per radius.
    static Engine::Sprite* RoundedRect(int radius);
    // A disc filling its square picture, with an anti-aliased edge.
    static Engine::Sprite* Disc();
    // A chevron pointing left (the back button).
    static Engine::Sprite* ChevronLeft();
    // A check mark (the solved popups).
    static Engine::Sprite* Check();
    // A five-pointed star, filled or as an outline.
    static Engine::Sprite* Star(bool filled);
    // A speaker with sound waves, or with a cross when silent.
    static Engine::Sprite* Speaker(bool on);
    // A soft shadow for sliced drawing under a card of corner `radius`.
    static Engine::Sprite* Shadow(int radius);
};

}  // namespace Crosswords::Scenes
