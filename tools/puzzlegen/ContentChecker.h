#pragma once
// Counts the content faults of a puzzle pool, kind by kind: unsafe words,
// trade names and people, clues that give their answer away, vague clues
// (one text for too many answers), fragments, line breaks no hyphenation
// allows, clues in the other language, abbreviations without their mark,
// answers and clues no editor accepted, an Easy that is not easy (answers,
// indirect clues, too many three-letter answers), too few crossed letter
// cells, and answers or answer-clue pairs used too often in the pool.

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/CrosswordData.h"
#include "tools/puzzlegen/EditorialDecisions.h"
#include "tools/puzzlegen/Hyphenation.h"
#include "tools/puzzlegen/WordBlocklist.h"

namespace PuzzleGen {

class ContentChecker {
public:
    // What the rules of one language read; the checker keeps references, so
    // these must outlive it.
    struct Sources {
        bool German = false;
        const WordBlocklist& Blocklist;
        const Hyphenation& Breaks;
        const EditorialDecisions& Decisions;
        const std::unordered_set<std::string>& Denylist;    // lower-case: trade names, people, jargon
        const std::unordered_set<std::string>& OwnWords;    // lower-case words of the pool's language
        const std::unordered_set<std::string>& OtherWords;  // lower-case words of the other language
    };
    struct Fault {
        std::string Kind;
        std::string Where;  // puzzle, answer and clue
    };
    struct Report {
        std::map<std::string, int> Counts;  // every kind, also those with no fault
        std::vector<Fault> Faults;
    };

    static constexpr double MinCrossedShare = 0.80;
    static constexpr double MinCrossedMedian = 0.85;
    static constexpr double MaxEasyThreeLetterShare = 0.15;
    static constexpr int MaxAnswersPerClue = 3;

    static const std::vector<std::string>& Kinds();

    explicit ContentChecker(Sources sources);

    Report Check(const std::vector<Assets::Scripts::CrosswordModel::CrosswordData>& pool) const;

    // The unwrapped clue without the abbreviation mark the lexicon adds (" (abbr.)" / " (Abk.)").
    static std::string WithoutAbbreviationMark(const std::string& clue);
    static bool HasAbbreviationMark(const std::string& clue);

private:
    bool BadBreak(const std::string& clue) const;
    void CheckClue(const Assets::Scripts::CrosswordModel::CrosswordData& record,
                   const Assets::Scripts::CrosswordModel::QuestionData& q, Report& report) const;

    Sources _sources;
};

}  // namespace PuzzleGen
