/*
 * Sorts a puzzle's candidate words by preference and groups them by length, so a word's id is its
 * rank within its length. Entries, flat letters and bit sets of a group all use that id and must
 * be filled in the same order.
 */
#include "tools/puzzlegen/WordIndex.h"

#include <algorithm>

namespace PuzzleGen {

WordIndex::WordIndex(const Lexicon& lexicon, std::vector<std::pair<int, double>> words, int maxLength)
    : _lexicon(&lexicon), _maxLength(maxLength), _byLength(static_cast<std::size_t>(maxLength + 1)) {
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [entry, key] : words) {
        std::size_t len = lexicon.Entries()[static_cast<std::size_t>(entry)].Answer.size();
        if (len <= static_cast<std::size_t>(maxLength)) _byLength[len].Entries.push_back(entry);
    }
    for (std::size_t len = 0; len < _byLength.size(); ++len) {
        Group& g = _byLength[len];
        g.All = Bitset(g.Entries.size());
        g.All.SetAll();
        // Answers must consist of A to Z, as the slot is position * 26 + letter: a 'C' at position
        // 2 lands in set 54.
        g.Letters.assign(len * 26, Bitset(g.Entries.size()));
        for (std::size_t id = 0; id < g.Entries.size(); ++id) {
            const std::string& w = lexicon.Entries()[static_cast<std::size_t>(g.Entries[id])].Answer;
            g.Flat += w;
            for (std::size_t p = 0; p < len; ++p) g.Letters[p * 26 + static_cast<std::size_t>(w[p] - 'A')].Set(id);
        }
    }
}

int WordIndex::Count(int length) const {
    if (length < 0 || length > _maxLength) return 0;
    return static_cast<int>(_byLength[static_cast<std::size_t>(length)].Entries.size());
}

int WordIndex::IdOf(const std::string& answer) const {
    int len = static_cast<int>(answer.size());
    // A linear scan. Count gives 0 for a length beyond the maximum, so such an answer yields -1
    // without touching the groups.
    for (int id = 0; id < Count(len); ++id)
        if (Word(len, id) == answer) return id;
    return -1;
}

}  // namespace PuzzleGen
