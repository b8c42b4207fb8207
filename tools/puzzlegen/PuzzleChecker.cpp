/*
 * Rebuilds the grid from a record's questions and tests it against the rules for clue texts, cells
 * and runs. One pass over the questions marks clue and letter cells and notes where each answer
 * starts; a pass over the cells then collects the figures, and a scan of rows and columns compares
 * the letter runs with the noted answers. Faults are gathered as text rather than thrown, so one
 * report can list several. The shape limits come last because they use the finished figures.
 */
#include "tools/puzzlegen/PuzzleChecker.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/CrosswordDataValidator.h"

namespace PuzzleGen {

using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::CrosswordDataValidator;
using Assets::Scripts::CrosswordModel::QuestionDirection;

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is two bytes, C3 A9, and
// counts as 1.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct Placement {
    int X, Y, Dx, Dy;
};

// Gives the cell of the first letter and the step to the next one, with y growing downwards. In
// the two-part directions the first part says where the answer starts and the second where it
// runs: UpRight at (4, 3) starts at (4, 2) and goes right.
Placement Place(int x, int y, QuestionDirection d) {
    switch (d) {
    case QuestionDirection::Right: return {x + 1, y, 1, 0};
    case QuestionDirection::UpRight: return {x, y - 1, 1, 0};
    case QuestionDirection::DownRight: return {x, y + 1, 1, 0};
    case QuestionDirection::Down: return {x, y + 1, 0, 1};
    case QuestionDirection::RightDown: return {x + 1, y, 0, 1};
    case QuestionDirection::LeftDown: return {x - 1, y, 0, 1};
    }
    return {x, y, 1, 0};
}

}  // namespace

std::string PuzzleChecker::CheckClueText(const std::string& text) {
    if (text.empty()) return "empty clue";
    if (text.front() == ' ' || text.back() == ' ' || text.front() == '+' || text.back() == '+')
        return "clue starts or ends with a space or a line break";
    if (text.find("  ") != std::string::npos) return "double space in clue";
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t plus = text.find('+', start);
        std::string line = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (plus != std::string::npos) {
            if (line.empty() || (line.back() != ' ' && line.back() != '-'))
                return "line break not after a space or a hyphen";
            // The space before a break is dropped so that it does not count towards the line's
            // length, while a hyphen stays and does count: "Stor-+stad" gives lines of 5 and 4.
            if (line.back() == ' ') line.pop_back();
        }
        // Testing the first hyphen is enough: if it is the line's last character there is no
        // other, and "a--b" fails at its first.
        if (line.find('-') != std::string::npos && line.find('-') != line.size() - 1) return "hyphen inside a line";
        // A hyphen that got past the test above ends its line, which is allowed only when a break
        // follows.
        if (plus == std::string::npos && line.find('-') != std::string::npos) return "hyphen at the end of the clue";
        lines.push_back(line);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    if (lines.size() > 3) return "more than 3 lines";
    for (const auto& l : lines)
        if (CodePoints(l) > 11) return "line longer than 11 characters: \"" + l + "\"";
    return {};
}

