/*
 * Runs every rule over a pool and gathers the faults in one report. Check walks the puzzles, hands
 * each answer and clue to CheckClue, and meanwhile tallies uses and crossed shares. Limits on the
 * pool as a whole, such as answer caps, vague clues and medians, are judged only after the last
 * puzzle, when the tallies are complete. The counts are derived from the fault list at the very
 * end, so a fault has to be added before that point to be counted.
 */
#include "tools/puzzlegen/ContentChecker.h"

#include <algorithm>
#include <set>

#include "platform/core/EnumNames.h"
#include "tools/puzzlegen/ClueRules.h"
#include "tools/puzzlegen/PoolUsage.h"
#include "tools/puzzlegen/PuzzleChecker.h"

namespace PuzzleGen {

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::QuestionData;

namespace {

// Each label is both the Kind of a fault and its key in Counts. A new one also belongs in Kinds(),
// or it would be absent from the report whenever it has no fault.
const char* const kUnsafe = "unsafe word";
const char* const kBrand = "trade name or person";
const char* const kGiveaway = "clue gives the answer away";
const char* const kVague = "one clue for too many answers";
const char* const kFragment = "fragment";
const char* const kBreak = "line break no hyphenation allows";
const char* const kForeign = "clue in the other language";
const char* const kAbbreviation = "abbreviation without its mark";
const char* const kUnread = "answer or clue no editor accepted";
const char* const kEasyAnswer = "Easy: answer not easy";
const char* const kEasyClue = "Easy: indirect clue";
const char* const kEasyThree = "Easy: over 15 % three-letter answers";
const char* const kSparse = "puzzle under 80 % crossed";
const char* const kSparseMedian = "difficulty median under 85 % crossed";
const char* const kAnswerCap = "answer over its pool cap";
const char* const kPairCap = "answer and clue more than twice";

std::string Lower(const std::string& s) { return ClueRules::ToUtf8(ClueRules::Lower(ClueRules::ToUtf32(s))); }

std::string Where(const CrosswordData& r, const QuestionData& q) {
    return Engine::EnumToString(r.Difficulty) + " " + std::to_string(r.Number) + ": " + q.Answer + " = \"" +
           ClueRules::Unwrap(q.Question) + "\"";
}

}  // namespace

const std::vector<std::string>& ContentChecker::Kinds() {
    static const std::vector<std::string> kinds = {kUnsafe,    kBrand,    kGiveaway,     kVague,      kFragment, kBreak,
                                                   kForeign,   kAbbreviation, kUnread,  kEasyAnswer, kEasyClue,
                                                   kEasyThree, kSparse,   kSparseMedian, kAnswerCap,  kPairCap};
    return kinds;
}

ContentChecker::ContentChecker(Sources sources) : _sources(sources) {}

// Only a mark in exactly this spelling at the very end is cut, and only one. A clue without it
// comes back unchanged.
std::string ContentChecker::WithoutAbbreviationMark(const std::string& clue) {
    for (const char* mark : {" (abbr.)", " (Abk.)"}) {
        const std::string m(mark);
        if (clue.size() >= m.size() && clue.compare(clue.size() - m.size(), m.size(), m) == 0)
            return clue.substr(0, clue.size() - m.size());
    }
    return clue;
}

// More lenient than the cutting above: either abbreviation counts in upper or lower case, with or
// without brackets, anywhere in the clue.
bool ContentChecker::HasAbbreviationMark(const std::string& clue) {
    const std::string low = Lower(clue);
    return low.find("abbr.") != std::string::npos || low.find("abk.") != std::string::npos;
}

// Needs the raw clue, since unwrapping removes the "-+" it looks for. Breaks are noted as the
// number of letters before them, counted in code points: "Haus-+tier" is looked up as "Haustier"
// with a break at 4. A word may be broken more than once, and each break must be among its
// hyphenation points.
bool ContentChecker::BadBreak(const std::string& clue) const {
    const std::u32string text = ClueRules::ToUtf32(clue);
    std::u32string word;
    std::vector<int> breaks;
    // Judges the word collected so far and empties it for the next. Words without a break are not
    // looked up at all.
    auto finish = [&]() {
        bool bad = false;
        if (!breaks.empty()) {
            const auto points = _sources.Breaks.Points(ClueRules::ToUtf8(word));
            for (int b : breaks)
                if (std::find(points.begin(), points.end(), b) == points.end()) bad = true;
        }
        word.clear();
        breaks.clear();
        return bad;
    };
    bool bad = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '-' && i + 1 < text.size() && text[i + 1] == '+') {
            breaks.push_back(static_cast<int>(word.size()));
            ++i;
            continue;
        }
        if (ClueRules::Words(ClueRules::ToUtf8(std::u32string(1, c))).empty()) {
            // finish() must stand first: if bad were tested first, a fault already found would
            // skip the call, and the old letters and breaks would run into the next word.
            bad = finish() || bad;
            continue;
        }
        word += c;
    }
    // The last word has no separator behind it, so it is judged here.
    return finish() || bad;
}

