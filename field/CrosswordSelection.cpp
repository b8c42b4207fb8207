/*
 * Apart from Initialize, which has nothing to paint back, the operations here share three steps
 * whose order matters: ResetSelection returns the old word to its resting colours, SelectWord
 * highlights the new word and announces a change, and SelectLetterCell paints the cursor over that
 * highlight. The operations differ in how they choose the word and cell to pass on. ResetSelection
 * leaves SelectedWord and SelectedCell in place, so the old selection can still be compared after
 * it has run. Without a grid style the selection still moves and is announced; only the painting
 * is skipped.
 */
#include "field/CrosswordSelection.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "field/LetterCellElement.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/UISettings.h"
#include "model/Crossword.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"

namespace Assets::Scripts {

using CrosswordModel::LetterCell;
using CrosswordModel::LetterCellState;
using CrosswordModel::QuestionCell;
using CrosswordModel::Word;

namespace {

// Counts from 0 and gives -1 for a cell outside the list; SelectPreviousCell and GetNextCell test
// for that before they index with it.
std::ptrdiff_t IndexOf(const std::vector<LetterCell*>& cells, const LetterCell* cell) {
    const auto found = std::find(cells.begin(), cells.end(), cell);
    return found == cells.end() ? -1 : std::distance(cells.begin(), found);
}

}  // namespace

void CrosswordSelection::Initialize(CrosswordModel::Crossword& crossword) {
    // Cells is indexed from 1, column first, so [1][1] is the top-left corner. The size test comes
    // first, so an empty grid ends in the exception below and not in an out-of-range read.
    auto* questionCell = crossword.Width >= 1 && crossword.Height >= 1
                             ? dynamic_cast<QuestionCell*>(crossword.Cells[1][1])
                             : nullptr;
    if (questionCell == nullptr || questionCell->Questions.empty())
        throw std::invalid_argument("CrosswordSelection. The top-left cell of crossword '" + crossword.Id +
                                    "' is not a clue cell.");
    // What was selected belongs to a closed crossword whose views are gone:
    // forget it without repainting, so the first word is always announced.
    SelectedWord = nullptr;
    SelectedCell = nullptr;
    Word* word = questionCell->GetQuestionFirstHorizontal()->Word;
    SelectWord(word);
    SelectLetterCell(word->Cells.front());
}

// At a crossing with neither word selected, the smaller index wins: the third letter across (2)
// that is the first letter down (0) selects the vertical word. Equal indexes select the horizontal
// one.
void CrosswordSelection::SelectLetterCellFromField(LetterCell* letterCell) {
    ResetSelection();
    Word* horizontal = letterCell->HorizontalWord;
    Word* vertical = letterCell->VerticalWord;
    const bool hasBoth = horizontal != nullptr && vertical != nullptr;
    Word* single = horizontal != nullptr ? horizontal : vertical;
    Word* word = nullptr;
    if (letterCell == SelectedCell) {
        // A second tap on the cursor toggles the direction of a crossing.
        word = hasBoth ? (horizontal == SelectedWord ? vertical : horizontal) : single;
    } else if (horizontal != nullptr && horizontal == SelectedWord) {
        // A tap inside the selected word keeps its direction, even on a crossing.
        word = horizontal;
    } else if (vertical != nullptr && vertical == SelectedWord) {
        word = vertical;
    } else if (!hasBoth) {
        word = single;
    } else {
        // Two words, neither selected: the one in which the cell stands nearer to its start.
        word = IndexOf(vertical->Cells, letterCell) < IndexOf(horizontal->Cells, letterCell) ? vertical : horizontal;
    }
    SelectWord(word);
    SelectLetterCell(letterCell);
}

void CrosswordSelection::SelectQuestionCellFromField(QuestionCell* questionCell) {
    ResetSelection();
    Word* word = questionCell->Questions.front()->Word;
    // The second clue is taken only while the first clue's word is selected, so repeated taps on a
    // two-clue cell alternate between the two words.
    if (questionCell->Questions.size() == 2 && word == SelectedWord) word = questionCell->Questions.back()->Word;
    SelectWord(word);
    SelectLetterCell(word->Cells.front());
}

void CrosswordSelection::SelectLetterCellAndWord(LetterCell* letterCell, Word* word) {
    ResetSelection();
    SelectWord(word);
    SelectLetterCell(letterCell);
}

void CrosswordSelection::SelectNextLetterCell() {
    if (SelectedWord == nullptr || SelectedCell == SelectedWord->Cells.back()) return;
    ResetSelection();
    // The word stays the same, but ResetSelection has just removed its highlight; this paints it
    // again and publishes nothing.
    SelectWord(SelectedWord);
    SelectLetterCell(GetNextCell(SelectedWord->Cells, SelectedCell));
}

void CrosswordSelection::SelectPreviousCell() {
    if (SelectedWord == nullptr) return;
    const std::vector<LetterCell*>& cells = SelectedWord->Cells;
    if (SelectedCell == cells.front()) return;
    const std::ptrdiff_t index = IndexOf(cells, SelectedCell);
    ResetSelection();
    SelectWord(SelectedWord);
    SelectLetterCell(index > 0 ? cells[static_cast<std::size_t>(index - 1)] : SelectedCell);
}

void CrosswordSelection::RotateSelection() {
    if (SelectedCell == nullptr) return;
    Word* target = SelectedCell->HorizontalWord;
    // When the horizontal word is already selected, or the cell has none, the target may end up
    // null; the return below then comes before any repainting, so the current highlight stays.
    if (target == SelectedWord) target = SelectedCell->VerticalWord;
    if (target == nullptr) return;
    ResetSelection();
    SelectWord(target);
    SelectLetterCell(SelectedCell);
}

void CrosswordSelection::ResetSelection() {
    if (SelectedWord == nullptr) return;
    const Crosswords::GridStyle* style = Style();
    if (style == nullptr) return;
    // Cells in the Error state get their error colour back, which the highlight had covered while
    // the word was selected.
    for (const LetterCell* cell : SelectedWord->Cells)
        Paint(cell, cell->State == LetterCellState::Error ? Crosswords::UISettings::ErrorColor() : style->DefaultColor);
}

void CrosswordSelection::SelectWord(Word* word) {
    if (const Crosswords::GridStyle* style = Style())
        for (const LetterCell* cell : word->Cells) Paint(cell, style->HighlightedColor);
    if (word == SelectedWord) return;
    // Stored before publishing, so a listener that reads SelectedWord sees the new word. The
    // cursor follows in the caller's next step, SelectLetterCell.
    SelectedWord = word;
    Crosswords::MetagameEvents::WordSelected.Publish(word);
}

void CrosswordSelection::SelectLetterCell(LetterCell* letterCell) {
    SelectedCell = letterCell;
    if (const Crosswords::GridStyle* style = Style()) Paint(letterCell, style->SelectedColor);
}

LetterCell* CrosswordSelection::GetNextCell(const std::vector<LetterCell*>& cells, LetterCell* cell) {
    const std::ptrdiff_t index = IndexOf(cells, cell);
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= cells.size()) return cell;
    const auto next = static_cast<std::size_t>(index) + 1;
    // With skipping on, the cursor goes to the next empty cell after this one. If the rest of the
    // word is filled, it falls back to the direct neighbour, as it does with skipping off.
    if (GameState::Instance().IsSkipCompletedFields) {
        for (std::size_t i = next; i < cells.size(); ++i)
            if (cells[i]->State == LetterCellState::Empty) return cells[i];
    }
    return cells[next];
}

const Crosswords::GridStyle* CrosswordSelection::Style() {
    const Crosswords::GridStyle* style = GridStyleData != nullptr ? GridStyleData->Current : nullptr;
    if (style == nullptr && !_reportedMissingStyle) {
        _reportedMissingStyle = true;
        Engine::Log::Warning("CrosswordSelection. No grid style in force; cell backgrounds are not painted.");
    }
    return style;
}

void CrosswordSelection::Paint(const LetterCell* cell, Engine::Color color) {
    // The cast gives null for a cell without a view or with another kind of view, and such a cell
    // is left unpainted.
    auto* view = dynamic_cast<Views::LetterCellElement*>(cell->CellElement);
    if (view != nullptr && view->BackgroundImage != nullptr) view->BackgroundImage->SetColor(color);
}

}  // namespace Assets::Scripts
