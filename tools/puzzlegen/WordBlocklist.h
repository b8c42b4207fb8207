#pragma once
// Words that never stand in a puzzle, as an answer or inside a clue, matched
// on stems and inside compounds: in German an entry of four letters or more
// anywhere in a word, in English one of five or more at its start or end; a
// shorter entry as the whole word, with an inflection ending, or as one part
// of a compound whose other part is a word of the language. Words of the
// allowlist never match. The lexicon builder applies the same rule.

#include <filesystem>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace PuzzleGen {

class WordBlocklist {
public:
    // `entries` and `allowed` are lower-case words; phrases (with a space) match inside a clue's text.
    WordBlocklist(const std::vector<std::string>& entries, const std::vector<std::string>& allowed, bool german,
                  std::unordered_set<std::string> vocabulary);

    // One entry a line, '#' starts a comment (our own lists).
    static std::vector<std::string> ReadList(const std::filesystem::path& path);
    // A JSON array of strings (the naughty-words lists).
    static std::vector<std::string> ReadJsonList(const std::filesystem::path& path);

    bool BlocksWord(const std::string& word) const;
    bool BlocksText(const std::string& text) const;

private:
    std::string Normal(const std::string& word) const;

    bool _german;
    std::set<std::string> _long, _short, _allowed;
    std::vector<std::string> _phrases;
    std::unordered_set<std::string> _vocabulary;
};

}  // namespace PuzzleGen
