/*
 * Turns the answers of a grid into clues in two stages: Ranked lists the usable clues of each
 * answer in order of preference, then Choose settles one clue cell after another by the lowest
 * penalty. Texts chosen for earlier cells weigh on later ones, and a settled cell is not
 * revisited. HasClue and UsesLeft apply the same kind and pair limits without choosing.
 */
#include "tools/puzzlegen/ClueChooser.h"

#include <algorithm>
#include <map>
#include <set>

namespace PuzzleGen {

namespace {

// Form for comparing texts: drops '+' and '-' and lowers A to Z only, so "Sea-Bird" and "seabird"
// match. Other bytes stay as they are.
std::string Key(const std::string& text) {
    std::string k;
    for (char c : text)
        if (c != '+' && c != '-') k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return k;
}

}  // namespace

// Keeps references, so the lexicon and the profile must outlive the chooser.
ClueChooser::ClueChooser(const Lexicon& lexicon, const DifficultyProfile& profile)
    : _lexicon(lexicon), _profile(profile) {}

// Without a usage record no pair counts as used up, so the kind alone decides.
bool ClueChooser::HasClue(int entry, const PoolUsage* usage) const {
    const auto& clues = _lexicon.Entries()[static_cast<std::size_t>(entry)].Clues;
    for (std::size_t k = 0; k < clues.size(); ++k) {
        if (_profile.ClueKinds.find(clues[k].Kind) == std::string::npos) continue;
        if (!usage || usage->PairUses(entry, static_cast<int>(k)) < PoolUsage::MaxPairUses) return true;
    }
    return false;
}

// Sums the uses left over the allowed clues, then caps them by what the answer's length still
// permits. If the clues leave 4 and the answer has 1 of 3 uses behind it, the result is 2; it
// never falls below 0.
int ClueChooser::UsesLeft(int entry, const PoolUsage* usage) const {
    const auto& clues = _lexicon.Entries()[static_cast<std::size_t>(entry)].Clues;
    int left = 0;
    for (std::size_t k = 0; k < clues.size(); ++k)
        if (_profile.ClueKinds.find(clues[k].Kind) != std::string::npos)
            left += PoolUsage::MaxPairUses - (usage ? usage->PairUses(entry, static_cast<int>(k)) : 0);
    const int used = usage ? usage->AnswerUses(entry) : 0;
    return std::max(0, std::min(left, PoolUsage::MaxAnswerUses(static_cast<int>(_lexicon.Entries()[static_cast<std::size_t>(entry)].Answer.size())) - used));
}

// The order of ClueKinds is the order of preference, and a clue's index in the result is its rank
// in Choose. The pointers lead into the lexicon's own entries.
std::vector<const Lexicon::Clue*> ClueChooser::Ranked(int entryIndex, std::mt19937_64& rng, const PoolUsage* usage) const {
    const auto& entry = _lexicon.Entries()[static_cast<std::size_t>(entryIndex)];
    std::vector<const Lexicon::Clue*> out;
    for (char kind : _profile.ClueKinds) {
        std::vector<const Lexicon::Clue*> ofKind;
        for (std::size_t k = 0; k < entry.Clues.size(); ++k) {
            const auto& c = entry.Clues[k];
            if (c.Kind != kind) continue;
            if (usage && usage->PairUses(entryIndex, static_cast<int>(k)) >= PoolUsage::MaxPairUses) continue;
            ofKind.push_back(&c);
        }
        // A little variety: sometimes the second clue of a kind leads.
        if (ofKind.size() >= 2 && std::uniform_int_distribution<int>(0, 3)(rng) == 0) std::swap(ofKind[0], ofKind[1]);
        out.insert(out.end(), ofKind.begin(), ofKind.end());
    }
    return out;
}

std::optional<std::vector<const Lexicon::Clue*>> ClueChooser::Choose(const std::vector<int>& entries,
                                                                     const std::vector<int>& clueCell,
                                                                     std::mt19937_64& rng,
                                                                     const PoolUsage* usage) const {
    const std::size_t n = entries.size();
    std::vector<std::vector<const Lexicon::Clue*>> ranked(n);
    for (std::size_t i = 0; i < n; ++i) {
        ranked[i] = Ranked(entries[i], rng, usage);
        if (ranked[i].empty()) return std::nullopt;
    }

    std::map<int, std::vector<std::size_t>> byCell;
    for (std::size_t i = 0; i < n; ++i) byCell[clueCell[i]].push_back(i);

    std::vector<const Lexicon::Clue*> chosen(n, nullptr);
    std::set<std::string> usedTexts;
    // A repeated text costs 100, so a fresh clue at rank 5 beats a used one at rank 0. It is a
    // cost and not a ban: a repeat is still taken when nothing cheaper exists.
    auto penalty = [&](const Lexicon::Clue* c, std::size_t rank) {
        return static_cast<int>(rank) + (usedTexts.count(Key(c->Text)) ? 100 : 0);
    };
    for (const auto& [cell, answers] : byCell) {
        if (answers.size() > 2) return std::nullopt;
        if (answers.size() == 1) {
            std::size_t a = answers[0];
            int bestScore = 1 << 30;
            for (std::size_t r = 0; r < ranked[a].size(); ++r) {
                int s = penalty(ranked[a][r], r);
                // The strict comparison keeps the better ranked clue on a tie.
                if (s < bestScore) { bestScore = s; chosen[a] = ranked[a][r]; }
            }
        } else {
            std::size_t a = answers[0], b = answers[1];
            int bestScore = 1 << 30;
            for (std::size_t i = 0; i < ranked[a].size(); ++i)
                for (std::size_t j = 0; j < ranked[b].size(); ++j) {
                    if (ranked[a][i]->Lines + ranked[b][j]->Lines > 4) continue;
                    // usedTexts holds only earlier cells, so the two texts within this cell are
                    // compared directly.
                    if (Key(ranked[a][i]->Text) == Key(ranked[b][j]->Text)) continue;
                    int s = penalty(ranked[a][i], i) + penalty(ranked[b][j], j);
                    if (s < bestScore) { bestScore = s; chosen[a] = ranked[a][i]; chosen[b] = ranked[b][j]; }
                }
            // The untouched start score means that no pair passed both tests, which fails the
            // whole choice.
            if (bestScore == (1 << 30)) return std::nullopt;
        }
        for (std::size_t a : answers) usedTexts.insert(Key(chosen[a]->Text));
    }
    return chosen;
}

}  // namespace PuzzleGen
