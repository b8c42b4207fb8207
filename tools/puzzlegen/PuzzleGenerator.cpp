/*
 * Runs a pipeline of word list, pattern, fill and clues, and returns the first puzzle that gets
 * through it. The word list, its costs and the short-slot caps are worked out once; the loop then
 * retries with a new pattern whenever the pattern search, the fill or the clue choice fails. One
 * random generator, started from the seed, serves the noise, the patterns and the clue choice in
 * turn, so adding, dropping or moving a draw changes the puzzles a seed gives.
 */
#include "tools/puzzlegen/PuzzleGenerator.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "tools/puzzlegen/ClueChooser.h"
#include "tools/puzzlegen/GridFiller.h"
#include "tools/puzzlegen/PatternGenerator.h"
#include "tools/puzzlegen/WordIndex.h"

namespace PuzzleGen {

using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::QuestionData;

PuzzleGenerator::PuzzleGenerator(const Lexicon& lexicon, const DifficultyProfile& profile)
    : _lexicon(lexicon), _profile(profile) {}

std::optional<CrosswordData> PuzzleGenerator::Generate(std::uint64_t seed, const PoolUsage* usage, Stats* stats,
                                                       int maxPatterns, double minCrossed, int puzzlesAhead) const {
    if (maxPatterns <= 0) maxPatterns = _profile.MaxPatterns;
    std::vector<double> aims;
    for (double aim : _profile.CrossedAims)
        if (aim >= minCrossed - 1e-9) aims.push_back(aim);
    if (aims.empty() && minCrossed > 0) aims.push_back(minCrossed);
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> noise(0.0, 1.0);
    std::vector<std::pair<int, double>> words;
    const auto& entries = _lexicon.Entries();
    ClueChooser clues(_lexicon, _profile);
    std::array<long long, 5> usesLeft{};  // by answer length 0..4
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // A negative band cost bars the entry. Otherwise costs add up: band cost 1, two earlier
        // uses and noise 0.5 give 1 + 2 + 1.5 = 4.5, and an entry one use short of its cap pays 3
        // more.
        double cost = _profile.BandCost[static_cast<std::size_t>(entry.Band)];
        const int id = static_cast<int>(i);
        int used = usage ? usage->AnswerUses(id) : 0;
        int cap = PoolUsage::MaxAnswerUses(static_cast<int>(entry.Answer.size()));
        // Drawn before the entry can be skipped, so each entry takes a draw and its noise depends
        // on the seed and its position, not on which earlier entries are used up.
        double r = noise(rng);
        if (cost < 0 || used >= cap || entry.Level > _profile.Level || !clues.HasClue(id, usage)) continue;
        if (entry.Answer.size() < usesLeft.size()) usesLeft[entry.Answer.size()] += clues.UsesLeft(id, usage);
        // The noise spreads the seeds of one batch over different words, so
        // that puzzles built side by side rarely use up the same answers.
        words.emplace_back(id, cost + 1.0 * used + (used + 1 >= cap ? 3.0 : 0.0) + 3.0 * r);
    }
    WordIndex index(_lexicon, std::move(words), _profile.MaxLength);
    PatternGenerator patterns(_profile);
    // Short words run out first across a pool: keep the short slots to what
    // the fresh short words can still fill in many puzzles.
    int maxTwo = index.Count(2) / 6, maxThree = std::max(2, index.Count(3) / 12), maxFour = 1 << 20;
    // The share can only tighten the two- and three-letter caps. With 40 two-letter uses left and
    // 20 puzzles ahead it is 2; the floors still leave room for one three-letter and two
    // four-letter slots when little is left, while two-letter slots may drop to 0.
    if (puzzlesAhead > 0) {
        // This puzzle's share of the short words' uses the pool has left.
        auto share = [&](int length) { return static_cast<int>(usesLeft[static_cast<std::size_t>(length)] / puzzlesAhead); };
        maxTwo = std::min(maxTwo, share(2));
        maxThree = std::min(maxThree, std::max(1, share(3)));
        maxFour = std::max(2, share(4));
    }
    patterns.LimitShortRuns(maxTwo, maxThree, maxFour);
    Stats local;

    // The aims split the attempts evenly: with 3 aims and 30 patterns, attempts 0 to 9 use the
    // first, 10 to 19 the second and the rest the third.
    for (int attempt = 0; attempt < maxPatterns; ++attempt) {
        // Dense patterns first, then step by step down to the limit.
        if (!aims.empty())
            patterns.AimCrossedShare(aims[std::min(aims.size() - 1, static_cast<std::size_t>(attempt) * aims.size() /
                                                                        static_cast<std::size_t>(maxPatterns))]);
        auto pattern = patterns.Generate(rng, _profile.PatternSteps);
        ++local.Patterns;
        if (!pattern) { ++local.FailedPatterns; continue; }
        GridFiller filler(*pattern, index);
        bool filled = filler.Fill(_profile.FillBudget);
        local.Nodes += filler.Nodes();
        if (!filled) continue;
        ++local.Filled;

        const auto& runs = pattern->Runs();
        std::vector<std::size_t> order(runs.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorting by clue cell, then arrow, puts runs that share a clue cell next to each other
        // and lists the questions row by row. From here on, position k in order, entryOf, cellOf
        // and chosen means the same run.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (runs[a].ClueCell != runs[b].ClueCell) return runs[a].ClueCell < runs[b].ClueCell;
            return static_cast<int>(runs[a].Arrow) < static_cast<int>(runs[b].Arrow);
        });
        std::vector<int> entryOf, cellOf;
        for (std::size_t r : order) {
            // The filler's choice is a number among the words of the run's length; EntryOf turns
            // it into a lexicon entry.
            entryOf.push_back(index.EntryOf(static_cast<int>(runs[r].Cells.size()), filler.Chosen()[r]));
            cellOf.push_back(runs[r].ClueCell);
        }
        auto chosen = clues.Choose(entryOf, cellOf, rng, usage);
        // A filled grid whose answers cannot all get clues is dropped, and the next pattern is
        // tried.
        if (!chosen) continue;

        CrosswordData data;
        data.Difficulty = _profile.Level;
        data.Width = _profile.Width;
        data.Height = _profile.Height;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const auto& run = runs[order[k]];
            QuestionData q;
            // Turns the 0-based cell index into 1-based coordinates: with width 10, cell 12 is X =
            // 3, Y = 2.
            q.X = run.ClueCell % _profile.Width + 1;
            q.Y = run.ClueCell / _profile.Width + 1;
            q.Question = (*chosen)[k]->Text;
            q.Answer = entries[static_cast<std::size_t>(entryOf[k])].Answer;
            q.Direction = run.Arrow;
            data.Questions.push_back(std::move(q));
        }
        if (stats) *stats = local;
        return data;
    }
    if (stats) *stats = local;
    return std::nullopt;
}

}  // namespace PuzzleGen
