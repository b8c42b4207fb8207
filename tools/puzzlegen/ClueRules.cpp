/*
 * Judges clue text by spelling alone. Clues are unwrapped to one line, decoded from UTF-8 to code
 * points and cut into runs of letters, because the German letters take two bytes each. GivesAway
 * then compares the lower-case answer and its stem with each clue word, from plain containment to
 * looser likeness, and stops at the first hit. IsFragment looks at the lower-case words for
 * ellipses and function words at the ends. No state is kept beyond constant word lists, so calls
 * can come in any order.
 */
#include "tools/puzzlegen/ClueRules.h"

#include <algorithm>
#include <set>

namespace PuzzleGen {

namespace {

bool IsLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == U'ä' || c == U'ö' || c == U'ü' || c == U'Ä' ||
           c == U'Ö' || c == U'Ü' || c == U'ß';
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

// Cuts at most one ending, the first in the list that fits, and only if at least three bytes
// remain. An ending that is the tail of another must stand after it, or the longer one would never
// be reached: "es" before "s". "sings" cannot lose "ings", which would leave one letter, so it
// falls through to "s" and gives "sing".
std::string Stem(const std::string& w, bool german) {
    static const char* const kEnglish[] = {"ings", "ing", "ness", "ment", "ers", "ies", "ied", "ed", "er",
                                           "es",   "ly",  "s",    "y",    "e"};
    static const char* const kGerman[] = {"ungen", "ung", "heit", "keit", "ern", "en", "er",
                                          "es",    "em",  "st",   "e",    "n",   "s",  "t"};
    auto strip = [&](const auto& endings) {
        for (const char* e : endings) {
            std::string end(e);
            if (EndsWith(w, end) && w.size() - end.size() >= 3) return w.substr(0, w.size() - end.size());
        }
        return w;
    };
    return german ? strip(kGerman) : strip(kEnglish);
}

// One replaced, added or missing letter is allowed. After the swap a is the shorter; the common
// beginning is skipped, then one letter in b, and in a too when the lengths are equal, and the
// rests must match. "color" and "colour" part at index 4 and both leave "r". Two swapped
// neighbours count as two edits, so "form" and "from" fail.
bool EditDistanceAtMostOne(std::string a, std::string b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (a.size() == b.size()) return i == a.size() || a.substr(i + 1) == b.substr(i + 1);
    return a.substr(i) == b.substr(i + 1);
}

// Lookups are exact, so entries must be lower case and callers must lower their words first.
const std::set<std::string>& FunctionWords(bool german) {
    static const std::set<std::string> kEnglish = {"a",   "an",   "the",  "of",    "or",    "and",  "but",  "nor",
                                                   "it",  "its",  "he",   "she",   "they",  "we",   "you",  "i",
                                                   "me",  "him",  "her",  "us",    "them",  "his",  "their", "our",
                                                   "your", "this", "that", "these", "those", "who",  "whom", "which",
                                                   "what"};
    static const std::set<std::string> kGerman = {"der", "die",  "das", "den", "dem", "des",  "ein",  "eine",
                                                  "einer", "einem", "einen", "eines", "und", "oder", "aber", "es",
                                                  "er",  "sie",  "wir", "ihr", "ich", "du",   "mich", "dich",
                                                  "sich", "ihn", "ihm", "uns", "euch", "man", "dass"};
    return german ? kGerman : kEnglish;
}

}  // namespace

std::u32string ClueRules::ToUtf32(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow, and its mask keeps the payload bits. For ä,
        // C3 A4, that is 0x03 shifted by six plus 0x24, which gives 0xE4.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The size test keeps a sequence cut off at the end of the text from reading past it; the
        // code point is then built from the bytes that are there.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The ranges choose one to four bytes, with the high bits written first. ü is 0xFC: 0xC0 | 3 gives
// C3 and 0x80 | 0x3C gives BC.
std::string ClueRules::ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u32string ClueRules::Lower(std::u32string text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        else if (c == U'Ä') c = U'ä';
        else if (c == U'Ö') c = U'ö';
        else if (c == U'Ü') c = U'ü';
    }
    return text;
}

// A character beyond ASCII that is not one of the four German letters is dropped, so "CAFÉ"
// becomes "caf".
std::string ClueRules::Transliterate(const std::string& word) {
    std::string out;
    for (char32_t c : Lower(ToUtf32(word))) {
        if (c == U'ä') out += "ae";
        else if (c == U'ö') out += "oe";
        else if (c == U'ü') out += "ue";
        else if (c == U'ß') out += "ss";
        else if (c < 0x80) out += static_cast<char>(c);
    }
    return out;
}

std::string ClueRules::Unwrap(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The hyphen goes only together with the plus behind it: "Haus-+tier" gives "Haustier",
        // while an ordinary hyphen stays. A lone plus is simply removed, since the space before it
        // already separates the words.
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '+') { ++i; continue; }
        if (text[i] == '+') continue;
        out += text[i];
    }
    return out;
}

