/*
 * Formats clue text and decides which half of a shared cell a clue takes. The static functions
 * hold the rules on plain values; the instance methods feed them from the clue's own text and its
 * cell.
 */
#include "model/Question.h"

#include <algorithm>

#include "model/QuestionCell.h"

namespace Assets::Scripts::CrosswordModel {

std::string Question::GetFormatedText() const {
    std::string text = QuestionText;
    std::replace(text.begin(), text.end(), '+', '\n');
    return text;
}

std::string Question::GetTextAsLine() const {
    std::string text;
    text.reserve(QuestionText.size());
    // Rejoins a word split over two lines: "CAPI-+TAL" gives "CAPITAL". A plain "A+B" gives "AB",
    // without a space.
    for (char c : QuestionText)
        if (c != '+' && c != '-') text.push_back(c);
    return text;
}

int Question::GetLinesCount() const { return CountLines(QuestionText); }

int Question::CountLines(std::string_view questionText) {
    // Empty text counts as one line, and "A+B+C" as 3.
    return static_cast<int>(std::count(questionText.begin(), questionText.end(), '+')) + 1;
}

bool Question::IsBottomDirection(QuestionDirection direction, QuestionDirection siblingDirection) {
    if (direction == QuestionDirection::DownRight || direction == QuestionDirection::Down) return true;
    // Right is the only direction whose half depends on the other clue: beside Down it is not the
    // bottom, beside UpRight it is.
    if (direction == QuestionDirection::Right)
        return siblingDirection == QuestionDirection::UpRight || siblingDirection == QuestionDirection::LeftDown;
    return false;
}

bool Question::IsBottom() const {
    if (QuestionCell == nullptr || !QuestionCell->HasSeparationLine()) return false;
    const CrosswordModel::Question* sibling = QuestionCell->GetSiblingQuestion(this);
    if (sibling == nullptr) return false;
    return IsBottomDirection(Direction, sibling->Direction);
}

bool Question::IsTop() const {
    // Being the negation of IsBottom, this can be true for both clues of a cell, as with UpRight
    // and RightDown.
    return QuestionCell != nullptr && QuestionCell->HasSeparationLine() && !IsBottom();
}

}  // namespace Assets::Scripts::CrosswordModel
