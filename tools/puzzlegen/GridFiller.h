#pragma once
// Fills the answer slots of a clue-cell pattern with words: the slot with the
// fewest candidates first, candidates that leave their crossing slots the most
// room first, and after every choice the candidates of all open slots
// narrowed until each letter they need is still possible in the slot that
// crosses it there (so a dead end shows before it is walked into); a node
// budget after which it gives up.

#include <cstdint>
#include <vector>

#include "tools/puzzlegen/Bitset.h"
#include "tools/puzzlegen/GridPattern.h"
#include "tools/puzzlegen/WordIndex.h"

namespace PuzzleGen {

class GridFiller {
public:
    GridFiller(const GridPattern& pattern, const WordIndex& index);

    // True when every slot got a word (no word twice); false when the budget ran out or no fill exists.
    bool Fill(std::int64_t nodeBudget);

    // The word id (within its length) of each run of the pattern, after a successful fill.
    const std::vector<int>& Chosen() const { return _chosen; }
    std::int64_t Nodes() const { return _nodes; }

private:
    struct Crossing {
        int Run = -1;
        int Position = 0;
    };
    bool Solve(int assigned);
    void Restore(std::size_t mark);
    // Keeps a run's candidates (and, when `support`, its letter counts) for Restore.
    void Save(std::size_t run, bool support);
    // Letters (bit 0 = A) the candidates of a run still have at one position.
    std::uint32_t LettersAt(std::size_t run, int position) const;
    // Drops the candidates of an open run with one of `letters` at `position`.
    void Drop(std::size_t run, int position, std::uint32_t letters);
    // Narrows the slots crossing the queued ones until nothing changes; false
    // when a slot is left without candidates.
    bool Propagate();

    const GridPattern& _pattern;
    const WordIndex& _index;
    std::vector<int> _length;
    std::vector<std::vector<Crossing>> _cross;
    std::vector<Bitset> _domain;
    std::vector<std::size_t> _count;
    std::vector<int> _chosen;
    std::vector<Bitset> _used;  // per length
    struct Saved {
        int Run;
        std::size_t Count;
        std::size_t Offset;
        bool Support;
        std::size_t SupportOffset;
        std::size_t LettersOffset;
    };
    std::vector<int> _undoSupport;
    std::vector<std::uint32_t> _undoLetters;
    std::vector<Saved> _undo;
    // Per open run: how many candidates have each letter at each position
    // (position * 26 + letter), and the letters with a count above zero.
    std::vector<std::vector<int>> _support;
    std::vector<std::vector<std::uint32_t>> _letters;
    std::vector<int> _queue;
    std::vector<char> _queued;
    std::vector<std::uint64_t> _undoWords;
    std::int64_t _nodes = 0;
    std::int64_t _budget = 0;
};

}  // namespace PuzzleGen
