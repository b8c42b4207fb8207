#pragma once
// Picks one clue for each answer of a filled grid: the kinds the difficulty
// prefers first, clue texts not yet used in the puzzle, and for a clue cell
// with two clues a pair whose line counts the cell can show (four lines at most).

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"

namespace PuzzleGen {

class ClueChooser {
public:
    ClueChooser(const Lexicon& lexicon, const DifficultyProfile& profile);

    // entries[i] is the lexicon entry of answer i, clueCell[i] its clue cell.
    // Returns the chosen clue of each answer, or nothing when a two-clue cell
    // cannot be given clues that fit.
    std::optional<std::vector<const Lexicon::Clue*>> Choose(const std::vector<int>& entries,
                                                            const std::vector<int>& clueCell,
                                                            std::mt19937_64& rng) const;

private:
    std::vector<const Lexicon::Clue*> Ranked(const Lexicon::Entry& entry, std::mt19937_64& rng) const;

    const Lexicon& _lexicon;
    const DifficultyProfile& _profile;
};

}  // namespace PuzzleGen
