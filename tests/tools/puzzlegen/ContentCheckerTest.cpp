// Each content rule catches its fault on a small pool: a sound puzzle has no
// content fault, and one change at a time makes exactly the rule for it fire.

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "tools/puzzlegen/ContentChecker.h"
#include "tools/puzzlegen/EditorialDecisions.h"
#include "tools/puzzlegen/Hyphenation.h"
#include "tools/puzzlegen/WordBlocklist.h"

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::QuestionData;
using Assets::Scripts::CrosswordModel::QuestionDirection;
using namespace PuzzleGen;

namespace {

// 4 x 2:   #  O  X  #      (1,1): OX to the right, ON downward; (4,1): XE down the column to its left
//          #  N  E  T      (1,2): NET to the right. Four of five letter cells are crossed.
CrosswordData Small(Difficulty level) {
    CrosswordData d;
    d.Number = 1;
    d.Difficulty = level;
    d.Width = 4;
    d.Height = 2;
    // X and Y are the 1-based cell of the clue, not of the first letter. ON at (1,1) with
    // RightDown starts one cell to the right, so O is at (2,1) and N at (2,2).
    auto q = [](int x, int y, const char* text, const char* answer, QuestionDirection dir) {
        QuestionData r;
        r.X = x; r.Y = y; r.Question = text; r.Answer = answer; r.Direction = dir;
        return r;
    };
    // The cases address these by index: 0 is OX, 1 ON, 2 NET and 3 XE.
    d.Questions = {
        q(1, 1, "Bovine", "OX", QuestionDirection::Right),
        q(1, 1, "Working", "ON", QuestionDirection::RightDown),
        q(1, 2, "Business-+person", "NET", QuestionDirection::Right),
        q(4, 1, "Former +partner", "XE", QuestionDirection::LeftDown),
    };
    return d;
}

// Tab-separated, one answer a line, with its clues from the fourth field on. Clues stand without
// line breaks, so "Business-+person" is looked up as "Businessperson". Faulty clues such as
// "Shitty" are listed as accepted, which leaves the rule under test as the reason for the fault.
const char* const kDecisions =
    "OX\teasy\t\tBovine=d\tSteer=i\tHund=d\n"
    "ON\teasy\t\tWorking=d\tOff=x:wrong\tXerox=d\tShitty=d\tBullshit=d\tPeacock=d\tNeben...=d\n"
    "NET\teasy\t\tBusinessperson=d\tBusi nessperson=d\tMesh=d\tNet=d\n"
    "XE\teasy\t\tFormer partner=d\n"
    "DOPE\treject\tunsafe\tPot=x:unsafe\n";

struct Fixture {
    // "Bullshit" is bull + shit and must be caught. "Peacock" is pea + cock in the same way, but
    // is named in the allowlist and must pass.
    WordBlocklist Blocklist{{"shit", "cock"}, {"peacock"}, false, {"bull", "pea"}};
    // The patterns come from a dictionary installed on the machine, so the line break cases depend
    // on that file.
    Hyphenation Breaks{"/usr/share/hyphen/hyph_en_US.dic", {"business", "person"}};
    EditorialDecisions Decisions;
    std::unordered_set<std::string> Denylist{"xerox"};
    std::unordered_set<std::string> Own{"bovine", "working", "former", "partner", "business", "person", "mesh",
                                        "peacock", "steer", "ton"};
    std::unordered_set<std::string> Other{"hund", "bovine"};  // "bovine" is a word of both languages

