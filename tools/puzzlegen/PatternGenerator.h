#pragma once
// Finds a clue-cell pattern for a grid: the alternating border of clue
// cells, then interior clue cells placed by a local search until every letter
// cell lies in an answer slot, every slot has a clue cell that can point at
// it, every clue cell has a slot, and the shape limits hold.

#include <optional>
#include <random>

#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/GridPattern.h"

namespace PuzzleGen {

class PatternGenerator {
public:
    explicit PatternGenerator(const DifficultyProfile& profile);

    // A pattern meeting every limit, or nothing when the search runs out of steps.
    std::optional<GridPattern> Generate(std::mt19937_64& rng, int maxSteps = 6000) const;

    // How far a pattern is from meeting the limits; 0 when it meets them all.
    double Cost(const GridPattern::Figures& f) const;

    // Caps on two-, three- and four-letter slots below the profile's, for
    // when few fresh short words are left.
    void LimitShortRuns(int maxTwo, int maxThree, int maxFour = 1 << 20) {
        _maxTwo = maxTwo;
        _maxThree = maxThree;
        _maxFour = maxFour;
    }

    // The share of letter cells crossed by two slots that patterns must reach
    // (at least the profile's limit).
    void AimCrossedShare(double share) { _crossed = share; }

private:
    const DifficultyProfile& _profile;
    int _maxTwo = 1 << 20;
    int _maxThree = 1 << 20;
    int _maxFour = 1 << 20;
    double _crossed = 0;
};

}  // namespace PuzzleGen
