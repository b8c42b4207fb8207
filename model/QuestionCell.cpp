/*
 * Works out how the clues sharing one cell are arranged: which is on top, where the dividing line
 * goes and which arrows apply. Nothing is cached, so each answer follows the current clue list.
 * For the line, the two clues are ordered through Question::IsTop and IsBottom, their text lines
 * are counted and the pair is looked up. Each clue must already point back to this cell, because
 * the ordering reads that pointer.
 */
#include "model/QuestionCell.h"

#include <stdexcept>
#include <string>

#include "model/Question.h"
#include "model/Word.h"

namespace Assets::Scripts::CrosswordModel {

namespace {

bool AnyDirection(const std::vector<Question*>& questions, QuestionDirection direction) {
    for (const Question* question : questions)
        if (question->Direction == direction) return true;
    return false;
}

}  // namespace

Question* QuestionCell::GetQuestionFirstHorizontal() const {
    // Clues without a linked word are passed over. If none is horizontal the first clue is
    // returned, so null means the cell has no clues.
    for (Question* question : Questions)
        if (question->Word != nullptr && question->Word->Orientation == WordOrientation::Horizontal) return question;
    return Questions.empty() ? nullptr : Questions.front();
}

Question* QuestionCell::GetSiblingQuestion(const Question* question) const {
    // Compares addresses, not contents. With more than two clues it gives the first one that
    // differs.
    for (Question* other : Questions)
        if (other != question) return other;
    return nullptr;
}

bool QuestionCell::HasSeparationLine() const { return Questions.size() == 2; }

Question* QuestionCell::GetTopQuestion() const {
    if (!HasSeparationLine()) return nullptr;
    // Only the first clue is asked, which settles the case where both report top. IsTop and
    // IsBottom are opposites for a linked clue in a two-clue cell, so GetBottomQuestion then
    // returns the other one.
    return Questions[0]->IsTop() ? Questions[0] : Questions[1];
}

Question* QuestionCell::GetBottomQuestion() const {
    if (!HasSeparationLine()) return nullptr;
    return Questions[0]->IsBottom() ? Questions[0] : Questions[1];
}

Crosswords::SeparationLinePosition QuestionCell::GetSeparationLinePosition() const {
    if (!HasSeparationLine())
        throw std::invalid_argument("QuestionCell. A separation line needs two clues, the cell (" + std::to_string(X) +
                                    "," + std::to_string(Y) + ") holds " + std::to_string(Questions.size()) + ".");
    // Neither pointer can be null here, as the cell is known to hold two clues.
    const int top = GetTopQuestion()->GetLinesCount();
    const int bottom = GetBottomQuestion()->GetLinesCount();
    if (auto position = FindSeparationLinePosition(top, bottom)) return *position;
    throw std::invalid_argument("Not correct format, topLinesCount: " + std::to_string(top) +
                                ", bottomLinesCount: " + std::to_string(bottom));
}

std::optional<Crosswords::SeparationLinePosition> QuestionCell::FindSeparationLinePosition(int topLinesCount,
                                                                                           int bottomLinesCount) {
    using Crosswords::SeparationLinePosition;
    // The accepted pairs add up to at most 4 lines. 2 over 3 or 1 over 4 gives no value, which
    // GetSeparationLinePosition turns into an exception and the record validator into a fault.
    if (topLinesCount == 1 && bottomLinesCount == 1) return SeparationLinePosition::Middle;
    if (topLinesCount == 1 && bottomLinesCount == 2) return SeparationLinePosition::Above1Div3;
    if (topLinesCount == 1 && bottomLinesCount == 3) return SeparationLinePosition::Above1Div4;
    if (topLinesCount == 2 && bottomLinesCount == 1) return SeparationLinePosition::Below1Div3;
    if (topLinesCount == 2 && bottomLinesCount == 2) return SeparationLinePosition::Middle;
    if (topLinesCount == 3 && bottomLinesCount == 1) return SeparationLinePosition::Below1Div4;
    return std::nullopt;
}

// The arrow tests look at every clue in the cell, so two of them can be true at once, as with
// LeftDown and UpRight.
bool QuestionCell::HasLeftDownArrow() const { return AnyDirection(Questions, QuestionDirection::LeftDown); }
bool QuestionCell::HasRightDownArrow() const { return AnyDirection(Questions, QuestionDirection::RightDown); }
bool QuestionCell::HasUpRightArrow() const { return AnyDirection(Questions, QuestionDirection::UpRight); }
bool QuestionCell::HasDownRightArrow() const { return AnyDirection(Questions, QuestionDirection::DownRight); }

}  // namespace Assets::Scripts::CrosswordModel
