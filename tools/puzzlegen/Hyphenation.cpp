/*
 * Collects the places where a word may be broken, from libhyphen patterns and from splits into
 * listed words. Points lowers the word to code points and keeps all positions in that unit;
 * PatternPoints encodes it for the library and maps byte positions back. IsPart then tests both
 * sides of each further split when a word list was given.
 */
#include "tools/puzzlegen/Hyphenation.h"

#include <hyphen.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tools/puzzlegen/ClueRules.h"

namespace PuzzleGen {

void Hyphenation::DictDeleter::operator()(_HyphenDict* dict) const { hnj_hyphen_free(dict); }

Hyphenation::Hyphenation(const std::filesystem::path& patterns, std::unordered_set<std::string> compoundWords)
    : _words(std::move(compoundWords)) {
    std::ifstream in(patterns);
    std::string charset;
    if (!in || !std::getline(in, charset)) throw std::runtime_error("Cannot read hyphenation patterns " + patterns.string());
    // The first line of the pattern file names its charset; anything but ISO8859-1 is handled as
    // UTF-8.
    _latin1 = charset.rfind("ISO8859-1", 0) == 0;
    _dict.reset(hnj_hyphen_load(patterns.c_str()));
    if (!_dict) throw std::runtime_error("Cannot load hyphenation patterns " + patterns.string());
}

Hyphenation::~Hyphenation() = default;

std::vector<int> Hyphenation::PatternPoints(const std::u32string& lower) const {
    std::string bytes;
    std::vector<int> charOfByte;  // code point index ending at each byte
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // In Latin-1 each code point must give one byte, so those above 0xFF become '?' and
        // positions stay aligned.
        std::string piece = _latin1 ? std::string(1, static_cast<char>(lower[i] <= 0xFF ? lower[i] : '?'))
                                    : ClueRules::ToUtf8(std::u32string(1, lower[i]));
        bytes += piece;
        for (std::size_t k = 0; k < piece.size(); ++k) charOfByte.push_back(static_cast<int>(i));
    }
    // A pattern file with two levels holds compound-boundary patterns first
    // and the ordinary hyphenation patterns in its next level; the first level
    // guesses compound boundaries ("koralle|ninsel" beside "korallen|insel"),
    // so only the ordinary patterns decide.
    _HyphenDict* level = _dict->nextlevel ? _dict->nextlevel : _dict.get();
    // libhyphen requires room for the word's length plus five.
    std::vector<char> hyphens(bytes.size() + 5, 0);
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate2(level, bytes.c_str(), static_cast<int>(bytes.size()), hyphens.data(), nullptr, &rep, &pos,
                          &cut);
    std::vector<int> points;
    for (std::size_t b = 0; b + 1 < bytes.size(); ++b) {
        // An odd value marks an allowed break after this byte.
        if ((hyphens[b] & 1) == 0) continue;
        if (rep && rep[b]) continue;  // a break that changes the spelling is never used
        // Only at the last byte of a character.
        if (charOfByte[b + 1] == charOfByte[b]) continue;
        // For "für" in UTF-8 charOfByte is 0, 1, 1, 2: a break after byte 2 gives point 2, while
        // one after byte 1 would split the ü and is skipped above.
        points.push_back(charOfByte[b] + 1);
    }
    if (rep) {
        // The library allocates these arrays only when spelling changes occur, and the caller must
        // free them; unset entries are null, which free accepts.
        for (std::size_t b = 0; b < bytes.size(); ++b) std::free(rep[b]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    return points;
}

// True for a listed word or a chain of them, each at least three letters when split off: with
// "sun", "flower" and "seed" listed, "sunflowerseed" passes as "sun" plus "flowerseed", which
// splits again.
bool Hyphenation::IsPart(const std::u32string& lower) const {
    if (_words.count(ClueRules::ToUtf8(lower))) return true;
    for (std::size_t p = 3; p + 3 <= lower.size(); ++p)
        if (IsPart(lower.substr(0, p)) && IsPart(lower.substr(p))) return true;
    return false;
}

std::vector<int> Hyphenation::Points(const std::string& word) const {
    const std::u32string lower = ClueRules::Lower(ClueRules::ToUtf32(word));
    const int n = static_cast<int>(lower.size());
    std::vector<int> points;
    for (int p : PatternPoints(lower))
        if (p >= MinLeft && n - p >= MinRight) points.push_back(p);
    if (!_words.empty()) {
        for (int p = 3; p + 3 <= n; ++p) {
            if (std::find(points.begin(), points.end(), p) != points.end()) continue;
            if (IsPart(lower.substr(0, static_cast<std::size_t>(p))) && IsPart(lower.substr(static_cast<std::size_t>(p))))
                points.push_back(p);
        }
        // Compound points were appended after the pattern points, so the increasing order has to
        // be restored.
        std::sort(points.begin(), points.end());
    }
    return points;
}

}  // namespace PuzzleGen
