#pragma once
// What one difficulty of one language asks of a puzzle: grid size, the
// longest answer, which frequency bands answers come from and how much each
// is preferred, and the order in which clue kinds are picked.

#include <array>
#include <string>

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
    std::string ClueKinds = "SRHG";  // tried in this order

    // Shape limits every puzzle must meet.
    double MaxClueShare = 0.26;
    double MinCrossedShare = 0.75;
    double MinMeanLength = 4.2;
    double MaxTwoLetterShare = 0.10;
    // Three-letter slots per puzzle: a language with few short words runs
    // out of fresh ones across a pool otherwise.
    int MaxThreeLetterRuns = 8;

    static DifficultyProfile For(Assets::Scripts::Difficulty level, bool german);
};

}  // namespace PuzzleGen
