#pragma once
// The answers of one language with their frequency band and their clues,
// read from a committed lexicon file (see build_lexicon.py for the format).

#include <filesystem>
#include <string>
#include <vector>

namespace PuzzleGen {

class Lexicon {
public:
    struct Clue {
        char Kind = 'S';   // S synonym, R rare synonym, H hypernym, G gloss
        std::string Text;  // wrapped for a clue cell, "+" between lines
        int Lines = 1;
    };
    struct Entry {
        std::string Answer;  // A-Z only
        int Band = 1;        // 1 most common .. 5 rare
        std::vector<Clue> Clues;
    };

    // Throws std::runtime_error when the file cannot be read or a line is malformed.
    static Lexicon Load(const std::filesystem::path& path);
    static Lexicon FromText(const std::string& text, const std::string& name);

    const std::vector<Entry>& Entries() const { return _entries; }
    // Index of the entry with this answer, or -1.
    int Find(const std::string& answer) const;

private:
    std::vector<Entry> _entries;  // sorted by answer
};

}  // namespace PuzzleGen
