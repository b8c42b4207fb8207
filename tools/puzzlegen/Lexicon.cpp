/*
 * Parses tab-separated lexicon text into entries and looks them up by answer. Load reads the whole
 * file and passes it to FromText, which checks each line, throws on the first malformed one and
 * finally sorts the entries. Find depends on that sort, and FindClue takes the index Find returns.
 */
#include "tools/puzzlegen/Lexicon.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace PuzzleGen {

namespace {

// Empty fields are kept, so two tabs in a row give an empty part and an empty line gives one part.
// FromText can therefore count and check fields by position.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return parts;
}

bool IsAnswer(const std::string& s) {
    return s.size() >= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

Lexicon Lexicon::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read lexicon " + path.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    return FromText(buffer.str(), path.string());
}

// Blank lines and lines starting with '#' are skipped but still counted, so the number in an error
// matches the line in the text.
Lexicon Lexicon::FromText(const std::string& text, const std::string& name) {
    Lexicon lexicon;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline leaves the carriage return of a CRLF line, which would otherwise end up in the
        // last clue.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto parts = SplitTabs(line);
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ":" + std::to_string(lineNumber) + ": " + why);
        };
        if (parts.size() < 4) fail("expected an answer, a band, a level and at least one clue");
        Entry entry;
        entry.Answer = parts[0];
        if (!IsAnswer(entry.Answer)) fail("answer is not two or more letters A-Z");
        if (parts[1].size() != 1 || parts[1][0] < '1' || parts[1][0] > '5') fail("band is not 1..5");
        entry.Band = parts[1][0] - '0';
        const std::string& level = parts[2];
        // "N" and "NA" pass. "EA" passes here too and is refused below, once the level is known.
        if (level.empty() || level.size() > 2 || (level.size() == 2 && level[1] != 'A')) fail("level is not E, N or D (with A)");
        switch (level[0]) {
        case 'E': entry.Level = Assets::Scripts::Difficulty::Easy; break;
        case 'N': entry.Level = Assets::Scripts::Difficulty::Normal; break;
        case 'D': entry.Level = Assets::Scripts::Difficulty::Difficult; break;
        default: fail("level is not E, N or D (with A)");
        }
        entry.Abbreviation = level.size() == 2;
        if (entry.Abbreviation && entry.Level == Assets::Scripts::Difficulty::Easy) fail("an abbreviation is never Easy");
        for (std::size_t i = 3; i < parts.size(); ++i) {
            const auto& p = parts[i];
            // Three characters is the minimum: kind, colon and at least one character of text.
            if (p.size() < 3 || p[1] != ':' || (p[0] != 'd' && p[0] != 'i')) fail("clue is not d:text or i:text");
            Clue clue;
            clue.Kind = p[0];
            clue.Text = p.substr(2);
            // Each '+' separates two lines, so "Part of+a tree" counts as 2.
            clue.Lines = 1 + static_cast<int>(std::count(clue.Text.begin(), clue.Text.end(), '+'));
            entry.Clues.push_back(std::move(clue));
        }
        lexicon._entries.push_back(std::move(entry));
    }
    // Find's binary search needs this same byte order. Sorting also means an entry's index is not
    // its position in the text.
    std::sort(lexicon._entries.begin(), lexicon._entries.end(),
              [](const Entry& a, const Entry& b) { return a.Answer < b.Answer; });
    return lexicon;
}

int Lexicon::Find(const std::string& answer) const {
    // lower_bound gives the first entry not less than the answer, which may be a different one or
    // the end, hence the check after it.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), answer,
                               [](const Entry& e, const std::string& a) { return e.Answer < a; });
    if (it == _entries.end() || it->Answer != answer) return -1;
    return static_cast<int>(it - _entries.begin());
}

int Lexicon::FindClue(int entry, const std::string& text) const {
    // Accepting -1 lets a caller pass the result of Find straight in.
    if (entry < 0 || static_cast<std::size_t>(entry) >= _entries.size()) return -1;
    const auto& clues = _entries[static_cast<std::size_t>(entry)].Clues;
    // The match is exact, including the '+' line breaks.
    for (std::size_t c = 0; c < clues.size(); ++c)
        if (clues[c].Text == text) return static_cast<int>(c);
    return -1;
}

}  // namespace PuzzleGen
