/*
 * Fills the slots of a pattern with words by backtracking search. Each slot has a bitset of the
 * words still possible, a count of them, and a table of how many of those words have each letter
 * at each position. Choosing a word narrows the crossing slots, and Propagate carries that on
 * until nothing changes or a slot runs empty. Changes to the sets are saved on a shared undo stack
 * first, so a failed try is taken back by unwinding to its mark. On success _chosen holds the word
 * ids.
 */
#include "tools/puzzlegen/GridFiller.h"

#include <algorithm>
#include <bit>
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
            // A cell of a horizontal slot is crossed by a vertical one, and the other way round. A
            // negative run means that no slot crosses there, and such cells put no limit on the
            // word.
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

// Snapshots are taken back newest first. A slot may have been saved several times since the mark,
// and this order leaves it with its oldest state. Each snapshot lies at the end of its buffer, so
// shrinking to the offset removes exactly that one.
void GridFiller::Restore(std::size_t mark) {
    while (_undo.size() > mark) {
        const Saved& s = _undo.back();
        const auto run = static_cast<std::size_t>(s.Run);
        Bitset& d = _domain[run];
        std::memcpy(d.Data(), _undoWords.data() + s.Offset, d.WordCount() * sizeof(std::uint64_t));
        _count[run] = s.Count;
        _undoWords.resize(s.Offset);
        if (s.Support) {
            std::copy_n(_undoSupport.begin() + static_cast<std::ptrdiff_t>(s.SupportOffset), _support[run].size(), _support[run].begin());
            std::copy_n(_undoLetters.begin() + static_cast<std::ptrdiff_t>(s.LettersOffset), _letters[run].size(), _letters[run].begin());
            _undoSupport.resize(s.SupportOffset);
            _undoLetters.resize(s.LettersOffset);
        }
        _undo.pop_back();
    }
}

// Must run before the slot is changed. The buffer sizes are recorded before anything is appended
// and so become the offsets of this snapshot.
void GridFiller::Save(std::size_t run, bool support) {
    const Bitset& d = _domain[run];
    _undo.push_back({static_cast<int>(run), _count[run], _undoWords.size(), support, _undoSupport.size(), _undoLetters.size()});
    _undoWords.insert(_undoWords.end(), d.Data(), d.Data() + d.WordCount());
    if (support) {
        _undoSupport.insert(_undoSupport.end(), _support[run].begin(), _support[run].end());
        _undoLetters.insert(_undoLetters.end(), _letters[run].begin(), _letters[run].end());
    }
}

// Bit 0 stands for A and bit 25 for Z. A chosen slot answers from its word, because its letter
// table is not updated when the word is set.
std::uint32_t GridFiller::LettersAt(std::size_t run, int position) const {
    if (_chosen[run] >= 0)
        return 1u << (_index.Letters(_length[run], _chosen[run])[position] - 'A');
    return _letters[run][static_cast<std::size_t>(position)];
}

// Removes the words that have one of the given letters at this position. Each removed word also
// lowers the counts of its letters at all its other positions; a count that reaches zero clears
// the letter's bit there, and this is how a narrowing passes on to further slots.
void GridFiller::Drop(std::size_t run, int position, std::uint32_t letters) {
    Save(run, true);
    Bitset& d = _domain[run];
    const int len = _length[run];
    auto& support = _support[run];
    auto& mask = _letters[run];
    std::uint64_t* words = d.Data();
    std::size_t removed = 0;
    for (int l = 0; l < 26; ++l) {
        if (!(letters & (1u << l))) continue;
        const std::uint64_t* with = _index.WithLetter(len, position, static_cast<char>('A' + l)).Data();
        for (std::size_t i = 0; i < d.WordCount(); ++i) {
            std::uint64_t gone = words[i] & with[i];
            if (!gone) continue;
            words[i] &= ~gone;
            while (gone) {
                // Word ids are bit numbers: bit 5 of block 2 is word 133. The next statement
                // clears the lowest set bit, so the loop visits each removed word once.
                const int id = static_cast<int>(i * 64) + std::countr_zero(gone);
                gone &= gone - 1;
                ++removed;
                const char* word = _index.Letters(len, id);
                for (int p = 0; p < len; ++p) {
                    const int letter = word[p] - 'A';
                    if (--support[static_cast<std::size_t>(p * 26 + letter)] == 0) mask[static_cast<std::size_t>(p)] &= ~(1u << letter);
                }
            }
        }
    }
    _count[run] -= removed;
}

// For each queued slot, the open slots crossing it lose the letters it can no longer offer in the
// shared cell. A slot that lost words is queued in turn. As words are only ever removed, this must
// come to an end.
bool GridFiller::Propagate() {
    while (!_queue.empty()) {
        const auto r = static_cast<std::size_t>(_queue.back());
        _queue.pop_back();
        _queued[r] = 0;
        for (std::size_t p = 0; p < _cross[r].size(); ++p) {
            const Crossing& c = _cross[r][p];
            // A chosen crossing slot needs no check: when it was chosen, its letters were already
            // imposed on the slots crossing it that were open.
            if (c.Run < 0 || _chosen[static_cast<std::size_t>(c.Run)] >= 0) continue;
            const auto cr = static_cast<std::size_t>(c.Run);
            const std::uint32_t drop = LettersAt(cr, c.Position) & ~LettersAt(r, static_cast<int>(p));
            if (drop == 0) continue;
            Drop(cr, c.Position, drop);
            // Slots may still be queued here with their flags set; Solve clears them before the
            // next try.
            if (_count[cr] == 0) return false;
            if (!_queued[cr]) {
                _queued[cr] = 1;
                _queue.push_back(c.Run);
            }
        }
    }
    return true;
}

