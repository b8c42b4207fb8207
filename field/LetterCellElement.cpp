/*
 * Keeps a letter cell's text and colours in step with its model cell. Binding stores the cell and
 * repaints at once, UpdateLetterState repaints from whatever the cell holds at that time, and a
 * tap publishes the bound cell.
 */
#include "field/LetterCellElement.h"

#include <stdexcept>

#include "frame/MetagameEvents.h"
#include "look/UISettings.h"
#include "platform/core/EnumNames.h"

namespace Assets::Scripts::Views {

using CrosswordModel::LetterCellState;

void LetterCellElement::SetLetterCell(CrosswordModel::LetterCell* letterCell) {
    LetterCell = letterCell;
    UpdateLetterState();
}

void LetterCellElement::UpdateLetterState() {
    if (LetterCell == nullptr) return;
    if (Letter != nullptr) Letter->SetText(LetterCell->CurrentLetter);
    switch (LetterCell->State) {
        case LetterCellState::Empty:
        case LetterCellState::Answered:
            // Both states look the same, so an entered letter gives no hint whether it is right.
            if (Letter != nullptr) Letter->SetColor(DefaultColor);
            return;
        case LetterCellState::Solved:
            if (Letter != nullptr) Letter->SetColor(Crosswords::UISettings::SolvedCellTextColor());
            return;
        case LetterCellState::Error:
            if (Letter != nullptr) Letter->SetColor(Crosswords::UISettings::ErrorCellTextColor());
            // Only the error state paints the background; the other states leave it as it is.
            if (BackgroundImage != nullptr) BackgroundImage->SetColor(Crosswords::UISettings::ErrorColor());
            return;
    }
    // Reached only when no case has returned, by which time the letter's text is already set.
    throw std::invalid_argument("Not supported state: " + Engine::EnumToString(LetterCell->State));
}

void LetterCellElement::OnPointerClick(Engine::PointerEventData&) {
    if (LetterCell == nullptr) return;
    Crosswords::MetagameEvents::LetterCellSelected.Publish(LetterCell);
}

void LetterCellElement::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(BackgroundImage);
    remap(Letter);
}

}  // namespace Assets::Scripts::Views
