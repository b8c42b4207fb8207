#include "tools/puzzlegen/DifficultyProfile.h"

namespace PuzzleGen {

DifficultyProfile DifficultyProfile::For(Assets::Scripts::Difficulty level, bool german) {
    using Assets::Scripts::Difficulty;
    DifficultyProfile p;
    p.Level = level;
    switch (level) {
    case Difficulty::Easy:
        // Nine columns, not eight: the border's letters between its clue cells
        // are crossed by one answer only, and in an eight-column grid they
        // alone leave too little room for a dense grid of easy words.
        p.Width = 9; p.Height = 10; p.MaxLength = 8;
        p.BandCost = {0, 0.0, 0.8, 2.0, -1, -1};
        p.ClueKinds = "d";
        p.MaxThreeLetterShare = 0.15;
        // Easy needs the short words most and comes first: it keeps nothing
        // back; the later difficulties lean on rarer answers and indirect clues.
        p.LaterShortWordShare = 0.0;
        break;
    case Difficulty::Normal:
        // Slots of nine or ten letters crossed in every letter are what dense
        // grids cannot fill from the read answers: the longest slot is eight.
        p.Width = 9; p.Height = 12; p.MaxLength = 8;
        p.BandCost = {0, 0.4, 0.0, 0.6, 1.8, -1};
        p.ClueKinds = "di";
        break;
    case Difficulty::Difficult:
        p.Width = 10; p.Height = 14; p.MaxLength = 8;
        p.BandCost = {0, 2.0, 1.0, 0.0, 0.2, 1.2};
        p.ClueKinds = "id";
        break;
    }
    if (german) p.MaxThreeLetterRuns = 6;
    // German has few short easy words: a tenth column lets dense Easy grids
    // lean on the longer ones (nine columns filled dense in almost no trial).
    if (german && level == Difficulty::Easy) p.Width = 10;
    if (german && level == Difficulty::Normal) p.BandCost[5] = 3.0;
    return p;
}

}  // namespace PuzzleGen
