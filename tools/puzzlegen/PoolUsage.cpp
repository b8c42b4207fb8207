/*
 * Keeps three tables indexed by lexicon entry number, sized once from the lexicon, so entry and
 * clue numbers must come from that same lexicon. Out-of-range numbers count as unused and are
 * ignored when added, which makes a default-constructed object act as an empty, uncapped pool.
 */
#include "tools/puzzlegen/PoolUsage.h"

namespace PuzzleGen {

PoolUsage::PoolUsage(const Lexicon& lexicon) {
    const auto& entries = lexicon.Entries();
    _answers.assign(entries.size(), 0);
    _pairs.resize(entries.size());
    _lengths.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        _pairs[i].assign(entries[i].Clues.size(), 0);
        _lengths[i] = static_cast<int>(entries[i].Answer.size());
    }
}

int PoolUsage::PairUses(int entry, int clue) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= _pairs.size()) return 0;
    const auto& clues = _pairs[static_cast<std::size_t>(entry)];
    return clue >= 0 && static_cast<std::size_t>(clue) < clues.size() ? clues[static_cast<std::size_t>(clue)] : 0;
}

// The cap depends on length: a four-letter answer is exhausted from its 12th use on, a five-letter
// one from its 8th.
bool PoolUsage::Exhausted(int entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= _answers.size()) return false;
    return _answers[static_cast<std::size_t>(entry)] >= MaxAnswerUses(_lengths[static_cast<std::size_t>(entry)]);
}

void PoolUsage::Add(int entry, int clue) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= _answers.size()) return;
    ++_answers[static_cast<std::size_t>(entry)];
    auto& clues = _pairs[static_cast<std::size_t>(entry)];
    if (clue >= 0 && static_cast<std::size_t>(clue) < clues.size()) ++clues[static_cast<std::size_t>(clue)];
}

}  // namespace PuzzleGen
