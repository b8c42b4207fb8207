#pragma once
// Where a word of a clue may be broken across two lines of a clue cell: at a
// point of the language's ordinary hyphenation patterns (Debian's
// hyphen-en-us or hyphen-de, read through libhyphen) with at least two
// letters before and three after it, and, where a word list is given, also at a compound
// boundary whose both sides are words of that list (English patterns miss
// many of those, as in "business-person").

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct _HyphenDict;

namespace PuzzleGen {

class Hyphenation {
public:
    static constexpr int MinLeft = 2;
    static constexpr int MinRight = 3;

    // Throws std::runtime_error when the pattern file cannot be read.
    // `compoundWords` holds lower-case words; empty for no compound rule.
    Hyphenation(const std::filesystem::path& patterns, std::unordered_set<std::string> compoundWords = {});
    ~Hyphenation();
    Hyphenation(const Hyphenation&) = delete;
    Hyphenation& operator=(const Hyphenation&) = delete;

    // The legal break points of a UTF-8 word, as the number of characters
    // (code points) before the break, in increasing order.
    std::vector<int> Points(const std::string& word) const;

private:
    bool IsPart(const std::u32string& lower) const;
    std::vector<int> PatternPoints(const std::u32string& lower) const;

    struct DictDeleter {
        void operator()(_HyphenDict* dict) const;
    };
    std::unique_ptr<_HyphenDict, DictDeleter> _dict;
    bool _latin1 = false;  // the pattern file is in ISO 8859-1 rather than UTF-8
    std::unordered_set<std::string> _words;
};

}  // namespace PuzzleGen
