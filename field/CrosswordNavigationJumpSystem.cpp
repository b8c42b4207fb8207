/*
 * Moves the cursor to the next or previous empty cell that belongs to another word of the same
 * orientation. The events subscribed in Initialize lead through JumpNext or JumpPrevious to
 * JumpInDirection, which makes sure a crossword and a cursor exist. GetNextSelection then searches
 * the grid without changing it, and the selection is updated only when a cell was found.
 */
#include "field/CrosswordNavigationJumpSystem.h"

#include <cstdint>

#include "field/CrosswordSelection.h"
#include "frame/MetagameEvents.h"
#include "model/Crossword.h"
#include "model/CurrentCrosswordData.h"

namespace Crosswords {

using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::LetterCell;
using Assets::Scripts::CrosswordModel::Word;
using Assets::Scripts::CrosswordModel::WordOrientation;

void CrosswordNavigationJumpSystem::Initialize() {
    // The handlers hold a bare this pointer; the weak token turns them into no-ops once _alive has
    // been released.
    std::weak_ptr<const bool> alive = _alive;
    MetagameEvents::NextJumpRequested.Subscribe([this, alive] {
        if (!alive.expired()) JumpNext();
    });
    MetagameEvents::PreviousJumpRequested.Subscribe([this, alive] {
        if (!alive.expired()) JumpPrevious();
    });
}

void CrosswordNavigationJumpSystem::JumpNext() { JumpInDirection(true); }

void CrosswordNavigationJumpSystem::JumpPrevious() { JumpInDirection(false); }

void CrosswordNavigationJumpSystem::JumpInDirection(bool isForward) {
    // The jump keys belong to the gameplay screen; without an open crossword
    // the selection refers to nothing that may be looked at.
    if (Data == nullptr || Selection == nullptr || Data->Crossword() == nullptr) return;
    if (Selection->SelectedCell == nullptr || Selection->SelectedWord == nullptr) return;
    const auto [cell, word] =
        GetNextSelection(*Data->Crossword(), Selection->SelectedCell, Selection->SelectedWord, isForward);
    if (cell != nullptr) Selection->SelectLetterCellAndWord(cell, word);
}

CrosswordNavigationJumpSystem::Selected CrosswordNavigationJumpSystem::GetNextSelection(
    const Crossword& crossword, const LetterCell* selectedLetterCell, const Word* selectedWord, bool isForward) {
    const std::int64_t width = crossword.Width;
    const std::int64_t count = width * crossword.Height;
    if (count < 2) return {nullptr, nullptr};
    const std::int64_t step = isForward ? 1 : -1;
    const bool horizontal = selectedWord->Orientation == WordOrientation::Horizontal;
    std::int64_t index = width * (selectedLetterCell->Y - 1) + (selectedLetterCell->X - 1);
    // Stops one short of a full round, so the starting cell is not examined.
    for (std::int64_t examined = 0; examined < count - 1; ++examined) {
        // Adding count before the second remainder keeps a backward step from going negative: in
        // an 8 by 10 grid, index 0 steps back to 79, which is cell (8, 10).
        index = ((index + step) % count + count) % count;
        const auto x = static_cast<std::size_t>(index % width) + 1;
        const auto y = static_cast<std::size_t>(index / width) + 1;
        auto* cell = dynamic_cast<LetterCell*>(crossword.Cells[x][y]);
        if (cell == nullptr) continue;
        Word* word = horizontal ? cell->HorizontalWord : cell->VerticalWord;
        if (word != nullptr && word != selectedWord && cell->IsEmpty()) return {cell, word};
    }
    return {nullptr, nullptr};
}

}  // namespace Crosswords
