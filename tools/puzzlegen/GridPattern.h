#pragma once
// Which cells of a grid are clue cells, the answer slots (maximal runs of two
// or more letter cells) that follow from it, and which clue cell and arrow
// direction clues each slot.

#include <vector>

#include "model/QuestionDirection.h"

namespace PuzzleGen {

class GridPattern {
public:
    using Direction = Assets::Scripts::CrosswordModel::QuestionDirection;

    struct Run {
        bool Horizontal = true;
        std::vector<int> Cells;  // cell indices, first letter first
        int ClueCell = -1;       // cell index of the clue, -1 while unassigned
        Direction Arrow = Direction::Right;
    };

    struct Figures {
        int ClueCells = 0;
        int LetterCells = 0;
        int DeadCells = 0;       // letter cells in no run
        int CrossedCells = 0;    // letter cells in two runs
        int TwoLetterRuns = 0;
        int ThreeLetterRuns = 0;
        int FourLetterRuns = 0;
        int RunLetters = 0;      // sum of run lengths
        int OverlongLetters = 0; // letters beyond the longest allowed answer
        int UnassignedRuns = 0;  // runs no clue cell can take
        int EmptyClueCells = 0;  // clue cells left without a clue
        int Runs = 0;
    };

    GridPattern(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Index(int x, int y) const { return y * _width + x; }  // 0-based x, y
    bool IsClue(int cell) const { return _clue[static_cast<std::size_t>(cell)] != 0; }
    void SetClue(int cell, bool clue) { _clue[static_cast<std::size_t>(cell)] = clue ? 1 : 0; }

    // Finds the runs and gives each a clue cell (at most two clues per cell,
    // every clue cell at least one where possible); returns the figures.
    Figures Analyze(int maxLength);

    const std::vector<Run>& Runs() const { return _runs; }
    // Per cell: the horizontal and the vertical run through it, or -1.
    int HorizontalRunOf(int cell) const { return _hRun[static_cast<std::size_t>(cell)]; }
    int VerticalRunOf(int cell) const { return _vRun[static_cast<std::size_t>(cell)]; }

private:
    struct Option {
        int Cell;
        Direction Arrow;
    };
    void FindRuns();
    void Assign(Figures& figures);
    bool Place(int run, std::vector<char>& seenCells);
    bool Fill(int cell, std::vector<char>& seenCells);

    int _width;
    int _height;
    std::vector<char> _clue;
    std::vector<Run> _runs;
    std::vector<int> _hRun, _vRun;
    std::vector<std::vector<Option>> _options;      // per run
    std::vector<std::vector<int>> _runsOfCell;      // runs a clue cell could take
    std::vector<std::vector<int>> _assigned;        // per cell: runs given to it
};

}  // namespace PuzzleGen
