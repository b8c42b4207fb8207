/*
 * Derives the answer slots of a grid from its clue flags and matches each slot to a clue cell
 * beside its first letter. Analyze drives it all: FindRuns rebuilds the runs and the per-cell
 * lookups, the counting loops read them, and Assign does the matching through Place and Fill.
 * Those two search recursively over the shared lists _options, _runsOfCell and _assigned, with a
 * visited array that must be cleared before each outermost call. SetClue changes only the flags,
 * so runs, lookups and clue cells are out of date until Analyze runs again.
 */
#include "tools/puzzlegen/GridPattern.h"

#include <algorithm>

namespace PuzzleGen {

// Every cell starts as a letter cell. The run lookups stay empty until the first Analyze, so
// asking for a cell's run before then reads out of range.
GridPattern::GridPattern(int width, int height)
    : _width(width), _height(height), _clue(static_cast<std::size_t>(width * height), 0) {}

// Horizontal runs are numbered first, row by row, then vertical ones, column by column; a run's
// number is its index in _runs.
void GridPattern::FindRuns() {
    const auto n = static_cast<std::size_t>(_width * _height);
    _runs.clear();
    _hRun.assign(n, -1);
    _vRun.assign(n, -1);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width;) {
            if (IsClue(Index(x, y))) { ++x; continue; }
            int end = x;
            while (end < _width && !IsClue(Index(end, y))) ++end;
            // A single letter between clue cells or edges is no answer, so it keeps -1 in this
            // direction. A cell left at -1 in both directions is later counted as dead.
            if (end - x >= 2) {
                Run run;
                run.Horizontal = true;
                for (int i = x; i < end; ++i) {
                    run.Cells.push_back(Index(i, y));
                    // The run is pushed only after its cells are walked, so the current size is
                    // already its number.
                    _hRun[static_cast<std::size_t>(Index(i, y))] = static_cast<int>(_runs.size());
                }
                _runs.push_back(std::move(run));
            }
            x = end;
        }
    }
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height;) {
            if (IsClue(Index(x, y))) { ++y; continue; }
            int end = y;
            while (end < _height && !IsClue(Index(x, end))) ++end;
            if (end - y >= 2) {
                Run run;
                run.Horizontal = false;
                for (int i = y; i < end; ++i) {
                    run.Cells.push_back(Index(x, i));
                    _vRun[static_cast<std::size_t>(Index(x, i))] = static_cast<int>(_runs.size());
                }
                _runs.push_back(std::move(run));
            }
            y = end;
        }
    }
}

GridPattern::Figures GridPattern::Analyze(int maxLength) {
    FindRuns();
    Figures f;
    f.Runs = static_cast<int>(_runs.size());
    for (int c = 0; c < _width * _height; ++c) {
        if (IsClue(c)) { ++f.ClueCells; continue; }
        ++f.LetterCells;
        bool h = _hRun[static_cast<std::size_t>(c)] >= 0, v = _vRun[static_cast<std::size_t>(c)] >= 0;
        if (!h && !v) ++f.DeadCells;
        if (h && v) ++f.CrossedCells;
    }
    for (const auto& r : _runs) {
        int len = static_cast<int>(r.Cells.size());
        f.RunLetters += len;
        if (len == 2) ++f.TwoLetterRuns;
        if (len == 3) ++f.ThreeLetterRuns;
        if (len == 4) ++f.FourLetterRuns;
        // With maxLength 8, a run of 10 letters adds 2.
        if (len > maxLength) f.OverlongLetters += len - maxLength;
    }
    Assign(f);
    return f;
}

// Finds a clue cell for a run by an augmenting path, each cell holding at most two runs. It takes
// the first option with room, otherwise evicts a run that can move elsewhere. On failure every
// eviction has been undone, so the assignment is as it was before the call.
bool GridPattern::Place(int run, std::vector<char>& seenCells) {
    for (const auto& opt : _options[static_cast<std::size_t>(run)]) {
        auto& list = _assigned[static_cast<std::size_t>(opt.Cell)];
        // A cell on the current chain has just given up a run for this one: never refill it.
        if (list.size() < 2 && !seenCells[static_cast<std::size_t>(opt.Cell)]) {
            list.push_back(run);
            _runs[static_cast<std::size_t>(run)].ClueCell = opt.Cell;
            _runs[static_cast<std::size_t>(run)].Arrow = opt.Arrow;
            return true;
        }
    }
    for (const auto& opt : _options[static_cast<std::size_t>(run)]) {
        if (seenCells[static_cast<std::size_t>(opt.Cell)]) continue;
        // Marking the cell before evicting opens it once per search at most, which ends the
        // recursion.
        seenCells[static_cast<std::size_t>(opt.Cell)] = 1;
        auto& list = _assigned[static_cast<std::size_t>(opt.Cell)];
        for (std::size_t k = 0; k < list.size(); ++k) {
            int other = list[k];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
            // If a full cell holds runs 4 and 7 and run 9 needs it, run 4 is taken out and tried
            // elsewhere; if that fails it goes back to its old position and run 7 is tried.
            if (Place(other, seenCells)) {
                list.push_back(run);
                _runs[static_cast<std::size_t>(run)].ClueCell = opt.Cell;
                _runs[static_cast<std::size_t>(run)].Arrow = opt.Arrow;
                return true;
            }
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(k), other);
        }
    }
    return false;
}

