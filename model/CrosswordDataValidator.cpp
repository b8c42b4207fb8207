/*
 * Turns one puzzle record into a list of readable fault messages. A first pass takes the clues one
 * at a time, notes each in the grid slot it occupies and writes its answer's letters into the
 * slots they run through. A second pass reads the filled slots to find uncovered cells, answers
 * that run through clue cells, and clue groups that cannot share a cell. It has to wait for the
 * first pass, since a later clue can still fill a slot. Only a bad grid size ends the check early;
 * other faults are collected together.
 */
#include "model/CrosswordDataValidator.h"

#include <cstddef>
#include <set>
#include <utility>
#include <type_traits>

#include "model/Question.h"
#include "model/QuestionCell.h"

namespace Assets::Scripts::CrosswordModel {

namespace {

// What construction will put at one position of the grid.
struct Slot {
    std::vector<std::size_t> clues;  // indices of the clues shown here
    char letter = 0;                 // the first answer's letter here, 0 for none
    // -1 stands for no answer because 0 is a valid clue index. The two orientations are kept apart
    // so that a crossing is allowed while two answers along the same line are not.
    int horizontalClue = -1;         // the horizontal answer through here
    int verticalClue = -1;           // the vertical answer through here
};

std::string Position(int x, int y) {
    // Appended piece by piece: GCC 12 at -O2 warns falsely (-Wrestrict) on "(" + std::to_string(x).
    std::string text = "(";
    text += std::to_string(x);
    text += ',';
    text += std::to_string(y);
    text += ')';
    return text;
}

std::string Clue(std::size_t index) { return "Questions[" + std::to_string(index) + "]"; }

// An enumeration value read as a number may have no name. Step leaves its outputs untouched for
// such a value, so this test has to come first.
bool IsKnownDirection(QuestionDirection direction) { return Engine::EnumName(direction).has_value(); }

bool IsAnswerText(const std::string& answer) {
    if (answer.size() < 2) return false;
    // The range is plain ASCII, so lower case, spaces and every byte of an accented UTF-8 letter
    // are refused.
    for (char c : answer)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Where the first letter of an answer lies relative to its clue and which way it runs.
void Step(QuestionDirection direction, int& startDx, int& startDy, bool& horizontal) {
    // y grows downwards. For a clue at (3,2), DownRight starts the answer at (3,3) and goes on to
    // (4,3), while RightDown starts it at (4,2) and goes on to (4,3).
    switch (direction) {
        case QuestionDirection::Right: startDx = 1, startDy = 0, horizontal = true; return;
        case QuestionDirection::UpRight: startDx = 0, startDy = -1, horizontal = true; return;
        case QuestionDirection::DownRight: startDx = 0, startDy = 1, horizontal = true; return;
        case QuestionDirection::Down: startDx = 0, startDy = 1, horizontal = false; return;
        case QuestionDirection::RightDown: startDx = 1, startDy = 0, horizontal = false; return;
        case QuestionDirection::LeftDown: startDx = -1, startDy = 0, horizontal = false; return;
    }
}

}  // namespace

std::vector<std::string> CrosswordDataValidator::Validate(const CrosswordData& record) {
    std::vector<std::string> faults;
    if (record.Number < 1) faults.push_back("Number " + std::to_string(record.Number) + " is below 1");
    if (!Engine::EnumName(record.Difficulty))
        faults.push_back("Difficulty " + Engine::EnumToString(record.Difficulty) + " is not a known difficulty");
    const int width = record.Width;
    const int height = record.Height;
    // Tested before the grid is allocated, so the slot count is at least 1 and at most 64 * 64 =
    // 4096.
    if (width < 1 || width > MaxSide || height < 1 || height > MaxSide) {
        faults.push_back("grid size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1x1.." +
                         std::to_string(MaxSide) + "x" + std::to_string(MaxSide));
        return faults;  // nothing else can be placed
    }
    // No return here: both passes still run, so a record without clues also has its cells reported
    // as uncovered.
    if (record.Questions.empty()) faults.push_back("it has no clues");

    auto inside = [&](int x, int y) { return x >= 1 && x <= width && y >= 1 && y <= height; };
    std::vector<Slot> grid(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto slot = [&](int x, int y) -> Slot& {
        // Rows lie one after another and positions count from 1: in a grid 5 wide, (2,3) is index
        // (3 - 1) * 5 + (2 - 1) = 11. Nothing is checked here, so callers must pass a position
        // that inside() accepts.
        return grid[static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x - 1)];
    };

    // Clues and their answers, each on its own.
    std::set<std::pair<int, int>> reportedOverlaps;
    for (std::size_t i = 0; i < record.Questions.size(); ++i) {
        const QuestionData& clue = record.Questions[i];
        if (!inside(clue.X, clue.Y)) {
            faults.push_back(Clue(i) + " at " + Position(clue.X, clue.Y) + " lies outside the " +
                             std::to_string(width) + "x" + std::to_string(height) + " grid");
            continue;
        }
        // Recorded before the remaining tests, so a clue with a bad direction or answer still
        // covers its own cell.
        slot(clue.X, clue.Y).clues.push_back(i);
        if (clue.Question.empty()) faults.push_back(Clue(i) + " has an empty clue text");
        if (!IsKnownDirection(clue.Direction)) {
            faults.push_back(Clue(i) + " has direction " +
                             std::to_string(static_cast<std::underlying_type_t<QuestionDirection>>(clue.Direction)) +
                             ", not a known direction");
            continue;
        }
        // A refused answer places no letters, so the cells it was meant to fill can show up again
        // below as uncovered.
        if (!IsAnswerText(clue.Answer)) {
            faults.push_back(Clue(i) + " has the answer \"" + clue.Answer +
                             "\", not 2 or more capital letters A-Z");
            continue;
        }
        int dx = 0, dy = 0;
        bool horizontal = true;
        Step(clue.Direction, dx, dy, horizontal);
        const int startX = clue.X + dx;
        const int startY = clue.Y + dy;
        const int length = static_cast<int>(clue.Answer.size());
        // The end is inclusive: 4 letters from x = 2 end at 2 + 4 - 1 = 5.
        const int endX = horizontal ? startX + length - 1 : startX;
        const int endY = horizontal ? startY : startY + length - 1;
        // The answer is a straight line in a rectangle, so two ends inside mean every cell between
        // is inside too. The slot calls in the loop below rely on this.
        if (!inside(startX, startY) || !inside(endX, endY)) {
            faults.push_back(Clue(i) + " has its answer " + clue.Answer + " from " + Position(startX, startY) +
                             " to " + Position(endX, endY) + ", outside the " + std::to_string(width) + "x" +
                             std::to_string(height) + " grid");
            continue;
        }
        for (int k = 0; k < length; ++k) {
            const int x = horizontal ? startX + k : startX;
            const int y = horizontal ? startY : startY + k;
            Slot& here = slot(x, y);
            const char letter = clue.Answer[static_cast<std::size_t>(k)];
            // The first answer in record order sets the letter. Later ones are compared with it
            // and never replace it, so a conflict is reported against the later clue.
            if (here.letter == 0) {
                here.letter = letter;
            } else if (here.letter != letter) {
                faults.push_back(Clue(i) + " puts '" + std::string(1, letter) + "' at " + Position(x, y) +
                                 " where a crossing answer has '" + std::string(1, here.letter) + "'");
            }
            // Only answers of the same orientation meet in this field, and they are a fault even
            // where their letters agree. The earliest clue stays recorded, so a third answer
            // through the cell is paired with that one.
            int& through = horizontal ? here.horizontalClue : here.verticalClue;
            if (through >= 0) {
                // Reported once per pair, at the first shared cell.
                if (reportedOverlaps.insert({through, static_cast<int>(i)}).second)
                    faults.push_back(Clue(i) + " and " + Clue(static_cast<std::size_t>(through)) + " both run " +
                                     (horizontal ? "horizontally" : "vertically") + " through " + Position(x, y));
            } else {
                through = static_cast<int>(i);
            }
        }
    }

    // The grid as a whole.
    std::vector<std::string> uncovered;
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            const Slot& here = slot(x, y);
            if (here.clues.empty() && here.letter == 0) {
                uncovered.push_back(Position(x, y));
                continue;
            }
            // The clue count and layout of such a cell are not examined further.
            if (!here.clues.empty() && here.letter != 0) {
                faults.push_back("an answer runs through the clue cell " + Position(x, y));
                continue;
            }
            if (here.clues.size() > 2) {
                faults.push_back("the clue cell " + Position(x, y) + " holds " + std::to_string(here.clues.size()) +
                                 " clues, at most 2 are allowed");
            } else if (here.clues.size() == 2) {
                const QuestionData& first = record.Questions[here.clues[0]];
                const QuestionData& second = record.Questions[here.clues[1]];
                // Only the first clue is asked, so there is one top and one bottom even when
                // neither direction claims the bottom: UpRight followed by RightDown puts UpRight
                // on top. QuestionCell::GetTopQuestion decides the same way, so the line counts
                // tested here match for clues held in the same order.
                const bool firstOnTop = !Question::IsBottomDirection(first.Direction, second.Direction);
                const QuestionData& top = firstOnTop ? first : second;
                const QuestionData& bottom = firstOnTop ? second : first;
                const int topLines = Question::CountLines(top.Question);
                const int bottomLines = Question::CountLines(bottom.Question);
                if (!QuestionCell::FindSeparationLinePosition(topLines, bottomLines))
                    faults.push_back("the clue cell " + Position(x, y) + " has " + std::to_string(topLines) +
                                     " lines over " + std::to_string(bottomLines) +
                                     ", outside the two-clue layouts (1/1, 1/2, 1/3, 2/1, 2/2, 3/1)");
            }
        }
    }
    // All uncovered cells share one fault that names at most five of them; with 7, the text gives
    // the count 7, five positions and then the dots.
    if (!uncovered.empty()) {
        std::string list;
        for (std::size_t i = 0; i < uncovered.size() && i < 5; ++i) list += (i ? ", " : "") + uncovered[i];
        if (uncovered.size() > 5) list += ", ...";
        faults.push_back(std::to_string(uncovered.size()) + (uncovered.size() == 1 ? " cell is" : " cells are") +
                         " not covered: " + list);
    }
    // This slot exists because both sides are at least 1 by now. If (1,1) is uncovered, it is
    // reported here as well as in the list above.
    if (slot(1, 1).clues.empty()) faults.push_back("(1,1) is not a clue cell");
    return faults;
}

std::string CrosswordDataValidator::Describe(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += (text.empty() ? "" : "; ") + fault;
    return text;
}

}  // namespace Assets::Scripts::CrosswordModel