    explicit Fixture(const std::string& decisions) : Decisions(EditorialDecisions::FromText(decisions, "en-1.tsv")) {}
    ContentChecker::Report Check(const std::vector<CrosswordData>& pool) const {
        ContentChecker checker({false, Blocklist, Breaks, Decisions, Denylist, Own, Other});
        return checker.Check(pool);
    }
};

// Sums over all kinds, so a total of 0 shows that no rule fired, including those a case does not
// name.
int Total(const ContentChecker::Report& r) {
    int n = 0;
    for (const auto& [kind, count] : r.Counts) n += count;
    return n;
}

TEST(ContentCheckerTest, EachRuleCatchesItsFault) {
    const std::string sparseMedian = "difficulty median under 85 % crossed";
    {
        Fixture f(kDecisions);
        auto r = f.Check({Small(Difficulty::Normal)});
        // Every kind has an entry even when its count is 0. This is compared before the first
        // `Counts[...]`, which would insert a missing key and change the size.
        EXPECT_EQ(r.Counts.size(), ContentChecker::Kinds().size());
        // Four of five letters crossed: at the puzzle limit, under the median one.
        EXPECT_EQ(r.Counts[sparseMedian], 1);
        EXPECT_EQ(Total(r), 1) << r.Faults.front().Kind << ": " << r.Faults.front().Where;
    }

    struct Case {
        const char* name;
        std::function<void(std::vector<CrosswordData>&)> change;
        const char* kind;  // empty: no content fault at all
        // A case with its own text puts a line for one answer ahead of the shared ones, which list
        // that answer as easy. Its expected fault relies on the earlier line taking effect.
        std::string decisions = kDecisions;
    };
    auto clue = [](int i, const char* text) {
        return [i, text](std::vector<CrosswordData>& p) { p[0].Questions[static_cast<std::size_t>(i)].Question = text; };
    };
    // Some faults come from plain counting. At Easy, NET is one three-letter answer in four, 25 %
    // against a limit of 15 %. Three copies of the puzzle use each answer and clue three times,
    // one more than allowed, and thirteen copies use each answer 13 times.
    const Case cases[] = {
        {"unsafe stem", clue(1, "Shitty"), "unsafe word"},
        {"unsafe compound", clue(1, "Bullshit"), "unsafe word"},
        {"harmless word of the allowlist", clue(1, "Peacock"), ""},
        {"trade name", clue(1, "Xerox"), "trade name or person"},
        {"three-letter giveaway", clue(2, "Net"), "clue gives the answer away"},
        {"fragment", clue(1, "Neben..."), "fragment"},
        {"break the patterns do not allow", clue(2, "Busines-+sperson"), "line break no hyphenation allows"},
        {"break at a syllable", clue(2, "Busi-+nessperson"), ""},
        {"clue in the other language", clue(0, "Hund"), "clue in the other language"},
        {"clue no editor read", clue(2, "Trap"), "answer or clue no editor accepted"},
        {"clue an editor rejected", clue(1, "Off"), "answer or clue no editor accepted"},
        {"abbreviation without its mark", [](std::vector<CrosswordData>&) {}, "abbreviation without its mark",
         "XE\tnormal,abbr\t\tFormer partner=d\n" + std::string(kDecisions)},
        {"indirect clue at Easy", [](std::vector<CrosswordData>& p) {
             // Both changes are needed: "Steer" is marked `i` for OX, and the rule concerns Easy
             // puzzles only.
             p[0].Difficulty = Difficulty::Easy;
             p[0].Questions[0].Question = "Steer";
         }, "Easy: indirect clue"},
        {"Normal answer at Easy", [](std::vector<CrosswordData>& p) { p[0].Difficulty = Difficulty::Easy; },
         "Easy: answer not easy", "OX\tnormal\t\tBovine=d\n" + std::string(kDecisions)},
        {"three-letter answers at Easy", [](std::vector<CrosswordData>& p) { p[0].Difficulty = Difficulty::Easy; },
         "Easy: over 15 % three-letter answers"},
        {"one clue for four answers", [](std::vector<CrosswordData>& p) {
             // "Mesh" is accepted for NET alone, so the other three answers also lack an editor's
             // decision here.
             for (auto& q : p[0].Questions) q.Question = "Mesh";
         }, "one clue for too many answers"},
        {"same answer and clue a third time", [](std::vector<CrosswordData>& p) { p = {p[0], p[0], p[0]}; },
         "answer and clue more than twice"},
        {"answer over its pool cap", [](std::vector<CrosswordData>& p) { p = std::vector<CrosswordData>(13, p[0]); },
         "answer over its pool cap"},
        {"puzzle under 80 % crossed", [](std::vector<CrosswordData>& p) {
             // Drop ON: only the E of XE and NET is crossed now.
             p[0].Questions.erase(p[0].Questions.begin() + 1);
             p[0].Questions[1].Answer = "NET";
         }, "puzzle under 80 % crossed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fixture and pool are built anew for each case, so no change carries over to the next.
        Fixture f(c.decisions);
        std::vector<CrosswordData> pool = {Small(Difficulty::Normal)};
        c.change(pool);
        auto r = f.Check(pool);
        // The small grid is under the median limit before any change, so this count is cleared to
        // keep it out of the total.
        r.Counts[sparseMedian] = 0;
        if (std::string(c.kind).empty()) {
            EXPECT_EQ(Total(r), 0) << (r.Faults.empty() ? "" : r.Faults.front().Kind);
        } else {
            // Only the named kind is tested, because one change can set off several: switching to
            // Easy for the indirect clue also brings in the three-letter rule. A misspelt kind
            // would read as 0 and fail.
            EXPECT_GE(r.Counts[c.kind], 1);
        }
    }
}

TEST(ContentCheckerTest, AbbreviationMarkIsPartOfTheClueNotOfTheDecision) {
    // The first text still has its "+" breaks and comes back unchanged. In the second the mark
    // follows a space, and both are removed.
    EXPECT_EQ(ContentChecker::WithoutAbbreviationMark("Flying +saucer +(abbr.)"), "Flying +saucer +(abbr.)");
    EXPECT_EQ(ContentChecker::WithoutAbbreviationMark("Kindertagesstätte (Abk.)"), "Kindertagesstätte");
    // The same decision makes the case above fail for want of the mark; here the clue carries it.
    Fixture f(std::string("XE\tnormal,abbr\t\tFormer partner=d\n") + kDecisions);
    auto pool = std::vector<CrosswordData>{Small(Difficulty::Normal)};
    pool[0].Questions[3].Question = "Former +partner +(abbr.)";  // the mark on a line of its own
    auto r = f.Check(pool);
    EXPECT_EQ(r.Counts["abbreviation without its mark"], 0);
    // The decision reads "Former partner" without a mark, so the clue must be matched with its
    // mark taken off.
    EXPECT_EQ(r.Counts["answer or clue no editor accepted"], 0);
}

}  // namespace
