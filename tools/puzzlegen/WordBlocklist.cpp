/*
 * Decides whether a word or a whole clue text holds a blocked entry. The constructor splits the
 * entries into phrases, long stems and short stems, and runs the single words through the same
 * Normal that BlocksWord applies to its input, so both sides compare in one spelling. BlocksText
 * unwraps a clue, gives its words to BlocksWord and then searches the full text for phrases. The
 * two static readers turn list files into the lower-case entries the constructor takes.
 */
#include "tools/puzzlegen/WordBlocklist.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/puzzlegen/ClueRules.h"

namespace PuzzleGen {

namespace {

const std::set<std::string>& Endings(bool german) {
    static const std::set<std::string> kEnglish = {"",    "s",   "es",   "ed",  "d",    "er",    "ers",   "ing",  "y",
                                                   "ie",  "ies", "ier",  "iest", "ish", "head", "heads", "hole", "holes"};
    static const std::set<std::string> kGerman = {"",  "e",  "en", "er", "ern", "es", "n",     "s",
                                                  "st", "t", "te", "ten", "in", "innen", "ei"};
    return german ? kGerman : kEnglish;
}

}  // namespace

WordBlocklist::WordBlocklist(const std::vector<std::string>& entries, const std::vector<std::string>& allowed,
                             bool german, std::unordered_set<std::string> vocabulary)
    : _german(german), _vocabulary(std::move(vocabulary)) {
    // The length is taken from the normalised word and counted in bytes, so a five-letter ASCII
    // entry is long in English and a four-letter one is long only in German.
    const std::size_t limit = german ? 4 : 5;
    for (const auto& e : entries) {
        if (e.find(' ') != std::string::npos) {
            // Phrases are only lower-cased, never transliterated, because BlocksText searches them
            // in text prepared the same way.
            _phrases.push_back(ClueRules::ToUtf8(ClueRules::Lower(ClueRules::ToUtf32(e))));
            continue;
        }
        std::string w = Normal(e);
        // An empty stem would be a prefix of every word and has no last letter for the
        // doubled-letter test in BlocksWord.
        if (w.empty()) continue;
        (w.size() >= limit ? _long : _short).insert(w);
    }
    for (const auto& a : allowed) _allowed.insert(Normal(a));
}

std::string WordBlocklist::Normal(const std::string& word) const {
    return _german ? ClueRules::Transliterate(word) : ClueRules::ToUtf8(ClueRules::Lower(ClueRules::ToUtf32(word)));
}

std::vector<std::string> WordBlocklist::ReadList(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("Cannot read " + path.string());
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find returns npos and substr keeps the whole line. Cutting before
        // trimming also removes the blanks in front of a comment.
        line = line.substr(0, line.find('#'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        out.push_back(ClueRules::ToUtf8(ClueRules::Lower(ClueRules::ToUtf32(line.substr(start)))));
    }
    return out;
}

std::vector<std::string> WordBlocklist::ReadJsonList(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("Cannot read " + path.string());
    std::vector<std::string> out;
    for (const auto& item : nlohmann::json::parse(in))
        out.push_back(ClueRules::ToUtf8(ClueRules::Lower(ClueRules::ToUtf32(item.get<std::string>()))));
    return out;
}

bool WordBlocklist::BlocksWord(const std::string& word) const {
    const std::string w = Normal(word);
    // The allowlist is asked before any stem and compares the whole word, so an inflected form
    // needs an entry of its own.
    if (w.empty() || _allowed.count(w)) return false;
    for (const auto& b : _long) {
        if (_german) {
            const std::size_t at = w.find(b);
            // "-isch-" after a stem is the adjective suffix (lettische, inzwischen), not the slang word.
            if (at != std::string::npos && !(at > 0 && b.rfind("isch", 0) == 0 && w.find(b, at + 1) == std::string::npos))
                return true;
        } else if (w.rfind(b, 0) == 0 || (w.size() >= b.size() && w.compare(w.size() - b.size(), b.size(), b) == 0)) {
            return true;
        }
    }
    for (const auto& b : _short) {
        const bool starts = w.rfind(b, 0) == 0;
        // The size test must come first: the subtraction is unsigned and would wrap for a word
        // shorter than the entry.
        const bool ends = w.size() >= b.size() && w.compare(w.size() - b.size(), b.size(), b) == 0;
        if (!starts && !ends) continue;
        if (starts && Endings(_german).count(w.substr(b.size()))) return true;
        // An ending after a doubled last letter ("shitty").
        if (starts && w.size() > b.size() && w[b.size()] == b.back() && Endings(_german).count(w.substr(b.size() + 1)))
            return true;
        // The remainder must be at least three bytes long and in the vocabulary, which therefore
        // has to use the spelling Normal gives. If the entry stands at both ends, the part after
        // the first one is looked up.
        const std::string rest = starts ? w.substr(b.size()) : w.substr(0, w.size() - b.size());
        if (rest.size() >= 3 && _vocabulary.count(rest)) return true;
    }
    return false;
}

bool WordBlocklist::BlocksText(const std::string& text) const {
    const std::string plain = ClueRules::Unwrap(text);
    for (const auto& w : ClueRules::Words(plain))
        if (BlocksWord(w)) return true;
    const std::string low = ClueRules::ToUtf8(ClueRules::Lower(ClueRules::ToUtf32(plain)));
    for (const auto& p : _phrases)
        if (low.find(p) != std::string::npos) return true;
    return false;
}

}  // namespace PuzzleGen
