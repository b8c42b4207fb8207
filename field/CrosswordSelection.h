#pragma once
// The player's cursor: the selected word, drawn highlighted, and the selected
// letter cell inside it, drawn stronger, into which the next typed letter goes.
// Decides which word a tap chooses, moves the cursor while typing and deleting,
// rotates between the two words through a cell, and repaints the backgrounds
// of the cells it touches. WordSelected is published only when the selected
// word changes.

#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace Crosswords {
class GridStyle;
class GridStyleData;
}  // namespace Crosswords

namespace Assets::Scripts::CrosswordModel {
class Crossword;
class LetterCell;
class QuestionCell;
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts {

class CrosswordSelection {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.CrosswordSelection";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&CrosswordSelection::GridStyleData);
    }

    // Injected: the grid style in force gives the three background colours.
    Crosswords::GridStyleData* GridStyleData = nullptr;

    // The cursor and the word it stands in; written only by the operations
    // below. Both refer to the open crossword once it was initialized.
    CrosswordModel::LetterCell* SelectedCell = nullptr;
    CrosswordModel::Word* SelectedWord = nullptr;

    // The first selection of a freshly opened crossword: the word of the first
    // horizontal clue (else the first clue) of the top-left clue cell, cursor
    // on its first cell. Throws std::invalid_argument when the top-left cell
    // is not a clue cell.
    void Initialize(CrosswordModel::Crossword& crossword);
    // The player tapped a letter cell.
    void SelectLetterCellFromField(CrosswordModel::LetterCell* letterCell);
    // The player tapped a clue cell: its first clue's word, or on a second tap
    // of a two-clue cell its second clue's word; cursor on the first cell.
    void SelectQuestionCellFromField(CrosswordModel::QuestionCell* questionCell);
    // Exactly this cell and word; the cell must belong to the word.
    void SelectLetterCellAndWord(CrosswordModel::LetterCell* letterCell, CrosswordModel::Word* word);
    // Forward after a typed letter; stays on the last cell of the word.
    void SelectNextLetterCell();
    // Back after a deletion; stays on the first cell of the word.
    void SelectPreviousCell();
    // The other word through the selected cell; nothing for a single-word cell.
    void RotateSelection();

private:
    void ResetSelection();
    void SelectWord(CrosswordModel::Word* word);
    void SelectLetterCell(CrosswordModel::LetterCell* letterCell);
    static CrosswordModel::LetterCell* GetNextCell(const std::vector<CrosswordModel::LetterCell*>& cells,
                                                   CrosswordModel::LetterCell* cell);

    // The style in force, or null (logged once) when none was picked yet.
    const Crosswords::GridStyle* Style();
    static void Paint(const CrosswordModel::LetterCell* cell, Engine::Color color);

    bool _reportedMissingStyle = false;
};

}  // namespace Assets::Scripts
