#include "tools/puzzlegen/GridFiller.h"

#include <algorithm>
#include <cstring>

namespace PuzzleGen {

namespace {
constexpr std::size_t kLookahead = 24;   // candidates ranked per step
constexpr std::size_t kRoomCap = 64;     // crossing room counted up to this
}  // namespace

GridFiller::GridFiller(const GridPattern& pattern, const WordIndex& index) : _pattern(pattern), _index(index) {
    const auto& runs = pattern.Runs();
    _length.resize(runs.size());
    _cross.resize(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        _length[r] = static_cast<int>(runs[r].Cells.size());
        for (int cell : runs[r].Cells) {
            Crossing c;
            c.Run = runs[r].Horizontal ? pattern.VerticalRunOf(cell) : pattern.HorizontalRunOf(cell);
            if (c.Run >= 0) {
                const auto& other = runs[static_cast<std::size_t>(c.Run)].Cells;
                c.Position = static_cast<int>(std::find(other.begin(), other.end(), cell) - other.begin());
            }
            _cross[r].push_back(c);
        }
    }
    _used.resize(static_cast<std::size_t>(index.MaxLength() + 1));
    for (int len = 0; len <= index.MaxLength(); ++len) _used[static_cast<std::size_t>(len)] = Bitset(static_cast<std::size_t>(index.Count(len)));
}

void GridFiller::Restore(std::size_t mark) {
    while (_undo.size() > mark) {
        const Saved& s = _undo.back();
        Bitset& d = _domain[static_cast<std::size_t>(s.Run)];
        std::memcpy(d.Data(), _undoWords.data() + s.Offset, d.WordCount() * sizeof(std::uint64_t));
        _count[static_cast<std::size_t>(s.Run)] = s.Count;
        _undoWords.resize(s.Offset);
        _undo.pop_back();
    }
}

bool GridFiller::Fill(std::int64_t nodeBudget) {
    const std::size_t n = _length.size();
    _budget = nodeBudget;
    _nodes = 0;
    _domain.clear();
    _count.assign(n, 0);
    _chosen.assign(n, -1);
    for (std::size_t r = 0; r < n; ++r) {
        if (_length[r] > _index.MaxLength()) return false;
        _domain.push_back(_index.All(_length[r]));
        _count[r] = _domain[r].Count();
        if (_count[r] == 0) return false;
    }
    return Solve(0);
}

bool GridFiller::Solve(int assigned) {
    const std::size_t n = _length.size();
    if (static_cast<std::size_t>(assigned) == n) return true;
    // Most constrained open slot; the longer one on a tie.
    std::size_t best = n;
    for (std::size_t r = 0; r < n; ++r) {
        if (_chosen[r] >= 0) continue;
        if (best == n || _count[r] < _count[best] || (_count[r] == _count[best] && _length[r] > _length[best])) best = r;
    }
    const int len = _length[best];
    Bitset& dom = _domain[best];
    Bitset& used = _used[static_cast<std::size_t>(len)];

    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // (room, id)
    std::size_t next = dom.Next(0);
    while (next < dom.Size()) {
        ranked.clear();
        while (next < dom.Size() && ranked.size() < kLookahead) {
            std::size_t id = next;
            next = dom.Next(next + 1);
            if (used.Test(id)) continue;
            const std::string& word = _index.Word(len, static_cast<int>(id));
            std::size_t room = kRoomCap;
            for (std::size_t p = 0; p < _cross[best].size() && room > 0; ++p) {
                const Crossing& c = _cross[best][p];
                if (c.Run < 0 || _chosen[static_cast<std::size_t>(c.Run)] >= 0) continue;
                const int clen = _length[static_cast<std::size_t>(c.Run)];
                room = std::min(room, _domain[static_cast<std::size_t>(c.Run)].CountAnd(
                                          _index.WithLetter(clen, c.Position, word[p]), room));
            }
            if (room > 0) ranked.emplace_back(room, id);
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [room, id] : ranked) {
            if (++_nodes > _budget) return false;
            const std::string& word = _index.Word(len, static_cast<int>(id));
            const std::size_t mark = _undo.size();
            bool ok = true;
            for (std::size_t p = 0; p < _cross[best].size(); ++p) {
                const Crossing& c = _cross[best][p];
                if (c.Run < 0 || _chosen[static_cast<std::size_t>(c.Run)] >= 0) continue;
                const auto cr = static_cast<std::size_t>(c.Run);
                Bitset& d = _domain[cr];
                _undo.push_back({c.Run, _count[cr], _undoWords.size()});
                _undoWords.insert(_undoWords.end(), d.Data(), d.Data() + d.WordCount());
                _count[cr] = d.AndWith(_index.WithLetter(_length[cr], c.Position, word[p]));
                if (_count[cr] == 0) { ok = false; break; }
            }
            if (ok) {
                _chosen[best] = static_cast<int>(id);
                used.Set(id);
                if (Solve(assigned + 1)) return true;
                used.Reset(id);
                _chosen[best] = -1;
            }
            Restore(mark);
            if (_nodes > _budget) return false;
        }
    }
    return false;
}

}  // namespace PuzzleGen
