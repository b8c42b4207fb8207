#pragma once
// Builds one arrow-word puzzle record for a difficulty from a seed: picks the
// candidate words (frequency band, how often the pool already used them,
// a seeded shuffle), then tries clue-cell patterns and fills them until one
// fills, and gives every answer a clue. The same seed and inputs give the
// same puzzle.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/CrosswordData.h"
#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"

namespace PuzzleGen {

class PuzzleGenerator {
public:
    struct Stats {
        int Patterns = 0;        // patterns tried
        int FailedPatterns = 0;  // pattern searches that ran out of steps
        std::int64_t Nodes = 0;  // fill steps in all
    };

    static constexpr int MaxUses = 5;  // of one answer within one difficulty of a pool

    PuzzleGenerator(const Lexicon& lexicon, const DifficultyProfile& profile);

    // `uses[i]` counts earlier uses of lexicon entry i in this difficulty (may be empty).
    // Nothing when no puzzle was found within `maxPatterns` patterns.
    std::optional<Assets::Scripts::CrosswordModel::CrosswordData> Generate(
        std::uint64_t seed, const std::vector<int>& uses, Stats* stats = nullptr, int maxPatterns = 400) const;

private:
    const Lexicon& _lexicon;
    DifficultyProfile _profile;
};

}  // namespace PuzzleGen
