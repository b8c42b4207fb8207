#pragma once
// How often each answer, and each answer with each of its clues, has been
// used so far in one pool (all three difficulties together), and the caps on
// both: an answer appears at most MaxAnswerUses(length) times in a pool, the
// same answer with the same clue at most MaxPairUses times.

#include <vector>

#include "tools/puzzlegen/Lexicon.h"

namespace PuzzleGen {

class PoolUsage {
public:
    static constexpr int MaxPairUses = 2;
    // Short words are few, so they may come back more often than long ones (fill
    // words repeat in every crossword magazine).
    static int MaxAnswerUses(int length) { return length <= 2 ? 15 : length <= 4 ? 12 : 8; }

    PoolUsage() = default;
    explicit PoolUsage(const Lexicon& lexicon);

    int AnswerUses(int entry) const {
        return entry >= 0 && static_cast<std::size_t>(entry) < _answers.size() ? _answers[static_cast<std::size_t>(entry)] : 0;
    }
    int PairUses(int entry, int clue) const;
    // True when the entry has reached its cap.
    bool Exhausted(int entry) const;
    void Add(int entry, int clue);

private:
    std::vector<int> _answers;             // per entry
    std::vector<std::vector<int>> _pairs;  // per entry, per clue
    std::vector<int> _lengths;             // per entry
};

}  // namespace PuzzleGen