std::vector<std::string> ClueRules::Words(const std::string& text) {
    std::vector<std::string> words;
    std::u32string current;
    // The added space ends the last word; without it a clue ending in a letter would lose that
    // word.
    for (char32_t c : ToUtf32(text) + U" ") {
        if (IsLetter(c)) { current += c; continue; }
        if (!current.empty()) words.push_back(ToUtf8(current));
        current.clear();
    }
    return words;
}

bool ClueRules::GivesAway(const std::string& answer, const std::string& clue, bool german) {
    const std::string a = Transliterate(answer);
    const std::string sa = Stem(a, german);
    for (const auto& raw : Words(Unwrap(clue))) {
        const std::string w = german ? Transliterate(raw) : ToUtf8(Lower(ToUtf32(raw)));
        // Articles and other very short words would turn up inside many answers by chance.
        if (w.size() < 3) continue;
        // Containment anywhere needs four letters in the contained word. For shorter ones only the
        // ends count, in the next test: CAR is given away by "cartoon" but not by "scarf".
        if ((a.size() >= 4 && w.find(a) != std::string::npos) || (w.size() >= 4 && a.find(w) != std::string::npos)) return true;
        if (StartsWith(w, a) || StartsWith(a, w) || EndsWith(w, a) || EndsWith(a, w)) return true;
        const std::string sw = Stem(w, german);
        if (sw == sa || (sw.size() >= 4 && a.find(sw) != std::string::npos) || (sa.size() >= 4 && w.find(sa) != std::string::npos))
            return true;
        // A shared root before a doubled letter: "runs" for RUNNING.
        if ((sw.size() >= 3 && StartsWith(a, sw)) || (sa.size() >= 3 && StartsWith(w, sa))) return true;
        // The first two letters must agree, which keeps apart words that differ by one letter at
        // the front, such as HOUSE and "mouse".
        if (std::min(a.size(), w.size()) >= 4 && a.compare(0, 2, w, 0, 2) == 0 && EditDistanceAtMostOne(a, w)) return true;
        std::size_t n = 0;
        while (n < std::min(a.size(), w.size()) && a[n] == w[n]) ++n;
        // Five shared opening letters are enough, as in "describe" and "description". Four are
        // enough only if the shorter word has at most one more: BREAD and "breath" share four, and
        // 4 + 1 reaches the length of BREAD.
        if (n >= 5 || (n >= 4 && n + 1 >= std::min(a.size(), w.size()))) return true;
    }
    return false;
}

bool ClueRules::IsFragment(const std::string& clue, bool german) {
    const std::string text = Unwrap(clue);
    if (text.find("...") != std::string::npos || text.find("…") != std::string::npos) return true;
    std::vector<std::string> words;
    for (const auto& w : Words(text)) words.push_back(ToUtf8(Lower(ToUtf32(w))));
    // A clue of digits or signs alone has no words and counts as a fragment. This also ensures
    // that front() and back() below have a word to read.
    if (words.empty()) return true;
    const auto& fw = FunctionWords(german);
    if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return fw.count(w) > 0; })) return true;
    // A single function word was already caught by the test above, so this one is for longer clues
    // that break off, such as "friend of the".
    if (words.size() > 1 && fw.count(words.back())) return true;
    if (!german) {
        static const std::set<std::string> kOpeners = {"or", "of", "relating", "pertaining", "and"};
        if (kOpeners.count(words.front())) return true;
    }
    return false;
}

}  // namespace PuzzleGen
