#pragma once
// The answers of one language with their frequency band, the lowest
// difficulty they may appear in and their clues, read from a committed
// lexicon file (see build_lexicon.py for the format).

#include <filesystem>
#include <string>
#include <vector>

#include "model/Difficulty.h"

namespace PuzzleGen {

class Lexicon {
public:
    struct Clue {
        char Kind = 'd';   // d direct (every difficulty), i indirect (Normal and Difficult)
        std::string Text;  // wrapped for a clue cell, "+" between lines
        int Lines = 1;
        bool Direct() const { return Kind == 'd'; }
    };
    struct Entry {
        std::string Answer;  // A-Z only
        int Band = 1;        // 1 most common .. 5 rare
        Assets::Scripts::Difficulty Level = Assets::Scripts::Difficulty::Easy;  // lowest difficulty
        bool Abbreviation = false;
        std::vector<Clue> Clues;
    };

    // Throws std::runtime_error when the file cannot be read or a line is malformed.
    static Lexicon Load(const std::filesystem::path& path);
    static Lexicon FromText(const std::string& text, const std::string& name);

    const std::vector<Entry>& Entries() const { return _entries; }
    // Index of the entry with this answer, or -1.
    int Find(const std::string& answer) const;
    // Index of the clue with this text among an entry's clues, or -1 (also for entry -1).
    int FindClue(int entry, const std::string& text) const;

private:
    std::vector<Entry> _entries;  // sorted by answer
};

}  // namespace PuzzleGen
