// Clue texts, the halves of a two-clue cell, the separation line and the arrows.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "model/Question.h"
#include "model/QuestionCell.h"
#include "model/Word.h"

namespace {

using namespace Assets::Scripts::CrosswordModel;
using Crosswords::SeparationLinePosition;
using D = QuestionDirection;

// A clue cell with its clues (and words, for the orientation), owned together.
class CellWithClues {
public:
    // The clue, its word and the cell are linked by plain pointers in both directions, and each
    // question holds the address of this object's own Cell. An instance therefore has to stay
    // where it was built; the tests create it in place and never move it.
    explicit CellWithClues(std::vector<std::pair<D, std::string>> clues) : Cell(3, 2) {
        for (auto& [direction, text] : clues) {
            auto word = std::make_unique<Word>();
            // The orientation follows the way the word runs, which is the last part of the
            // direction name: UpRight gives Horizontal, LeftDown gives Vertical.
            word->Orientation = direction == D::Right || direction == D::UpRight || direction == D::DownRight
                                    ? WordOrientation::Horizontal
                                    : WordOrientation::Vertical;
            auto question = std::make_unique<Question>();
            question->Direction = direction;
            question->QuestionText = text;
            question->QuestionCell = &Cell;
            question->Word = word.get();
            word->Question = question.get();
            // The cell keeps a raw pointer taken before ownership passes to the vector below. It
            // stays valid because moving a unique_ptr, or growing the vector, does not move the
            // object it points to.
            Cell.Questions.push_back(question.get());
            _questions.push_back(std::move(question));
            _words.push_back(std::move(word));
        }
    }
    // Indexes follow the order of the constructor list, not the position in the cell, so a test
    // can say which listed clue it expects at the top.
    Question* operator[](std::size_t i) const { return _questions[i].get(); }
    QuestionCell Cell;

private:
    std::vector<std::unique_ptr<Question>> _questions;
    std::vector<std::unique_ptr<Word>> _words;
};

// A plus sign in the stored text marks a line break. The cell text turns it into a newline, while
// the one-line text drops it without a space, so "Big+cat" becomes "Bigcat".
TEST(QuestionTest, TextForTheCellAndForOneLine) {
    Question question;
    question.QuestionText = "Big+cat";
    EXPECT_EQ(question.GetLinesCount(), 2);
    EXPECT_EQ(question.GetFormatedText(), "Big\ncat");
    EXPECT_EQ(question.GetTextAsLine(), "Bigcat");

    // A word split with a hyphen at the break reads as one word; other hyphens go too.
    question.QuestionText = "Fire-+place of a half-timbered+house";
    // Two plus signs make three lines. The cell text keeps both hyphens, because only the one-line
    // form removes them.
    EXPECT_EQ(question.GetLinesCount(), 3);
    EXPECT_EQ(question.GetFormatedText(), "Fire-\nplace of a half-timbered\nhouse");
    EXPECT_EQ(question.GetTextAsLine(), "Fireplace of a halftimberedhouse");

    // The line count is the number of breaks plus one, so even an empty text counts as one line
    // and never as zero.
    question.QuestionText = "";
    EXPECT_EQ(question.GetLinesCount(), 1);
}

// Each pair is built as a real cell, and the top clue is compared by identity with the listed clue
// at index top. The pairs appear in both orders where the rules decide, to show that list order
// matters only when they don't.
TEST(QuestionCellTest, TopAndBottomClueOfATwoClueCell) {
    struct Case {
        D first, second;
        int top;  // index of the top clue
    };
    // Take DownRight with Down: either one would go to the bottom, so the first listed is placed
    // there and index 1 is the top, in both orders. With Right and RightDown neither is forced
    // down, so index 0 stays on top.
    const std::vector<Case> cases = {
        {D::Right, D::UpRight, 1},      // Right under UpRight, whatever the order
        {D::UpRight, D::Right, 0},
        {D::Right, D::LeftDown, 1},
        {D::LeftDown, D::Right, 0},
        {D::Right, D::RightDown, 0},    // neither rule applies: list order
        {D::RightDown, D::Right, 0},
        {D::Right, D::Right, 0},
        {D::Down, D::RightDown, 1},     // Down is always the bottom
        {D::RightDown, D::Down, 0},
        {D::DownRight, D::RightDown, 1},
        {D::Down, D::DownRight, 1},     // both qualify: the first is drawn at the bottom
        {D::DownRight, D::Down, 1},
    };
    for (const Case& c : cases) {
        CellWithClues clues({{c.first, "A"}, {c.second, "B"}});
        const auto label = Engine::EnumToString(c.first) + "+" + Engine::EnumToString(c.second);
        // This is an assertion and not an expectation because the checks below only make sense for
        // a cell that holds two clues.
        ASSERT_TRUE(clues.Cell.HasSeparationLine());
        EXPECT_EQ(clues.Cell.GetTopQuestion(), clues[c.top]) << label;
        EXPECT_NE(clues.Cell.GetBottomQuestion(), clues.Cell.GetTopQuestion()) << label;
        // The sibling relation has to hold both ways, independent of which clue is on top.
        EXPECT_EQ(clues.Cell.GetSiblingQuestion(clues[0]), clues[1]);
        EXPECT_EQ(clues.Cell.GetSiblingQuestion(clues[1]), clues[0]);
    }
    // The per-clue answer follows the rules, before the cell settles ties.
    CellWithClues rightUnderUp({{D::Right, "A"}, {D::UpRight, "B"}});
    // IsBottom and IsTop are asked on the clue itself, which has to look at its sibling through
    // the cell: Right is at the bottom here because the other clue is UpRight.
    EXPECT_TRUE(rightUnderUp[0]->IsBottom());
    EXPECT_TRUE(rightUnderUp[1]->IsTop());
}

// Down would be the bottom clue in any pair, yet alone it is neither half. Lookups for the missing
// half return null, but asking for a line position throws, so callers check HasSeparationLine
// first.
TEST(QuestionCellTest, ASingleClueIsNeitherTopNorBottom) {
    CellWithClues one({{D::Down, "A"}});
    EXPECT_FALSE(one.Cell.HasSeparationLine());
    EXPECT_FALSE(one[0]->IsBottom());
    EXPECT_FALSE(one[0]->IsTop());
    EXPECT_EQ(one.Cell.GetTopQuestion(), nullptr);
    EXPECT_EQ(one.Cell.GetSiblingQuestion(one[0]), nullptr);
    EXPECT_THROW(one.Cell.GetSeparationLinePosition(), std::invalid_argument);
}

// The line is placed by the share of text lines in each half. One line over three is one of four,
// so the line sits at Above1Div4; three over one mirrors it as Below1Div4, and equal counts give
// Middle.
TEST(QuestionCellTest, SeparationLineFollowsTheLineCounts) {
    struct Case {
        const char* top;
        const char* bottom;
        SeparationLinePosition position;
    };
    const std::vector<Case> cases = {
        {"a", "b", SeparationLinePosition::Middle},
        {"a", "b+b", SeparationLinePosition::Above1Div3},
        {"a", "b+b+b", SeparationLinePosition::Above1Div4},
        {"a+a", "b", SeparationLinePosition::Below1Div3},
        {"a+a", "b+b", SeparationLinePosition::Middle},
        {"a+a+a", "b", SeparationLinePosition::Below1Div4},
    };
    for (const Case& c : cases) {
        // Listed bottom first: the top clue (UpRight) is found by its direction.
        CellWithClues clues({{D::Right, c.bottom}, {D::UpRight, c.top}});
        EXPECT_EQ(clues.Cell.GetSeparationLinePosition(), c.position) << c.top << " / " << c.bottom;
    }
}

// Only the listed ratios have a position. Two over three, four over one and three over two are
// refused with an exception instead of being rounded to the nearest place.
TEST(QuestionCellTest, SeparationLineOutsideTheTableIsAnError) {
    // The tuple deduces const char* for each literal, so entries with texts of different lengths
    // share one type and can stand in one braced list.
    for (auto [top, bottom, message] :
         {std::tuple{"a+a", "b+b+b", "Not correct format, topLinesCount: 2, bottomLinesCount: 3"},
          std::tuple{"a+a+a+a", "b", "Not correct format, topLinesCount: 4, bottomLinesCount: 1"},
          std::tuple{"a+a+a", "b+b", "Not correct format, topLinesCount: 3, bottomLinesCount: 2"}}) {
        CellWithClues clues({{D::UpRight, top}, {D::Right, bottom}});
        try {
            clues.Cell.GetSeparationLinePosition();
            // Reached only when nothing was thrown; the expected message then identifies the
            // failing entry.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// The four bent directions each raise their own arrow flag and no other, whether the cell holds
// one clue or two.
TEST(QuestionCellTest, ArrowsAndTheFirstHorizontalClue) {
    CellWithClues one({{D::RightDown, "A"}});
    EXPECT_TRUE(one.Cell.HasRightDownArrow());
    EXPECT_FALSE(one.Cell.HasLeftDownArrow() || one.Cell.HasUpRightArrow() || one.Cell.HasDownRightArrow());
    EXPECT_FALSE(one.Cell.HasSeparationLine());
    EXPECT_EQ(one.Cell.GetQuestionFirstHorizontal(), one[0]);  // no horizontal clue: the first

    CellWithClues two({{D::LeftDown, "A"}, {D::DownRight, "B"}});
    EXPECT_TRUE(two.Cell.HasLeftDownArrow());
    EXPECT_TRUE(two.Cell.HasDownRightArrow());
    EXPECT_FALSE(two.Cell.HasRightDownArrow() || two.Cell.HasUpRightArrow());
    // The DownRight clue wins although it is listed second, since LeftDown belongs to a vertical
    // word.
    EXPECT_EQ(two.Cell.GetQuestionFirstHorizontal(), two[1]);

    // Down and Right are straight directions, so a cell with both has a separation line's worth of
    // clues but none of the four bent arrows.
    CellWithClues straight({{D::Down, "A"}, {D::Right, "B"}});
    EXPECT_FALSE(straight.Cell.HasLeftDownArrow() || straight.Cell.HasRightDownArrow() ||
                 straight.Cell.HasUpRightArrow() || straight.Cell.HasDownRightArrow());
    CellWithClues up({{D::UpRight, "A"}});
    EXPECT_TRUE(up.Cell.HasUpRightArrow());
}

}  // namespace
