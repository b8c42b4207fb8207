#pragma once
// What one difficulty of one language asks of a puzzle: grid size, the
// longest answer, which frequency bands answers come from and how much each
// is preferred, which clue kinds it allows and in which order, and the shape
// limits every puzzle of it must meet.

#include <array>
#include <string>
#include <vector>

#include "model/Difficulty.h"

namespace PuzzleGen {

class DifficultyProfile {
public:
    Assets::Scripts::Difficulty Level = Assets::Scripts::Difficulty::Easy;
    int Width = 8;
    int Height = 10;
    int MaxLength = 8;
    // Preference cost per band 1..5 (index 0 unused); a negative cost leaves the band out.
    std::array<double, 6> BandCost{};
    // Clue marks allowed, in the order they are tried: d direct, i indirect.
    std::string ClueKinds = "di";

    // Shape limits every puzzle must meet.
    double MaxClueShare = 0.26;
    double MinCrossedShare = 0.80;
    double MinMeanLength = 4.2;
    double MaxTwoLetterShare = 0.10;
    double MaxThreeLetterShare = 1.0;
    // At least half the puzzles of a pool's difficulty are this dense.
    double DenseCrossedShare = 0.85;
    // The crossed shares patterns aim at, densest first: each one gets an
    // equal share of the attempts before the next, lower one is tried.
    std::vector<double> CrossedAims{0.85, 0.80};
    // Three-letter slots per puzzle: a language with few short words runs
    // out of fresh ones across a pool otherwise.
    int MaxThreeLetterRuns = 8;
    // Four-letter slots per puzzle, for the same reason.
    int MaxFourLetterRuns = 1 << 20;
    // Fill steps spent on one pattern before the next pattern is tried.
    long long FillBudget = 1000;
    // How much of a puzzle's share of the short words a puzzle of a later
    // difficulty keeps back from this one's.
    double LaterShortWordShare = 0.5;
    // Search steps spent on one pattern before it is given up.
    int PatternSteps = 6000;
    // Patterns tried for one puzzle before the seed is given up.
    int MaxPatterns = 400;

    static DifficultyProfile For(Assets::Scripts::Difficulty level, bool german);
};

}  // namespace PuzzleGen
