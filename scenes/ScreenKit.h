#pragma once
// Building blocks of the screens and popups built in code: rectangles placed
// by anchors, filled and rounded graphics, labels and buttons. Sizes are in
// canvas units (the screen is 1920 units high).

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "screens/RoundedPanel.h"

namespace Crosswords::Scenes {

class ScreenKit {
public:
    ScreenKit() = delete;

    // A child filling its parent, inset by the margins.
    static Engine::GameObject* Stretched(std::string name, Engine::GameObject* parent, float left = 0.0f,
                                         float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // A child of `size` whose pivot sits at the parent's point `anchor`
    // (0..1 each way), moved by `offset`.
    static Engine::GameObject* Placed(std::string name, Engine::GameObject* parent, Engine::Vector2 anchor,
                                      Engine::Vector2 pivot, Engine::Vector2 offset, Engine::Vector2 size);
    // A strip across the parent's full width, `height` high, `top` below its top edge.
    static Engine::GameObject* TopStrip(std::string name, Engine::GameObject* parent, float top, float height,
                                        float sideMargin = 0.0f);

    // A flat colour; taps land on it only when asked.
    static Engine::Image* Fill(Engine::GameObject* object, Engine::Color color, bool tapTarget = false);
    // A rounded rectangle with corners of `radius`.
    static Assets::Scripts::Views::RoundedPanel* Rounded(Engine::GameObject* object, Engine::Color color, int radius,
                                                         bool tapTarget = false);
    static Engine::Image* Disc(Engine::GameObject* object, Engine::Color color, bool tapTarget = false);
    // A soft shadow behind a card of corner `radius`, as a sibling placed before it.
    static Assets::Scripts::Views::RoundedPanel* ShadowFor(Engine::GameObject* card, int radius, float offsetY = 10.0f);
    // A picture centred in the parent.
    static Engine::Image* Icon(Engine::GameObject* parent, Engine::Sprite* sprite, float size, Engine::Color color);

    // A text filling its object, on one line unless told otherwise.
    static Engine::Text* Label(Engine::GameObject* object, std::string text, Engine::FontFace face, int size,
                               Engine::Color color, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
    // The same, shrinking between `minSize` and `size` to fit.
    static Engine::Text* FittedLabel(Engine::GameObject* object, std::string text, Engine::FontFace face, int size,
                                     int minSize, Engine::Color color,
                                     Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);

    // Labels that show the translation of `term` and follow the language.
    static Engine::Text* Term(Engine::GameObject* object, std::string term, Engine::FontFace face, int size,
                              Engine::Color color, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
    static Engine::Text* FittedTerm(Engine::GameObject* object, std::string term, Engine::FontFace face, int size,
                                    int minSize, Engine::Color color,
                                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);

    // A button on `object` whose `face` graphic shows the pressed colour; runs `onClick`.
    static Engine::Button* MakeButton(Engine::GameObject* object, Engine::Graphic* face, Engine::Color normal,
                                      Engine::Color pressed, std::function<void()> onClick);
};

}  // namespace Crosswords::Scenes
