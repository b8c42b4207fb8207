#pragma once
// The generator's own checks of a finished puzzle record, beyond what the
// game's loader requires: every maximal run of letter cells is exactly one
// answer, clue cells hold one or two clues, no answer repeats, clue texts fit
// a clue cell, and the shape figures (clue share, crossed letters, mean
// answer length, two- and three-letter answers).

#include <string>
#include <vector>

#include "model/CrosswordData.h"
#include "tools/puzzlegen/DifficultyProfile.h"

namespace PuzzleGen {

class PuzzleChecker {
public:
    struct Report {
        std::vector<std::string> Faults;
        int Cells = 0;
        int ClueCells = 0;
        int LetterCells = 0;
        int CrossedCells = 0;
        int Answers = 0;
        int AnswerLetters = 0;
        int TwoLetterAnswers = 0;
        int ThreeLetterAnswers = 0;
        int TwoClueCells = 0;

        double ClueShare() const { return Cells ? double(ClueCells) / Cells : 0; }
        double CrossedShare() const { return LetterCells ? double(CrossedCells) / LetterCells : 0; }
        double MeanLength() const { return Answers ? double(AnswerLetters) / Answers : 0; }
        double TwoLetterShare() const { return Answers ? double(TwoLetterAnswers) / Answers : 0; }
        double ThreeLetterShare() const { return Answers ? double(ThreeLetterAnswers) / Answers : 0; }
    };

    // Checks the record, including the loader's validation; with `limits`, also the shape limits.
    static Report Check(const Assets::Scripts::CrosswordModel::CrosswordData& record,
                        const DifficultyProfile* limits = nullptr);

    // Faults of one clue text ("+" line breaks, at most 3 lines of 11 characters,
    // "-" only right before a "+"); empty when it fits.
    static std::string CheckClueText(const std::string& text);
};

}  // namespace PuzzleGen
