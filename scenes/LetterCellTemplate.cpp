/*
 * Assembles one letter cell as a small object tree: a root rectangle with three full-size layers,
 * base, background and letter, in that order. The root's LetterCellElement receives the background
 * and the letter, while the base stays outside its reach and keeps the style's colour.
 */
#include "scenes/LetterCellTemplate.h"

#include "field/LetterCellElement.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/RectLayout.h"

namespace Crosswords::Scenes {

using Assets::Scripts::Views::LetterCellElement;

LetterCellElement* LetterCellTemplate::Build(const GridStyleRecord& style, const LetterCellLook& look,
                                             Engine::GameObject* parent, std::string name) {
    Engine::GameObject* cell = Engine::GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = cell->GetRectTransform();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({CellSize, CellSize});
    // With a centred pivot, half a cell right and down, (75, -75), puts the cell's top-left corner
    // on the parent's.
    rect->SetAnchoredPosition({CellSize * 0.5f, -CellSize * 0.5f});

    // The cell's own colour under the background, so that a translucent
    // background (the error tint) reads the same in every look.
    auto* base = RectLayout::Inset("Base", cell, 0, 0, 0, 0)->AddComponent<Engine::Image>();
    base->SetColor(style.DefaultColor);
    // Leaves the taps to the background alone.
    base->RaycastTarget = false;
    // The background takes the taps of the whole cell.
    auto* background = RectLayout::Inset("Background", cell, 0, 0, 0, 0)->AddComponent<Engine::Image>();
    background->SetColor(style.DefaultColor);

    auto* letter = RectLayout::Inset("Letter", cell, 0, 0, 0, 0)->AddComponent<Engine::Text>();
    letter->Font = look.Font;
    letter->FontSize = look.FontSize;
    // With fitting and wrapping off, the letter keeps exactly the size given by the look.
    letter->BestFit = false;
    letter->Wrap = false;
    letter->Alignment = Engine::TextAnchor::MiddleCenter;
    letter->SetColor(look.LetterColor);

    auto* element = cell->AddComponent<LetterCellElement>();
    element->BackgroundImage = background;
    element->Letter = letter;
    // This is the letter's colour, not style.DefaultColor, which colours the two images.
    element->DefaultColor = look.LetterColor;
    return element;
}

}  // namespace Crosswords::Scenes