// Gives an empty clue cell a run taken from a cell that can spare one,
// moving runs along a chain of cells where needed.
bool GridPattern::Fill(int cell, std::vector<char>& seenCells) {
    seenCells[static_cast<std::size_t>(cell)] = 1;
    for (int run : _runsOfCell[static_cast<std::size_t>(cell)]) {
        int from = _runs[static_cast<std::size_t>(run)].ClueCell;
        if (from < 0 || from == cell || seenCells[static_cast<std::size_t>(from)]) continue;
        auto& fromList = _assigned[static_cast<std::size_t>(from)];
        auto oldArrow = _runs[static_cast<std::size_t>(run)].Arrow;
        // Must be read before the erase below: a cell with two runs can lose one and still keep a
        // clue.
        bool spare = fromList.size() == 2;
        fromList.erase(std::find(fromList.begin(), fromList.end(), run));
        _assigned[static_cast<std::size_t>(cell)].push_back(run);
        _runs[static_cast<std::size_t>(run)].ClueCell = cell;
        // The arrow depends on which side of the first letter the clue cell lies, so it changes
        // with the cell.
        for (const auto& opt : _options[static_cast<std::size_t>(run)])
            if (opt.Cell == cell) { _runs[static_cast<std::size_t>(run)].Arrow = opt.Arrow; break; }
        // A source that held just this run is now empty and must be refilled in turn. If that
        // fails, the run is still last in this cell's list, because visited cells are not drawn
        // from, so pop_back removes the right one.
        if (spare || Fill(from, seenCells)) return true;
        _assigned[static_cast<std::size_t>(cell)].pop_back();
        fromList.push_back(run);
        _runs[static_cast<std::size_t>(run)].ClueCell = from;
        _runs[static_cast<std::size_t>(run)].Arrow = oldArrow;
    }
    return false;
}

void GridPattern::Assign(Figures& figures) {
    const auto n = static_cast<std::size_t>(_width * _height);
    _options.assign(_runs.size(), {});
    _runsOfCell.assign(n, {});
    _assigned.assign(n, {});
    // The bounds test comes before Index because a column of -1 would wrap: at width 7, (-1, 2)
    // gives 13, the last cell of row 1.
    auto clueAt = [&](int x, int y) { return x >= 0 && y >= 0 && x < _width && y < _height && IsClue(Index(x, y)); };
    for (std::size_t r = 0; r < _runs.size(); ++r) {
        int first = _runs[r].Cells.front();
        int x = first % _width, y = first / _width;
        auto& opts = _options[r];
        // Place tries options in this order, so the clue cell straight before the first letter is
        // preferred to the ones beside it.
        if (_runs[r].Horizontal) {
            if (clueAt(x - 1, y)) opts.push_back({Index(x - 1, y), Direction::Right});
            if (clueAt(x, y - 1)) opts.push_back({Index(x, y - 1), Direction::DownRight});
            if (clueAt(x, y + 1)) opts.push_back({Index(x, y + 1), Direction::UpRight});
        } else {
            if (clueAt(x, y - 1)) opts.push_back({Index(x, y - 1), Direction::Down});
            if (clueAt(x - 1, y)) opts.push_back({Index(x - 1, y), Direction::RightDown});
            if (clueAt(x + 1, y)) opts.push_back({Index(x + 1, y), Direction::LeftDown});
        }
        for (const auto& o : opts) _runsOfCell[static_cast<std::size_t>(o.Cell)].push_back(static_cast<int>(r));
        _runs[r].ClueCell = -1;
    }
    std::vector<char> seen(n, 0);
    // Runs are placed before empty cells are filled. Fill only moves runs that already have a
    // cell, so it leaves the number of unassigned runs unchanged.
    for (std::size_t r = 0; r < _runs.size(); ++r) {
        std::fill(seen.begin(), seen.end(), 0);
        if (!Place(static_cast<int>(r), seen)) ++figures.UnassignedRuns;
    }
    for (std::size_t c = 0; c < n; ++c) {
        if (!IsClue(static_cast<int>(c)) || !_assigned[c].empty()) continue;
        std::fill(seen.begin(), seen.end(), 0);
        // A chain ends at a cell that keeps one run, so filling this cell never empties one filled
        // earlier.
        if (!Fill(static_cast<int>(c), seen)) ++figures.EmptyClueCells;
    }
}

}  // namespace PuzzleGen