// False means that a slot has no word, that the search found no solution, or that the budget ran
// out; the result does not tell them apart.
bool GridFiller::Fill(std::int64_t nodeBudget) {
    const std::size_t n = _length.size();
    _budget = nodeBudget;
    _nodes = 0;
    _domain.clear();
    _count.assign(n, 0);
    _chosen.assign(n, -1);
    _queue.clear();
    _queued.assign(n, 0);
    _support.assign(n, {});
    _letters.assign(n, {});
    for (std::size_t r = 0; r < n; ++r) {
        if (_length[r] > _index.MaxLength()) return false;
        _domain.push_back(_index.All(_length[r]));
        _count[r] = _domain[r].Count();
        if (_count[r] == 0) return false;
        const int len = _length[r];
        _support[r].assign(static_cast<std::size_t>(len * 26), 0);
        _letters[r].assign(static_cast<std::size_t>(len), 0u);
        for (int p = 0; p < len; ++p)
            for (int l = 0; l < 26; ++l) {
                // At the start the counts come from the whole word list of the length, matching
                // the full set the slot begins with.
                const auto k = static_cast<int>(_index.WithLetter(len, p, static_cast<char>('A' + l)).Count());
                _support[r][static_cast<std::size_t>(p * 26 + l)] = k;
                if (k > 0) _letters[r][static_cast<std::size_t>(p)] |= 1u << l;
            }
    }
    // All slots go through once before any word is set, since crossings alone may already rule
    // letters out.
    for (std::size_t r = 0; r < n; ++r) {
        _queue.push_back(static_cast<int>(r));
        _queued[r] = 1;
    }
    if (!Propagate()) return false;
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
    Bitset& used = _used[static_cast<std::size_t>(len)];
    // The candidates are walked in a copy: trying one narrows the slot's own set.
    const Bitset dom = _domain[best];

    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // (room, id)
    // Words are taken in id order in batches of 24. A later batch is ranked only once the earlier
    // one has failed, so the ranking changes the order of tries without leaving a usable word out.
    std::size_t next = dom.Next(0);
    while (next < dom.Size()) {
        ranked.clear();
        while (next < dom.Size() && ranked.size() < kLookahead) {
            std::size_t id = next;
            next = dom.Next(next + 1);
            // Used words stay in the sets and are passed over only here, so a slot's count may
            // include some of them.
            if (used.Test(id)) continue;
            const std::string& word = _index.Word(len, static_cast<int>(id));
            std::size_t room = kRoomCap;
            for (std::size_t p = 0; p < _cross[best].size() && room > 0; ++p) {
                const Crossing& c = _cross[best][p];
                if (c.Run < 0 || _chosen[static_cast<std::size_t>(c.Run)] >= 0) continue;
                const int clen = _length[static_cast<std::size_t>(c.Run)];
                // Room is the smallest number of words that any open crossing slot would keep:
                // with 12, 3 and 90 it is 3. It starts at 64, so roomier candidates tie. At 0 some
                // crossing would be left empty, and the word is dropped without costing a step.
                room = std::min(room, _domain[static_cast<std::size_t>(c.Run)].CountAnd(
                                          _index.WithLetter(clen, c.Position, word[p]), room));
            }
            if (room > 0) ranked.emplace_back(room, id);
        }
        // Most room first; the stable sort keeps ties in id order, which makes the search
        // repeatable.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [room, id] : ranked) {
            // Each word tried costs one step across the whole search, not per slot. Nothing has
            // been saved for this try yet, so there is nothing to undo.
            if (++_nodes > _budget) return false;
            const std::size_t mark = _undo.size();
            // The letter table needs no copy, as it stays untouched while the slot is chosen.
            Save(best, false);
            _domain[best].KeepOnly(id);
            _count[best] = 1;
            _chosen[best] = static_cast<int>(id);
            used.Set(id);
            _queue.assign(1, static_cast<int>(best));
            _queued[best] = 1;
            const bool ok = Propagate();
            // After a failed Propagate the flags of waiting slots would stay set, and those slots
            // would never be queued again.
            for (int q : _queue) _queued[static_cast<std::size_t>(q)] = 0;
            _queue.clear();
            if (ok && Solve(assigned + 1)) return true;
            used.Reset(id);
            _chosen[best] = -1;
            // Brings back the sets and counts of this slot and of the slots narrowed by the try.
            // The used bit and the choice are not in the snapshots, so they are reset by hand
            // above.
            Restore(mark);
            // With the budget gone, each level stops here instead of ranking another batch.
            if (_nodes > _budget) return false;
        }
    }
    return false;
}

}  // namespace PuzzleGen
