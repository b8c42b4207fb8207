#pragma once
// Picks one clue for each answer of a filled grid: only the kinds the
// difficulty allows (Easy direct clues only), the preferred kind first, clue
// texts not yet used in the puzzle, no answer and clue pair the pool has used
// up, and for a clue cell with two clues a pair whose line counts the cell
// can show (four lines at most).

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PoolUsage.h"

namespace PuzzleGen {

class ClueChooser {
public:
    ClueChooser(const Lexicon& lexicon, const DifficultyProfile& profile);

    // entries[i] is the lexicon entry of answer i, clueCell[i] its clue cell.
    // Returns the chosen clue of each answer, or nothing when an answer has no
    // clue left or a two-clue cell cannot be given clues that fit.
    std::optional<std::vector<const Lexicon::Clue*>> Choose(const std::vector<int>& entries,
                                                            const std::vector<int>& clueCell,
                                                            std::mt19937_64& rng,
                                                            const PoolUsage* usage = nullptr) const;

    // True when the entry has a clue this difficulty allows that the pool has not used up.
    bool HasClue(int entry, const PoolUsage* usage) const;
    // How many more times the pool may use the entry with a clue this difficulty allows.
    int UsesLeft(int entry, const PoolUsage* usage) const;

private:
    std::vector<const Lexicon::Clue*> Ranked(int entry, std::mt19937_64& rng, const PoolUsage* usage) const;

    const Lexicon& _lexicon;
    const DifficultyProfile& _profile;
};

}  // namespace PuzzleGen