void ContentChecker::CheckClue(const CrosswordData& record, const QuestionData& q, Report& report) const {
    auto fault = [&](const char* kind) { report.Faults.push_back({kind, Where(record, q)}); };
    // The mark is taken off so that "abbr" or "Abk" is not checked as a word of the clue.
    const std::string plain = WithoutAbbreviationMark(ClueRules::Unwrap(q.Question));
    const bool german = _sources.German;

    if (_sources.Blocklist.BlocksWord(q.Answer) || _sources.Blocklist.BlocksText(plain)) fault(kUnsafe);
    bool brand = _sources.Denylist.count(Lower(q.Answer)) > 0;
    // All words are gathered into one flag first, so a clue with two listed names still gives one
    // fault.
    for (const auto& w : ClueRules::Words(plain)) brand = brand || _sources.Denylist.count(Lower(w)) > 0;
    if (brand) fault(kBrand);
    if (ClueRules::GivesAway(q.Answer, plain, german)) fault(kGiveaway);
    if (ClueRules::IsFragment(plain, german)) fault(kFragment);
    if (BadBreak(q.Question)) fault(kBreak);
    bool foreign = false;
    for (const auto& w : ClueRules::Words(plain)) {
        if (ClueRules::ToUtf32(w).size() <= 2) continue;
        const std::string low = Lower(w);
        // A word counts as foreign only if the other language knows it and the pool's own does
        // not. Words found in both lists or in neither pass, and those of one or two letters are
        // skipped above.
        foreign = foreign || (!_sources.OwnWords.count(low) && _sources.OtherWords.count(low));
    }
    if (foreign) fault(kForeign);

    const auto* decision = _sources.Decisions.Find(q.Answer);
    // Mark gives 0 for an answer or clue with no decision, which fails both the accepted test and
    // the Easy test below.
    const char mark = _sources.Decisions.Mark(q.Answer, plain);
    const bool accepted = decision && decision->Level != EditorialDecisions::Verdict::Reject && (mark == 'd' || mark == 'i');
    if (!accepted) fault(kUnread);
    // Reads the raw question, because plain has already lost the mark.
    if (decision && decision->Abbreviation && !HasAbbreviationMark(q.Question)) fault(kAbbreviation);
    // These come on top of the general faults: an answer without a decision in an Easy puzzle is
    // reported as unread, as not easy and as indirect.
    if (record.Difficulty == Difficulty::Easy) {
        if (!decision || decision->Level != EditorialDecisions::Verdict::Easy || decision->Abbreviation) fault(kEasyAnswer);
        if (mark != 'd') fault(kEasyClue);
    }
}

ContentChecker::Report ContentChecker::Check(const std::vector<CrosswordData>& pool) const {
    Report report;
    std::map<std::string, int> answerUses;
    std::map<std::pair<std::string, std::string>, int> pairUses;
    std::map<std::string, std::set<std::string>> answersOfClue;
    std::map<Difficulty, std::vector<double>> crossed;
    for (const auto& record : pool) {
        int three = 0;
        for (const auto& q : record.Questions) {
            CheckClue(record, q, report);
            // The same text in another case, with other line breaks or without the mark is one
            // clue for the tallies.
            const std::string key = Lower(WithoutAbbreviationMark(ClueRules::Unwrap(q.Question)));
            ++answerUses[q.Answer];
            // Testing for equality reports a pair once, at the use that first exceeds the limit,
            // however many more follow.
            if (++pairUses[{q.Answer, key}] == PoolUsage::MaxPairUses + 1)
                report.Faults.push_back({kPairCap, Where(record, q)});
            answersOfClue[key].insert(q.Answer);
            if (q.Answer.size() == 3) ++three;
        }
        const std::string name = Engine::EnumToString(record.Difficulty) + " " + std::to_string(record.Number);
        // The small tolerance keeps rounding from failing a puzzle exactly on the limit: with 20
        // answers 0.15 allows 3 three-letter ones, and the fourth is a fault.
        if (record.Difficulty == Difficulty::Easy && !record.Questions.empty() &&
            three > MaxEasyThreeLetterShare * static_cast<double>(record.Questions.size()) + 1e-9)
            report.Faults.push_back({kEasyThree, name});
        const double share = PuzzleChecker::Check(record).CrossedShare();
        crossed[record.Difficulty].push_back(share);
        if (share < MinCrossedShare - 1e-9) report.Faults.push_back({kSparse, name});
    }
    for (auto& [level, shares] : crossed) {
        std::sort(shares.begin(), shares.end());
        const std::size_t n = shares.size();
        // An even count takes the mean of the two middle shares: 0.82, 0.84, 0.86 and 0.90 give
        // 0.85, which passes. A level is in the map only once it has a share, so n is at least 1.
        const double median = n % 2 ? shares[n / 2] : (shares[n / 2 - 1] + shares[n / 2]) / 2;
        if (median < MinCrossedMedian - 1e-9) report.Faults.push_back({kSparseMedian, Engine::EnumToString(level)});
    }
    for (const auto& [answer, n] : answerUses)
        if (n > PoolUsage::MaxAnswerUses(static_cast<int>(answer.size())))
            report.Faults.push_back({kAnswerCap, answer + " " + std::to_string(n) + " times"});
    for (const auto& [clue, answers] : answersOfClue)
        if (static_cast<int>(answers.size()) > MaxAnswersPerClue)
            report.Faults.push_back({kVague, "\"" + clue + "\" for " + std::to_string(answers.size()) + " answers"});
    // Zeros go in first so that kinds without a fault are listed too.
    for (const auto& kind : Kinds()) report.Counts[kind] = 0;
    for (const auto& f : report.Faults) ++report.Counts[f.Kind];
    return report;
}

}  // namespace PuzzleGen