PuzzleChecker::Report PuzzleChecker::Check(const CrosswordData& record, const DifficultyProfile* limits) {
    Report rep;
    for (auto& f : CrosswordDataValidator::Validate(record)) rep.Faults.push_back("loader: " + f);
    // Stops here on loader faults, with all figures still 0, because the tables below are indexed
    // from the record's own coordinates without bounds checks.
    if (!rep.Faults.empty()) return rep;

    const int w = record.Width, h = record.Height;
    // Turns 1-based coordinates into a 0-based row-by-row index: with w = 10, (3, 2) becomes 12.
    auto at = [&](int x, int y) { return (y - 1) * w + (x - 1); };
    std::vector<int> clueCount(static_cast<std::size_t>(w * h), 0);
    std::vector<char> letter(static_cast<std::size_t>(w * h), 0);
    std::vector<int> inH(static_cast<std::size_t>(w * h), 0), inV(static_cast<std::size_t>(w * h), 0);
    std::set<std::string> answers;
    // (start cell, horizontal) -> length, for every answer
    std::map<std::pair<int, bool>, int> placed;
    std::map<int, std::vector<int>> linesOfCell;

    for (std::size_t i = 0; i < record.Questions.size(); ++i) {
        const auto& q = record.Questions[i];
        const std::string name = "Questions[" + std::to_string(i) + "] " + q.Answer;
        ++clueCount[static_cast<std::size_t>(at(q.X, q.Y))];
        if (!answers.insert(q.Answer).second) rep.Faults.push_back(name + ": answer repeats");
        if (auto f = CheckClueText(q.Question); !f.empty()) rep.Faults.push_back(name + ": " + f);
        linesOfCell[at(q.X, q.Y)].push_back(1 + static_cast<int>(std::count(q.Question.begin(), q.Question.end(), '+')));
        Placement p = Place(q.X, q.Y, q.Direction);
        bool horizontal = p.Dx == 1;
        // Length is taken in bytes, and each byte of an answer fills one cell.
        placed[{at(p.X, p.Y), horizontal}] = static_cast<int>(q.Answer.size());
        for (std::size_t k = 0; k < q.Answer.size(); ++k) {
            int c = at(p.X + p.Dx * static_cast<int>(k), p.Y + p.Dy * static_cast<int>(k));
            letter[static_cast<std::size_t>(c)] = 1;
            (horizontal ? inH : inV)[static_cast<std::size_t>(c)]++;
        }
        // A crossed letter counts once for each of its answers here but once in LetterCells:
        // answers of 3 and 5 that cross give 8 answer letters on 7 cells.
        rep.AnswerLetters += static_cast<int>(q.Answer.size());
        if (q.Answer.size() == 2) ++rep.TwoLetterAnswers;
        if (q.Answer.size() == 3) ++rep.ThreeLetterAnswers;
    }
    rep.Answers = static_cast<int>(record.Questions.size());
    rep.Cells = w * h;
    for (int c = 0; c < w * h; ++c) {
        const auto cs = static_cast<std::size_t>(c);
        if (clueCount[cs] > 0 && letter[cs]) rep.Faults.push_back("cell " + std::to_string(c) + " is both a clue and a letter");
        if (clueCount[cs] > 0) ++rep.ClueCells;
        if (clueCount[cs] == 2) ++rep.TwoClueCells;
        if (clueCount[cs] > 2) rep.Faults.push_back("clue cell " + std::to_string(c) + " holds more than two clues");
        if (letter[cs]) {
            ++rep.LetterCells;
            if (inH[cs] > 1 || inV[cs] > 1) rep.Faults.push_back("cell " + std::to_string(c) + " in two answers of one direction");
            if (inH[cs] && inV[cs]) ++rep.CrossedCells;
        }
    }
    // Two clues in one cell share four lines: 3 + 1 fits, 3 + 2 does not.
    for (const auto& [cell, lines] : linesOfCell)
        if (lines.size() == 2 && lines[0] + lines[1] > 4)
            rep.Faults.push_back("two-clue cell " + std::to_string(cell) + " has too many lines");

    // Every maximal run of two or more letter cells is exactly one answer, and no more answers than runs.
    int runs = 0;
    // Pass 0 walks the columns from top to bottom, pass 1 the rows from left to right.
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
        int outer = horizontal ? h : w, inner = horizontal ? w : h;
        for (int o = 1; o <= outer; ++o) {
            for (int i = 1; i <= inner;) {
                auto cell = [&](int k) { return horizontal ? at(k, o) : at(o, k); };
                if (!letter[static_cast<std::size_t>(cell(i))]) { ++i; continue; }
                int end = i;
                while (end <= inner && letter[static_cast<std::size_t>(cell(end))]) ++end;
                int len = end - i;
                // A single letter is no run: it belongs to an answer in the other direction only.
                if (len >= 2) {
                    ++runs;
                    auto it = placed.find({cell(i), horizontal == 1});
                    // Two answers of 3 and 4 letters placed end to end in a row form one run of 7,
                    // while the answer noted at its start has length 3, so this reports it.
                    if (it == placed.end() || it->second != len)
                        rep.Faults.push_back(std::string(horizontal ? "row " : "column ") + std::to_string(o) +
                                             ": run at " + std::to_string(i) + " of length " + std::to_string(len) +
                                             " is not one answer");
                }
                // Going on from the end of the run keeps its tail from being read as a shorter run
                // of its own.
                i = end;
            }
        }
    }
    // Catches what the scan cannot see: an answer lying inside a longer one in the same direction
    // starts no run, so there are more answers than runs although each run matched.
    if (runs != rep.Answers) rep.Faults.push_back("answers that are not maximal runs");

    if (limits) {
        // The 1e-9 margins keep rounding from failing a share that lies exactly on its limit.
        if (rep.ClueShare() > limits->MaxClueShare + 1e-9) rep.Faults.push_back("too many clue cells");
        if (rep.CrossedShare() < limits->MinCrossedShare - 1e-9) rep.Faults.push_back("too few crossed letter cells");
        if (rep.MeanLength() < limits->MinMeanLength - 1e-9) rep.Faults.push_back("mean answer too short");
        if (rep.TwoLetterShare() > limits->MaxTwoLetterShare + 1e-9) rep.Faults.push_back("too many two-letter answers");
        if (rep.ThreeLetterShare() > limits->MaxThreeLetterShare + 1e-9)
            rep.Faults.push_back("too many three-letter answers");
        if (w != limits->Width || h != limits->Height) rep.Faults.push_back("wrong grid size");
    }
    return rep;
}

}  // namespace PuzzleGen
