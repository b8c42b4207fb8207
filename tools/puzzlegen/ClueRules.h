#pragma once
// The text rules of a clue that need no word list: its words, its plain form
// without line breaks, whether it gives its answer away (contains the answer
// or its stem, a spelling variant of it or a shared root, three-letter words
// included) and whether it is a fragment (an ellipsis, only articles,
// pronouns and conjunctions, or ending on one). The lexicon builder applies
// the same rules.

#include <string>
#include <vector>

namespace PuzzleGen {

class ClueRules {
public:
    static std::u32string ToUtf32(const std::string& utf8);
    static std::string ToUtf8(const std::u32string& text);
    // Lower case of A-Z and the German capitals.
    static std::u32string Lower(std::u32string text);
    // Lower-case ASCII: umlauts as ae, oe, ue and ß as ss.
    static std::string Transliterate(const std::string& word);

    // The clue as one line: "-+" joins a broken word, " +" becomes a space.
    static std::string Unwrap(const std::string& text);
    // Runs of letters (A-Z, a-z, umlauts, ß).
    static std::vector<std::string> Words(const std::string& text);

    static bool GivesAway(const std::string& answer, const std::string& clue, bool german);
    static bool IsFragment(const std::string& clue, bool german);
};

}  // namespace PuzzleGen
