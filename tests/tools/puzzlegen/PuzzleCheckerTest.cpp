// The generator's own checks catch the faults a broken generator could make.

#include <gtest/gtest.h>

#include <functional>

#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/PuzzleChecker.h"

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::QuestionData;
using Assets::Scripts::CrosswordModel::QuestionDirection;
using namespace PuzzleGen;

namespace {

// 4 x 2:   #  O  X  #      (1,1): OX to the right, ON downward; (4,1): XE down the column to its left
//          #  N  E  T      (1,2): NET to the right
CrosswordData Small() {
    // The answers agree at every crossing: O belongs to OX and ON, X to OX and XE, N to ON and
    // NET, E to NET and XE.
    CrosswordData d;
    d.Number = 1;
    d.Difficulty = Difficulty::Easy;
    d.Width = 4;
    d.Height = 2;
    auto q = [](int x, int y, const char* text, const char* answer, QuestionDirection dir) {
        QuestionData r;
        r.X = x; r.Y = y; r.Question = text; r.Answer = answer; r.Direction = dir;
        return r;
    };
    // The order matters, because the cases further down change these questions by index: 0 is OX,
    // 1 is ON, 2 is NET.
    d.Questions = {
        q(1, 1, "Bovine", "OX", QuestionDirection::Right),
        q(1, 1, "Working", "ON", QuestionDirection::RightDown),
        q(1, 2, "Mesh", "NET", QuestionDirection::Right),
        q(4, 1, "Former +partner", "XE", QuestionDirection::LeftDown),
    };
    return d;
}

TEST(PuzzleCheckerTest, FaultsOfAModifiedRecordAreFound) {
    const CrosswordData good = Small();
    auto report = PuzzleChecker::Check(good);
    ASSERT_TRUE(report.Faults.empty()) << report.Faults.front();
    // The eight cells split into three with clues and five with letters. Only T lies in a single
    // answer, which leaves four crossed cells, and only (1,1) holds two clues.
    EXPECT_EQ(report.ClueCells, 3);
    EXPECT_EQ(report.LetterCells, 5);
    EXPECT_EQ(report.CrossedCells, 4);
    EXPECT_EQ(report.TwoLetterAnswers, 3);
    EXPECT_EQ(report.TwoClueCells, 1);

    struct Case {
        const char* name;
        std::function<void(CrosswordData&)> change;
        const char* expected;  // part of a fault message
    };
    // Each change aims at one rule. For the repeat, ON becomes OX and NET becomes XET together, so
    // that the shared cell still agrees and the duplicate is what remains to be found.
    const Case cases[] = {
        {"answer repeats", [](CrosswordData& d) { d.Questions[1].Answer = "OX"; d.Questions[2].Answer = "XET"; }, "repeats"},
        {"run without its answer", [](CrosswordData& d) { d.Questions.erase(d.Questions.begin()); }, "not one answer"},
        {"line too long", [](CrosswordData& d) { d.Questions[2].Question = "Domesticated"; }, "longer than 11"},
        {"four lines", [](CrosswordData& d) { d.Questions[2].Question = "a +b +c +d"; }, "more than 3 lines"},
        {"hyphen inside a line", [](CrosswordData& d) { d.Questions[2].Question = "Well-kept"; }, "hyphen"},
        {"break without space", [](CrosswordData& d) { d.Questions[2].Question = "Big+cat"; }, "line break"},
        {"two-clue cell over four lines", [](CrosswordData& d) {
             // Three lines and two lines are each within the limit for one clue; only their sum of
             // five is too much for a shared cell.
             d.Questions[0].Question = "a +b +c";
             d.Questions[1].Question = "d +e";
         }, "lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh copy, so no change leaks into the next one.
        CrosswordData d = good;
        c.change(d);
        auto r = PuzzleChecker::Check(d);
        ASSERT_FALSE(r.Faults.empty());
        // One change may cause several faults, so the expected one may stand anywhere in the list.
        bool found = false;
        for (const auto& f : r.Faults) found = found || f.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << r.Faults.front();
    }

    // The shape limits of a difficulty apply only when asked for.
    auto limits = DifficultyProfile::For(Difficulty::Easy, false);
    // This is the record that passed above without a profile, so the faults come from the limits
    // alone.
    EXPECT_FALSE(PuzzleChecker::Check(good, &limits).Faults.empty());
}

TEST(PuzzleCheckerTest, ClueTextForms) {
    // A hyphen may stand only right before a line break. The limit of 11 counts characters, not
    // bytes: the umlaut case has 11 letters but takes 22 bytes in UTF-8.
    const std::pair<const char*, bool> cases[] = {
        {"Big +cat", true},          {"Haupt-+stadt", true},   {"Dreizehn-Uhr", false}, {"Big+cat", false},
        {"Elevenchars", true},       {"Twelve chars", false},  {"a +b +c", true},       {"a +b +c +d", false},
        {"Äöüßäöüßäöü", true},       {" lead", false},         {"two  spaces", false},  {"ends-", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(PuzzleChecker::CheckClueText(text).empty(), ok) << text;
}

}  // namespace
