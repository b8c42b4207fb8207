#pragma once
// Fills the answer slots of a clue-cell pattern with words: the slot with the
// fewest candidates first, candidates that leave their crossing slots the most
// room first, forward checking of every crossing slot, and a node budget
// after which it gives up.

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
    };
    std::vector<Saved> _undo;
    std::vector<std::uint64_t> _undoWords;
    std::int64_t _nodes = 0;
    std::int64_t _budget = 0;
};

}  // namespace PuzzleGen
