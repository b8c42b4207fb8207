/*
 * Searches for a clue-cell pattern that meets a difficulty profile by simulated annealing.
 * Generate lays out a starting pattern, then changes one or two cells per step, has GridPattern
 * analyze the result and lets Cost turn the figures into a penalty. It stops at penalty zero or
 * when the steps run out.
 */
#include "tools/puzzlegen/PatternGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace PuzzleGen {

PatternGenerator::PatternGenerator(const DifficultyProfile& profile)
    : _profile(profile), _crossed(profile.MinCrossedShare) {}

// No term can be negative, so a total of zero means every limit is met at once; the weights only
// steer the search towards it.
double PatternGenerator::Cost(const GridPattern::Figures& f) const {
    const double cells = f.ClueCells + f.LetterCells;
    double cost = 0;
    cost += 8.0 * f.DeadCells + 8.0 * f.UnassignedRuns + 6.0 * f.EmptyClueCells;
    cost += 3.0 * f.OverlongLetters;
    cost += 4.0 * std::max(0.0, f.ClueCells - std::floor(_profile.MaxClueShare * cells));
    cost += 4.0 * std::max(0.0, f.TwoLetterRuns - std::min<double>(_maxTwo, std::floor(_profile.MaxTwoLetterShare * f.Runs)));
    // The small addition keeps rounding from lowering the cap: 0.29 * 100 comes out just under 29
    // and would floor to 28.
    const int threeCap = std::min({_maxThree, _profile.MaxThreeLetterRuns,
                                   static_cast<int>(std::floor(_profile.MaxThreeLetterShare * f.Runs + 1e-9))});
    cost += 2.0 * std::max(0, f.ThreeLetterRuns - threeCap);
    cost += 1.0 * std::max(0, f.FourLetterRuns - std::min(_maxFour, _profile.MaxFourLetterRuns));
    // The stricter of the two shares applies.
    const double crossed = std::max(_crossed, _profile.MinCrossedShare);
    cost += 1.0 * std::max(0.0, std::ceil(crossed * f.LetterCells - 1e-9) - f.CrossedCells);
    // The mean is tested as a sum: a mean of 4.5 over 20 runs needs 90 letters, so 86 letters cost
    // 2.
    cost += 0.5 * std::max(0.0, std::ceil(_profile.MinMeanLength * f.Runs - 1e-9) - f.RunLetters);
    return cost;
}

// Width and height must be at least 2, or there is no interior cell to draw from. An empty result
// means no fitting pattern was found within maxSteps.
std::optional<GridPattern> PatternGenerator::Generate(std::mt19937_64& rng, int maxSteps) const {
    const int w = _profile.Width, h = _profile.Height;
    GridPattern pattern(w, h);
    for (int x = 0; x < w; x += 2) pattern.SetClue(pattern.Index(x, 0), true);
    for (int y = 0; y < h; y += 2) pattern.SetClue(pattern.Index(0, y), true);

    std::vector<int> interior;
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x) interior.push_back(pattern.Index(x, y));
    std::uniform_int_distribution<std::size_t> pickCell(0, interior.size() - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // Start from a sparse random scatter: roughly one interior clue cell per
    // eight interior cells, none touching another.
    const int start = static_cast<int>(interior.size()) / 8;
    // The limit on tries ends the loop even when few free spots remain.
    for (int placed = 0, tries = 0; placed < start && tries < 200; ++tries) {
        int c = interior[pickCell(rng)];
        int x = c % w, y = c / w;
        bool nearby = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                // Border clue cells are ignored here. The cell itself is included, so one already
                // set is refused.
                if (nx >= 1 && ny >= 1 && nx < w && ny < h && pattern.IsClue(pattern.Index(nx, ny))) nearby = true;
            }
        if (nearby) continue;
        pattern.SetClue(c, true);
        ++placed;
    }

    // The search may move every cell but the top-left corner: the border's
    // letter cells between two clue cells are crossed by nothing, so dense
    // patterns need border runs longer than one letter too.
    std::vector<int> movable;
    for (int c = 1; c < w * h; ++c) movable.push_back(c);
    std::uniform_int_distribution<std::size_t> pickMovable(0, movable.size() - 1);

    double cost = Cost(pattern.Analyze(_profile.MaxLength));
    double temperature = 2.0;
    for (int step = 0; step < maxSteps && cost > 0; ++step) {
        // One move: toggle a cell, or move a clue cell to a letter cell.
        int a = movable[pickMovable(rng)];
        int b = -1;
        if (pattern.IsClue(a) && unit(rng) < 0.6) {
            // If all eight draws hit clue cells, b stays -1 and the move just removes the clue at
            // a.
            for (int t = 0; t < 8; ++t) {
                int c = movable[pickMovable(rng)];
                if (!pattern.IsClue(c)) { b = c; break; }
            }
        }
        pattern.SetClue(a, !pattern.IsClue(a));
        if (b >= 0) pattern.SetClue(b, true);
        double next = Cost(pattern.Analyze(_profile.MaxLength));
        // Worse patterns are sometimes accepted to escape local minima: a rise of 1 passes with
        // about 61% chance at temperature 2 and almost never at 0.05.
        if (next <= cost || unit(rng) < std::exp((cost - next) / temperature)) {
            cost = next;
        } else {
            // a was a clue cell and b a letter cell whenever b is set, so they differ and this
            // restores both. The runs stay out of date until the next step analyzes again.
            pattern.SetClue(a, !pattern.IsClue(a));
            if (b >= 0) pattern.SetClue(b, false);
        }
        // Cooling reaches the floor after about 3,700 steps; the floor also keeps the division
        // above away from zero.
        temperature = std::max(0.05, temperature * 0.999);
    }
    if (cost > 0) return std::nullopt;
    pattern.Analyze(_profile.MaxLength);
    return pattern;
}

}  // namespace PuzzleGen
