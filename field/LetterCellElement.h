#pragma once
// The view of one letter cell: a background image and the letter. It shows the
// bound cell's letter in the colour of its state, and a tap on it publishes
// LetterCellSelected. The selection and the winning animation paint the
// background through BackgroundImage.

#include <string_view>

#include "model/ILetterCellView.h"
#include "model/LetterCell.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::Views {

class LetterCellElement : public Engine::Cloneable<LetterCellElement>,
                          public CrosswordModel::ILetterCellView,
                          public Engine::IPointerClickHandler {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.LetterCellElement";

    // The model cell shown; set by SetLetterCell. Not owned.
    CrosswordModel::LetterCell* LetterCell = nullptr;
    // Template values.
    Engine::Image* BackgroundImage = nullptr;
    Engine::Text* Letter = nullptr;
    // Letter colour of empty and answered cells.
    Engine::Color DefaultColor = Engine::Color::Black();

    // Binds the cell and shows its letter and state.
    void SetLetterCell(CrosswordModel::LetterCell* letterCell);
    // Shows the bound cell's current letter in the colour of its state; a wrong
    // letter also gets the error background. Throws std::invalid_argument
    // "Not supported state: <name>" for an unknown state.
    void UpdateLetterState() override;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void RemapReferences(const Engine::ObjectRemap& remap) override;
};

}  // namespace Assets::Scripts::Views
