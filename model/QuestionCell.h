#pragma once
// A clue cell with one or two clues. Answers the drawing code's questions:
// which clue sits in the upper and which in the lower half, where the line
// between them lies, and which bent arrows the cell needs.

#include <optional>
#include <vector>

#include "model/CellBase.h"
#include "model/IQuestionCellView.h"
#include "model/SeparationLinePosition.h"

namespace Assets::Scripts::CrosswordModel {

class Question;

class QuestionCell : public CellBase {
public:
    QuestionCell(int x, int y) : CellBase(x, y) {}

    std::vector<Question*> Questions;          // in record order; not owned
    IQuestionCellView* CellElement = nullptr;  // attached by the field; not owned

    // The first clue whose word runs horizontally, else the first clue.
    Question* GetQuestionFirstHorizontal() const;
    // The first clue that is not `question`; nullptr when there is none.
    Question* GetSiblingQuestion(const Question* question) const;
    // True when the cell holds exactly two clues.
    bool HasSeparationLine() const;

    // For two-clue cells; nullptr for any other cell.
    Question* GetTopQuestion() const;
    Question* GetBottomQuestion() const;
    // For two-clue cells. Throws std::invalid_argument when the line counts
    // of the two clues fall outside the table, or the cell has not two clues.
    Crosswords::SeparationLinePosition GetSeparationLinePosition() const;

    bool HasLeftDownArrow() const;
    bool HasRightDownArrow() const;
    bool HasUpRightArrow() const;
    bool HasDownRightArrow() const;

    // The separation table: the line position for a top clue of `topLinesCount`
    // lines over a bottom clue of `bottomLinesCount` lines, or nothing for an
    // authoring error.
    static std::optional<Crosswords::SeparationLinePosition> FindSeparationLinePosition(int topLinesCount,
                                                                                        int bottomLinesCount);
};

}  // namespace Assets::Scripts::CrosswordModel
