#pragma once
// Builds one arrow-word puzzle record for a difficulty from a seed: picks the
// candidate words (those the difficulty allows, by frequency band and how
// often the pool already used them, with a seeded shuffle), then tries
// clue-cell patterns (dense ones first) and fills them until one fills, and
// gives every answer a clue. The same seed and inputs give the same puzzle.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/CrosswordData.h"
#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PoolUsage.h"

namespace PuzzleGen {

class PuzzleGenerator {
public:
    struct Stats {
        int Patterns = 0;        // patterns tried
        int FailedPatterns = 0;  // pattern searches that ran out of steps
        std::int64_t Nodes = 0;  // fill steps in all
        int Filled = 0;          // patterns filled (some may then find no clues that fit)
    };

    PuzzleGenerator(const Lexicon& lexicon, const DifficultyProfile& profile);

    // `usage` holds the pool's earlier uses of answers and clues (none when empty).
    // Patterns aim only at the profile's crossed shares of at least `minCrossed`
    // (that share alone when none is). Nothing when no puzzle was found within
    // `maxPatterns` patterns (the profile's number when 0 or less).
    // `puzzlesAhead` (when above 0) is how many puzzles the pool still wants,
    // this one included: the two- to four-letter slots of a pattern are kept
    // to this puzzle's share of the uses the pool has left of such words.
    std::optional<Assets::Scripts::CrosswordModel::CrosswordData> Generate(std::uint64_t seed,
                                                                           const PoolUsage* usage = nullptr,
                                                                           Stats* stats = nullptr, int maxPatterns = 0,
                                                                           double minCrossed = 0,
                                                                           int puzzlesAhead = 0) const;

private:
    const Lexicon& _lexicon;
    DifficultyProfile _profile;
};

}  // namespace PuzzleGen
