/*
 * Turns tab-separated decision files into a map from answer to verdict and clue marks, then
 * answers lookups from it. Load and FromText both feed Parse, which adds to the same map and keeps
 * the entry already there, so the order of files and lines decides between duplicates. A malformed
 * line throws with file name and line number, and no partly filled object reaches the caller.
 */
#include "tools/puzzlegen/EditorialDecisions.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace PuzzleGen {

namespace {

// Empty fields are kept, so the columns hold their places: two tabs in a row give an empty part
// between them. A line without a tab gives one part.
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

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string FirstLower(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

}  // namespace

EditorialDecisions EditorialDecisions::Load(const std::filesystem::path& folder, const std::string& language) {
    EditorialDecisions out;
    // A missing folder is not an error; it gives an empty set in which no answer is found.
    if (!std::filesystem::is_directory(folder)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(folder)) {
        const std::string name = f.path().filename().string();
        if (name.rfind(language + "-", 0) == 0 && f.path().extension() == ".tsv") files.push_back(f.path());
    }
    // A directory is listed in no fixed order. Since the first decision of an answer wins, sorting
    // is what makes the result the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        out.Parse(buffer.str(), f.filename().string());
    }
    return out;
}

EditorialDecisions EditorialDecisions::FromText(const std::string& text, const std::string& name) {
    EditorialDecisions out;
    out.Parse(text, name);
    return out;
}

void EditorialDecisions::Parse(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Comments and blank lines are counted too, so the number in an error matches the line in
        // an editor.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ":" + std::to_string(number) + ": " + why);
        };
        auto parts = SplitTabs(line);
        if (parts.size() < 3) fail("expected ANSWER, VERDICT and REASON");
        Decision d;
        std::string verdict = parts[1];
        const auto comma = verdict.find(',');
        if (comma != std::string::npos) {
            if (verdict.substr(comma + 1) != "abbr") fail("unknown verdict flag in " + verdict);
            d.Abbreviation = true;
            verdict = verdict.substr(0, comma);
        }
        if (verdict == "easy") d.Level = Verdict::Easy;
        else if (verdict == "normal") d.Level = Verdict::Normal;
        else if (verdict == "difficult") d.Level = Verdict::Difficult;
        else if (verdict == "reject") d.Level = Verdict::Reject;
        else fail("unknown verdict " + parts[1]);
        d.Reason = parts[2];
        for (std::size_t i = 3; i < parts.size(); ++i) {
            if (parts[i].empty()) continue;
            // The last "=" splits the field, so a clue may contain one itself: "E=mc²=d" is the
            // clue "E=mc²" with mark d.
            const auto eq = parts[i].rfind('=');
            if (eq == std::string::npos || eq + 1 >= parts[i].size()) fail("clue without a mark: " + parts[i]);
            // Only the first character after the "=" is the mark, which lets a rejection carry its
            // reason, as in "x:too vague".
            const char mark = parts[i][eq + 1];
            if (mark != 'd' && mark != 'i' && mark != 'x') fail("unknown clue mark in " + parts[i]);
            // emplace leaves an existing entry alone, so a clue listed twice keeps its first mark.
            d.Clues.emplace(Trim(parts[i].substr(0, eq)), mark);
        }
        _decisions.emplace(parts[0], std::move(d));
    }
}

// The pointer leads into the map and is valid only as long as this object lives.
const EditorialDecisions::Decision* EditorialDecisions::Find(const std::string& answer) const {
    auto it = _decisions.find(answer);
    return it == _decisions.end() ? nullptr : &it->second;
}

char EditorialDecisions::Mark(const std::string& answer, const std::string& clue) const {
    const Decision* d = Find(answer);
    if (!d) return 0;
    // The clue as written decides first: the verb "kläffen" is accepted
    // where the noun "Kläffen" is not. Otherwise the lexicon may have changed
    // the case of its first letter (English clues start upper case).
    if (auto it = d->Clues.find(clue); it != d->Clues.end()) return it->second;
    // Only A to Z are folded, so a clue starting with Ä must match as written. If several clues
    // fold to the same text, the first in map order decides.
    const std::string folded = FirstLower(clue);
    for (const auto& [text, mark] : d->Clues)
        if (FirstLower(text) == folded) return mark;
    return 0;
}

}  // namespace PuzzleGen
