#pragma once
// One clue: its text, its answer, the direction of the answer, the answer's
// word and the clue cell that shows it.

#include <string>
#include <string_view>

#include "model/QuestionDirection.h"

namespace Assets::Scripts::CrosswordModel {

class QuestionCell;
class Word;

class Question {
public:
    std::string QuestionText;  // as authored; "+" marks a line break
    std::string AnswerWord;
    QuestionDirection Direction = QuestionDirection::Right;
    CrosswordModel::Word* Word = nullptr;                  // not owned
    CrosswordModel::QuestionCell* QuestionCell = nullptr;  // not owned

    // The text for the clue cell: every "+" becomes a line feed.
    std::string GetFormatedText() const;
    // The text on one line: every "+" and every "-" removed, nothing put in their place.
    std::string GetTextAsLine() const;
    // The number of "+" plus one.
    int GetLinesCount() const;

    // Which half of a two-clue cell this clue is drawn in; neither for a cell
    // that does not hold exactly two clues.
    bool IsBottom() const;
    bool IsTop() const;

    // The rules behind IsBottom and GetLinesCount, for checking puzzle records
    // before any cell exists.
    static bool IsBottomDirection(QuestionDirection direction, QuestionDirection siblingDirection);
    static int CountLines(std::string_view questionText);
};

}  // namespace Assets::Scripts::CrosswordModel
