// puzzlegen: builds the English and German puzzle pools, prints their figures
// and content faults, and samples their clues. Every path defaults to a place
// under --root (the current folder unless given).

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "catalogue/CrosswordsPoolLoader.h"
#include "platform/core/EnumNames.h"
#include "tools/puzzlegen/ClueRules.h"
#include "tools/puzzlegen/ContentChecker.h"
#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/EditorialDecisions.h"
#include "tools/puzzlegen/Hyphenation.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PoolBuilder.h"
#include "tools/puzzlegen/PoolUsage.h"
#include "tools/puzzlegen/PoolWriter.h"
#include "tools/puzzlegen/PuzzleChecker.h"
#include "tools/puzzlegen/PuzzleGenerator.h"
#include "tools/puzzlegen/WordBlocklist.h"

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using namespace PuzzleGen;
namespace fs = std::filesystem;

namespace {

// The order matters: CmdPool uses a level's place in this array to pick its count and attempts,
// and builds the levels one after another against shared usage.
const Difficulty kLevels[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Difficult};

// Each method joins its path when called, so main can overwrite the three folders after parsing
// and every derived path follows.
struct Paths {
    fs::path Root = ".";
    fs::path Hyphen = "/usr/share/hyphen";
    fs::path Dict = "/usr/share/dict";

    fs::path Lexicon(bool german) const { return Root / "assets/lexicon" / (german ? "german.tsv" : "english.tsv"); }
    fs::path Pools() const { return Root / "assets/puzzles"; }
    fs::path Pool(bool german) const { return Pools() / (german ? "german.json" : "english.json"); }
    fs::path Tool() const { return Root / "tools/puzzlegen"; }
    fs::path Patterns(bool german) const { return Hyphen / (german ? "hyph_de_DE.dic" : "hyph_en_US.dic"); }
    fs::path WordList(bool german) const { return Dict / (german ? "ngerman" : "american-english"); }
};

// Takes the nearest rank without interpolating, on its own copy so the caller's order survives.
// With four values and q = 0.5 the index is 0.5 * 3 + 0.5 = 2, the third smallest. An empty list
// gives 0.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

// Redraws one line by starting with a carriage return, and ends it with a newline only when done
// reaches total. With 3 of 12 done, 3 * 40 / 12 = 10 marks are filled; a total of 0 draws a full
// bar. Callers must keep done between 0 and total, or the string lengths go wrong.
void ProgressBar(const std::string& label, int done, int total) {
    const int width = 40;
    int filled = total ? done * width / total : width;
    std::fprintf(stderr, "\r%-18s [%s%s] %4d/%d", label.c_str(), std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), '.').c_str(), done, total);
    if (done >= total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

// Looks at the file name alone, not its folders, and case matters. A name without "german" is
// treated as English, which picks the lexicon, word lists and profile.
bool IsGermanPool(const fs::path& path) { return path.filename().string().find("german") != std::string::npos; }

// Shape and vocabulary figures of the records of one difficulty.
void PrintFigures(const std::vector<CrosswordData>& records, Difficulty level, const Lexicon* lexicon, bool german) {
    std::vector<double> clue, crossed, mean, two, three;
    int faults = 0, answers = 0, twoClueCells = 0, clueCells = 0;
    std::map<std::string, int> uses;
    std::map<int, int> bands;
    std::map<char, int> kinds;
    int count = 0;
    for (const auto& r : records) {
        if (r.Difficulty != level) continue;
        ++count;
        auto profile = DifficultyProfile::For(level, german);
        auto rep = PuzzleChecker::Check(r, &profile);
        faults += static_cast<int>(rep.Faults.size());
        clue.push_back(rep.ClueShare());
        crossed.push_back(rep.CrossedShare());
        mean.push_back(rep.MeanLength());
        two.push_back(rep.TwoLetterShare());
        three.push_back(rep.ThreeLetterShare());
        // Answers and clue cells are summed over the level, whereas the shares above are collected
        // per puzzle so that their minimum, median and maximum can be shown.
        answers += rep.Answers;
        twoClueCells += rep.TwoClueCells;
        clueCells += rep.ClueCells;
        for (const auto& q : r.Questions) {
            ++uses[q.Answer];
            if (!lexicon) continue;
            int e = lexicon->Find(q.Answer);
            // An answer the lexicon lacks still counts in answers, the divisor further down, so
            // the printed bands and clue kinds can add up to less than 100 %.
            if (e < 0) continue;
            const auto& entry = lexicon->Entries()[static_cast<std::size_t>(e)];
            ++bands[entry.Band];
            for (const auto& c : entry.Clues)
                if (c.Text == q.Question) { ++kinds[c.Kind]; break; }
        }
    }
    // This return also protects mm below, which dereferences min_element and max_element and so
    // needs at least one value.
    if (count == 0) { std::printf("%-10s no puzzles\n", Engine::EnumToString(level).c_str()); return; }
    int maxUse = 0;
    for (const auto& [a, n] : uses) maxUse = std::max(maxUse, n);
    // The scale turns shares into percentages (100) or leaves lengths as they are (1).
    auto mm = [](const std::vector<double>& v, double scale) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%5.1f %5.1f %5.1f", scale * *std::min_element(v.begin(), v.end()),
                      scale * Quantile(v, 0.5), scale * *std::max_element(v.begin(), v.end()));
        return std::string(buf);
    };
    std::printf("%-10s puzzles %d, shape faults %d, answers %d (distinct %zu, most uses %d), two-clue cells %.0f %%\n",
                Engine::EnumToString(level).c_str(), count, faults, answers, uses.size(), maxUse,
                100.0 * twoClueCells / std::max(1, clueCells));
    std::printf("           (min median max) clue cells %% %s | crossed %% %s | mean length %s\n", mm(clue, 100).c_str(),
                mm(crossed, 100).c_str(), mm(mean, 1).c_str());
    std::printf("           two-letter %% %s | three-letter %% %s\n", mm(two, 100).c_str(), mm(three, 100).c_str());
    if (lexicon) {
        std::printf("           answer bands 1..5:");
        for (int b = 1; b <= 5; ++b) std::printf(" %.0f%%", 100.0 * bands[b] / std::max(1, answers));
        std::printf(" | clues: direct %.0f%%, indirect %.0f%%\n", 100.0 * kinds['d'] / std::max(1, answers),
                    100.0 * kinds['i'] / std::max(1, answers));
    }
}

// Counts over all difficulties together: an answer used once in an Easy and once in a Difficult
// puzzle has two uses here but one in each block of PrintFigures.
void PrintPoolFigures(const std::vector<CrosswordData>& records) {
    std::map<std::string, int> uses;
    for (const auto& r : records)
        for (const auto& q : r.Questions) ++uses[q.Answer];
    int maxUse = 0;
    for (const auto& [a, n] : uses) maxUse = std::max(maxUse, n);
    std::printf("whole pool: %zu puzzles, %zu distinct answers, most uses of one answer %d\n", records.size(), uses.size(),
                maxUse);
}

// Returns the number of faults the loader reported, after printing them to stderr. The records it
// did accept are handed out even then, so each caller decides whether faults are fatal. A null out
// asks for the count alone.
int LoadCheck(const fs::path& path, std::vector<CrosswordData>* out) {
    std::vector<std::string> faults;
    auto pool = Assets::Scripts::CrosswordsPoolLoader::LoadFile(path.string(), &faults);
    for (const auto& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    if (out) *out = pool.Crosswords;
    return static_cast<int>(faults.size());
}

// With lowerCaseOnly, a line that changes when lower-cased is dropped, so "Paris" is left out and
// "paris" would stay. That filter suits English names but would lose every German noun, which is
// why the German calls pass false. A missing file throws, and main reports it.
std::unordered_set<std::string> ReadWordList(const fs::path& path, bool lowerCaseOnly, bool transliterate) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("Cannot read word list " + path.string());
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::string low = ClueRules::ToUtf8(ClueRules::Lower(ClueRules::ToUtf32(line)));
        if (lowerCaseOnly && low != line) continue;
        words.insert(transliterate ? ClueRules::Transliterate(line) : low);
    }
    return words;
}

// Builds one language after the other, each with its own lexicon, usage and output file. The
// result is 1 if some level came out short or the loader refused a record, but the remaining
// levels and languages are still built.
int CmdPool(const Paths& paths, const std::string& lang, const std::vector<int>& counts, std::uint64_t seed, int threads,
            const std::vector<int>& attempts, fs::path outDir, bool resume) {
    if (outDir.empty()) outDir = paths.Pools();
    int status = 0;
    for (bool german : {false, true}) {
        if ((german && lang == "en") || (!german && lang == "de")) continue;
        Lexicon lexicon = Lexicon::Load(paths.Lexicon(german));
        std::vector<CrosswordData> records;
        std::printf("== %s pool (%zu lexicon answers, %d threads, seed %llu)\n", german ? "German" : "English",
                    lexicon.Entries().size(), threads, static_cast<unsigned long long>(seed));
        // One usage object serves all levels of a language, so each Build is given the uses the
        // earlier levels left behind.
        PoolUsage usage(lexicon);
        // A stopped build's file holds the difficulties it finished: those
        // with all their puzzles are taken as they are, with their uses, and
        // the build goes on from the first one that is short (the same pool
        // as one build from the start gives).
        std::vector<CrosswordData> finished;
        const fs::path file = outDir / (german ? "german.json" : "english.json");
        // A single refused record discards the whole earlier file, and every level is then built
        // anew.
        if (resume && fs::exists(file) && LoadCheck(file, &finished) != 0) finished.clear();
        for (const Difficulty& level : kLevels) {
            // Works only because level is a reference into kLevels; with a copy the pointer
            // difference would be meaningless.
            const auto nth = static_cast<std::size_t>(&level - kLevels);
            // The last number stands for all later levels: {150} gives 150 three times, {100, 50}
            // gives 100, 50 and 50. The list must not be empty, as size() - 1 would wrap.
            const int count = counts[std::min(nth, counts.size() - 1)];
            std::vector<CrosswordData> done;
            for (const auto& r : finished)
                if (r.Difficulty == level) done.push_back(r);
            if (resume && static_cast<int>(done.size()) >= count) {
                // The file may hold more puzzles than are now wanted; the surplus is cut before
                // the uses are counted, so dropped puzzles leave no trace in usage.
                done.resize(static_cast<std::size_t>(count));
                for (const auto& r : done)
                    for (const auto& q : r.Questions) {
                        const int e = lexicon.Find(q.Answer);
                        usage.Add(e, lexicon.FindClue(e, q.Question));
                    }
                std::printf("%-10s %zu puzzles kept from %s\n", Engine::EnumToString(level).c_str(), done.size(),
                            file.string().c_str());
                records.insert(records.end(), done.begin(), done.end());
                continue;
            }
            // Once a level is built anew, later levels from the file no longer fit the usage they
            // were made against, so none of them is reused.
            resume = false;
            auto profile = DifficultyProfile::For(level, german);
            PoolBuilder builder(lexicon, profile);
            PoolBuilder::Options o;
            o.Count = count;
            // The shift gives the two languages different seeds: a pool seed of 7 builds English
            // from 7 and German from 1007.
            o.Seed = seed + (german ? 1000 : 0);
            o.Threads = threads;
            // The limit grows with the count: 8 attempts per puzzle and 150 puzzles allow 1200
            // seeds. Attempts given per level follow the same last-number rule as the counts.
            o.MaxAttempts = attempts[std::min(nth, attempts.size() - 1)] * count;
            // Adds up the puzzles still to come after this level. With 150 per level that is 300
            // during Easy, 150 during Normal and nothing during Difficult.
            for (std::size_t later = nth + 1; later < std::size(kLevels); ++later)
                o.LaterPuzzles += counts[std::min(later, counts.size() - 1)];
            std::string label = (german ? "de " : "en ") + Engine::EnumToString(level);
            // The callback holds label by reference, so the options must not be used after this
            // round of the loop. Its parameter done hides the vector of the same name.
            o.Progress = [&](int done, int total) { ProgressBar(label, done, total); };
            auto t0 = std::chrono::steady_clock::now();
            auto result = builder.Build(o, usage);
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::printf("%-10s %zu puzzles from %d seeds (%d refused) in %.1f s wall; per puzzle on one thread: "
                        "median %.2f s, 90th percentile %.2f s\n",
                        Engine::EnumToString(level).c_str(), result.Records.size(), result.Attempts, result.Rejected,
                        wall, Quantile(result.Seconds, 0.5), Quantile(result.Seconds, 0.9));
            // A short level only changes the exit code; the puzzles it did yield are kept and
            // written.
            if (static_cast<int>(result.Records.size()) < count) status = 1;
            records.insert(records.end(), result.Records.begin(), result.Records.end());
            // Written after every difficulty, so that a long build stopped
            // halfway keeps the difficulties it finished.
            PoolWriter::Write(file, german ? "_de" : "", records);
        }
        // The file is read back through the loader, and the figures below describe what that
        // accepts rather than the records in memory, so a refused puzzle is missing from them.
        std::vector<CrosswordData> loaded;
        int faults = LoadCheck(file, &loaded);
        std::printf("wrote %s: %zu records, the game's loader accepts %zu (%d refused)\n", file.string().c_str(),
                    records.size(), loaded.size(), faults);
        if (faults) status = 1;
        for (Difficulty level : kLevels) PrintFigures(loaded, level, &lexicon, german);
        PrintPoolFigures(loaded);
    }
    return status;
}

// Prints figures for the accepted records even if some were refused. Only refusals make the result
// 1; shape faults are printed but do not affect it.
int CmdFigures(const Paths& paths, const fs::path& file) {
    std::vector<CrosswordData> records;
    int faults = LoadCheck(file, &records);
    Lexicon lexicon = Lexicon::Load(paths.Lexicon(IsGermanPool(file)));
    std::printf("%s: %zu records accepted, %d refused\n", file.string().c_str(), records.size(), faults);
    for (Difficulty level : kLevels) PrintFigures(records, level, &lexicon, IsGermanPool(file));
    PrintPoolFigures(records);
    return faults ? 1 : 0;
}

// Gathers the word lists, blocklist, hyphenation and editorial decisions for one language and runs
// ContentChecker over the pool. It stops before any of that if the loader refuses a record. The
// result is 1 as soon as one content fault is counted, so a script can use it as a test.
int CmdFaults(const Paths& paths, const fs::path& file, int list) {
    const bool german = IsGermanPool(file);
    std::vector<CrosswordData> records;
    if (LoadCheck(file, &records)) return 1;
    const std::string lang = german ? "de" : "en";
    auto entries = WordBlocklist::ReadList(paths.Tool() / ("blocklist-" + lang + ".txt"));
    const fs::path naughty = paths.Tool() / "node_modules/naughty-words" / (lang + ".json");
    // The package list is optional and its absence only prints a note, while ReadList throws if
    // one of our own lists cannot be opened.
    if (fs::exists(naughty)) {
        auto more = WordBlocklist::ReadJsonList(naughty);
        entries.insert(entries.end(), more.begin(), more.end());
    } else {
        std::fprintf(stderr, "note: %s is missing (npm ci in tools/puzzlegen); only our own blocklist is used\n",
                     naughty.string().c_str());
    }
    // These two sets keep every line, capitalised ones included, in lower case and with umlauts
    // intact. They differ from the vocabulary passed to the blocklist below.
    const auto own = ReadWordList(paths.WordList(german), false, false);
    const auto other = ReadWordList(paths.WordList(!german), false, false);
    // The vocabulary has to match WordBlocklist::Normal: transliterated for German, plain lower
    // case for English. English also leaves out capitalised lines, so a name does not count as the
    // other part of a compound.
    WordBlocklist blocklist(entries, WordBlocklist::ReadList(paths.Tool() / ("allowlist-" + lang + ".txt")), german,
                            german ? ReadWordList(paths.WordList(true), false, true)
                                   : ReadWordList(paths.WordList(false), true, false));
    Hyphenation hyphenation(paths.Patterns(german),
                            german ? std::unordered_set<std::string>{} : ReadWordList(paths.WordList(false), true, false));
    auto decisions = EditorialDecisions::Load(paths.Tool() / "editorial", lang);
    std::unordered_set<std::string> denylist;
    for (const auto& w : WordBlocklist::ReadList(paths.Tool() / ("denylist-" + lang + ".txt"))) denylist.insert(w);
    ContentChecker checker({german, blocklist, hyphenation, decisions, denylist, own, other});
    auto report = checker.Check(records);
    std::printf("%s: %zu puzzles, %zu editorial decisions\n", file.string().c_str(), records.size(), decisions.Size());
    int total = 0;
    // Going through Kinds() rather than the counts fixes the order and prints kinds without faults
    // as well. The total covers exactly these kinds.
    for (const auto& kind : ContentChecker::Kinds()) {
        std::printf("  %-42s %d\n", kind.c_str(), report.Counts[kind]);
        total += report.Counts[kind];
    }
    // Counts the lines printed per kind, so with list = 5 each kind shows its first five faults
    // however the kinds are mixed in the report; 0 shows none.
    std::map<std::string, int> shown;
    for (const auto& f : report.Faults)
        if (shown[f.Kind]++ < list) std::printf("    %s: %s\n", f.Kind.c_str(), f.Where.c_str());
    return total ? 1 : 0;
}

// Prints up to n randomly drawn answer and clue pairs, per difficulty or from the whole pool.
// Loader faults are printed but do not stop it, and only a pool without clues gives 1.
int CmdSample(const fs::path& file, int n, std::uint64_t seed, bool perDifficulty) {
    std::vector<CrosswordData> records;
    LoadCheck(file, &records);
    // Without perDifficulty all pairs go under the one key Easy, which makes the loop below a
    // single draw over the pool; the level column is then left blank.
    std::map<Difficulty, std::vector<std::pair<std::string, std::string>>> pairs;
    for (const auto& r : records)
        for (const auto& q : r.Questions) pairs[perDifficulty ? r.Difficulty : Difficulty::Easy].emplace_back(q.Answer, q.Question);
    if (pairs.empty()) { std::fprintf(stderr, "no clues in %s\n", file.string().c_str()); return 1; }
    // One generator runs through the groups in key order, so a group's draw depends on the sizes
    // of those before it as well as on the seed.
    std::mt19937_64 rng(seed);
    for (auto& [level, list] : pairs) {
        std::shuffle(list.begin(), list.end(), rng);
        for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i) {
            const auto& [answer, clue] = list[static_cast<std::size_t>(i)];
            std::printf("%-10s %-14s %s\n", perDifficulty ? Engine::EnumToString(level).c_str() : "", answer.c_str(),
                        ClueRules::Unwrap(clue).c_str());
        }
    }
    return 0;
}

// Generates a single puzzle with no pool usage, then prints the search statistics, the grid, the
// clues and the checker's figures. The result is 1 if the seed gives no puzzle or the puzzle has
// shape faults.
int CmdShow(const Paths& paths, bool german, Difficulty level, std::uint64_t seed) {
    Lexicon lexicon = Lexicon::Load(paths.Lexicon(german));
    auto profile = DifficultyProfile::For(level, german);
    PuzzleGenerator gen(lexicon, profile);
    PuzzleGenerator::Stats stats;
    auto t0 = std::chrono::steady_clock::now();
    auto rec = gen.Generate(seed, nullptr, &stats);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.3f s, %d patterns (%d not found, %d filled), %lld fill steps\n", s, stats.Patterns,
                stats.FailedPatterns, stats.Filled, static_cast<long long>(stats.Nodes));
    if (!rec) return 1;
    rec->Number = 1;
    std::vector<std::string> grid(static_cast<std::size_t>(rec->Height), std::string(static_cast<std::size_t>(rec->Width), '.'));
    // Question coordinates count from 1, hence the - 1 on each index. Cells that get neither a '#'
    // nor a letter keep their '.', which makes gaps visible.
    for (const auto& q : rec->Questions) grid[static_cast<std::size_t>(q.Y - 1)][static_cast<std::size_t>(q.X - 1)] = '#';
    for (const auto& q : rec->Questions) {
        // The defaults read to the right, so the first three cases only move the start and the
        // other three also turn the reading downwards. For a clue at (3,4), DownRight starts at
        // (3,5) and goes on to (4,5), while LeftDown starts at (2,4) and goes on to (2,5).
        int x = q.X, y = q.Y, dx = 1, dy = 0;
        using D = Assets::Scripts::CrosswordModel::QuestionDirection;
        switch (q.Direction) {
        case D::Right: x += 1; break;
        case D::UpRight: y -= 1; break;
        case D::DownRight: y += 1; break;
        case D::Down: y += 1; dx = 0; dy = 1; break;
        case D::RightDown: x += 1; dx = 0; dy = 1; break;
        case D::LeftDown: x -= 1; dx = 0; dy = 1; break;
        }
        // Relies on every answer lying inside Width by Height. A crossing cell is written once per
        // answer and shows the letter written last.
        for (char c : q.Answer) { grid[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = c; x += dx; y += dy; }
    }
    for (const auto& row : grid) {
        for (char c : row) std::printf(" %c", c);
        std::printf("\n");
    }
    for (const auto& q : rec->Questions)
        std::printf("(%d,%d) %-9s %-12s %s\n", q.X, q.Y, Engine::EnumToString(q.Direction).c_str(), q.Answer.c_str(),
                    q.Question.c_str());
    auto rep = PuzzleChecker::Check(*rec, &profile);
    std::printf("clue cells %.1f %%, crossed %.1f %%, mean length %.2f, two-letter %.1f %%, three-letter %.1f %%\n",
                100 * rep.ClueShare(), 100 * rep.CrossedShare(), rep.MeanLength(), 100 * rep.TwoLetterShare(),
                100 * rep.ThreeLetterShare());
    for (const auto& f : rep.Faults) std::printf("FAULT %s\n", f.c_str());
    return rep.Faults.empty() ? 0 : 1;
}

// Builds puzzles from `seeds` seeds with a fresh pool and prints how many
// were found, their shape and the time per puzzle: the figures to tune a
// profile's crossed-share aims and fill budget by.
int CmdTrial(const Paths& paths, bool german, Difficulty level, int seeds, const std::vector<double>& aims,
             long long budget, int patternsPerSeed, int patternSteps, int maxFour, int ahead, int maxLength, int width, int height) {
    Lexicon lexicon = Lexicon::Load(paths.Lexicon(german));
    auto profile = DifficultyProfile::For(level, german);
    // An empty list or a value of 0 means "keep the profile's own", which is why the trial options
    // in main default to that. The overrides are made before the generator is built, and the same
    // changed profile is later used for the check.
    if (!aims.empty()) profile.CrossedAims = aims;
    if (budget > 0) profile.FillBudget = budget;
    if (patternsPerSeed > 0) profile.MaxPatterns = patternsPerSeed;
    if (patternSteps > 0) profile.PatternSteps = patternSteps;
    if (maxFour > 0) profile.MaxFourLetterRuns = maxFour;
    if (maxLength > 0) profile.MaxLength = maxLength;
    if (width > 0) profile.Width = width;
    if (height > 0) profile.Height = height;
    PuzzleGenerator gen(lexicon, profile);
    std::vector<double> seconds, crossed;
    long long patterns = 0, filled = 0, missed = 0;
    int found = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int s = 1; s <= seeds; ++s) {
        PuzzleGenerator::Stats stats;
        auto t = std::chrono::steady_clock::now();
        // The pool seed is fixed at 1 and s counts from 1, so two trials with the same options try
        // the same seeds and their figures can be compared. The null usage means no earlier puzzle
        // influences a seed.
        auto rec = gen.Generate(PoolBuilder::SeedOf(1, level, s), nullptr, &stats, 0, 0, ahead);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
        patterns += stats.Patterns;
        filled += stats.Filled;
        missed += stats.FailedPatterns;
        if (!rec) continue;
        rec->Number = s;
        auto rep = PuzzleChecker::Check(*rec, &profile);
        // A puzzle with shape faults does not count as found, but its patterns and time stay in
        // the totals.
        if (!rep.Faults.empty()) {
            std::printf("seed %d refused: %s\n", s, rep.Faults.front().c_str());
            continue;
        }
        ++found;
        crossed.push_back(rep.CrossedShare());
    }
    // Both averages divide the same total time, failed seeds included: 60 s for 20 seeds with 15
    // puzzles gives 3.00 s per seed and 4.00 s per puzzle. The max with 1 avoids dividing by zero
    // when nothing was found.
    double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s %s: %d of %d seeds gave a puzzle, %lld patterns (%lld not found, %lld filled), %.2f s per seed, "
                "%.2f s per puzzle",
                german ? "de" : "en", Engine::EnumToString(level).c_str(), found, seeds, patterns, missed, filled,
                all / std::max(1, seeds), all / std::max(1, found));
    if (!crossed.empty())
        std::printf(", crossed min %.1f %% median %.1f %%", 100 * *std::min_element(crossed.begin(), crossed.end()),
                    100 * Quantile(crossed, 0.5));
    std::printf("\n");
    return found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds the arrow-word puzzle pools, prints their figures and content faults, samples their clues."};
    app.set_version_flag("--version", std::string("puzzlegen ") + PUZZLEGEN_VERSION);
    // Exactly one subcommand must be given; the dispatch at the end relies on that.
    app.require_subcommand(1);
    Paths paths;
    std::string root = ".";
    app.add_option("--root", root, "the source tree: lexicons, pools, lists and editorial decisions below it")
        ->capture_default_str();
    // The options bind to strings, while Paths holds fs::path. Starting from the Paths values
    // keeps the defaults shown in the help in step with the struct.
    std::string hyphen = paths.Hyphen.string(), dict = paths.Dict.string();
    app.add_option("--hyphen-dir", hyphen, "folder of the hyphenation patterns (hyph_en_US.dic, hyph_de_DE.dic)")
        ->capture_default_str();
    app.add_option("--dict-dir", dict, "folder of the word lists (american-english, ngerman)")->capture_default_str();

    // CLI11 keeps references to the variables bound to options, so they must all live in main
    // until parsing is over.
    std::string lang = "both";
    std::vector<int> count{150};
    std::uint64_t seed = 20240601;
    // hardware_concurrency may return 0 when the number is unknown, so at least one thread is
    // used.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string out;
    bool resume = false;
    auto* pool = app.add_subcommand("pool", "build the pools from the lexicons and write them");
    pool->add_option("--lang", lang, "en, de or both")->check(CLI::IsMember({"en", "de", "both"}))->capture_default_str();
    pool->add_option("--count", count, "puzzles per difficulty: one number, or one per difficulty")
        ->capture_default_str()
        ->expected(1, 3);
    pool->add_option("--seed", seed, "pool seed")->capture_default_str();
    pool->add_option("--threads", threads, "worker threads")->capture_default_str();
    std::vector<int> attempts{8};
    pool->add_option("--attempts", attempts, "seeds tried at most per wanted puzzle: one number, or one per difficulty")
        ->capture_default_str()
        ->expected(1, 3);
    pool->add_option("--out", out, "output folder (default: assets/puzzles under --root)");
    pool->add_flag("--resume", resume, "keep the difficulties a stopped build of the same options finished in --out");

    // Shared by figures, faults and sample, which is harmless because only one subcommand runs. It
    // stays empty only for sample, where it is optional.
    std::string file;
    auto* figures = app.add_subcommand("figures", "shape and vocabulary figures of a pool");
    figures->add_option("file", file, "pool JSON")->required();

    int list = 5;
    auto* faults = app.add_subcommand("faults", "content fault counts of a pool, kind by kind");
    faults->add_option("file", file, "pool JSON")->required();
    faults->add_option("--list", list, "faults listed per kind")->capture_default_str();

    int n = 20;
    std::uint64_t sampleSeed = 7;
    bool perDifficulty = false;
    auto* sample = app.add_subcommand("sample", "random clues of a pool");
    // Positional arguments are filled in the order they are added, so a pool file can be named
    // only after a number, as in "sample 20 pool.json".
    sample->add_option("n", n, "clues (per difficulty with --per-difficulty)")->capture_default_str();
    sample->add_option("file", file, "pool JSON (default: the English pool)");
    sample->add_option("--seed", sampleSeed, "draw seed")->capture_default_str();
    sample->add_flag("--per-difficulty", perDifficulty, "draw n clues of every difficulty");

    // Bound by both show and trial, like showLang below; a changed default affects the two of
    // them.
    std::string level = "Normal";
    std::uint64_t showSeed = 1;
    std::string showLang = "en";
    auto* show = app.add_subcommand("show", "build one puzzle and print it");
    show->add_option("--lang", showLang, "en or de")->check(CLI::IsMember({"en", "de"}))->capture_default_str();
    show->add_option("--difficulty", level, "Easy, Normal or Difficult")
        ->check(CLI::IsMember({"Easy", "Normal", "Difficult"}))
        ->capture_default_str();
    show->add_option("--seed", showSeed, "puzzle seed")->capture_default_str();

    int seeds = 20;
    std::vector<double> aims;
    long long budget = 0;
    int patternsPerSeed = 0;
    int patternSteps = 0;
    int maxFour = 0;
    int ahead = 0;
    int maxLength = 0;
    int width = 0, height = 0;
    auto* trial = app.add_subcommand("trial", "build puzzles from several seeds with a fresh pool, print the fill rate");
    trial->add_option("--lang", showLang, "en or de")->check(CLI::IsMember({"en", "de"}))->capture_default_str();
    trial->add_option("--difficulty", level, "Easy, Normal or Difficult")
        ->check(CLI::IsMember({"Easy", "Normal", "Difficult"}))
        ->capture_default_str();
    trial->add_option("--seeds", seeds, "seeds to try")->capture_default_str();
    trial->add_option("--aims", aims, "crossed shares to aim at, densest first (default: the profile's)");
    trial->add_option("--budget", budget, "fill steps per pattern (default: the profile's)");
    trial->add_option("--patterns", patternsPerSeed, "patterns per seed (default: the profile's)");
    trial->add_option("--pattern-steps", patternSteps, "search steps per pattern (default: the profile's)");
    trial->add_option("--ahead", ahead, "puzzles a fresh pool would still want: short slots kept to their share (default: no share)");
    trial->add_option("--max-four", maxFour, "four-letter slots per puzzle at most (default: the profile's)");
    trial->add_option("--max-length", maxLength, "longest answer slot (default: the profile's)");
    trial->add_option("--width", width, "grid columns (default: the profile's)");
    trial->add_option("--height", height, "grid rows (default: the profile's)");

    // On a parse error, and also for --help or --version, this macro returns from main with
    // CLI11's exit code, so nothing below runs.
    CLI11_PARSE(app, argc, argv);
    // The folders can be copied only now, since the strings hold nothing but their defaults before
    // parsing.
    paths.Root = root;
    paths.Hyphen = hyphen;
    paths.Dict = dict;
    // Unreadable files and malformed JSON arrive here as exceptions and become one line on stderr
    // with exit code 1, the same code the commands return for faults.
    try {
        if (*pool) return CmdPool(paths, lang, count, seed, threads, attempts, out, resume);
        if (*figures) return CmdFigures(paths, file);
        if (*faults) return CmdFaults(paths, file, list);
        // Only sample falls back to a default pool, the English one under --root.
        if (*sample) return CmdSample(file.empty() ? paths.Pool(false) : fs::path(file), n, sampleSeed, perDifficulty);
        // IsMember has already limited the name to the three levels, so the Normal fallback
        // matters only if that list and the enum's names drift apart.
        if (*trial)
            return CmdTrial(paths, showLang == "de", Engine::ParseEnum<Difficulty>(level).value_or(Difficulty::Normal),
                            seeds, aims, budget, patternsPerSeed, patternSteps, maxFour, ahead, maxLength, width, height);
        if (*show)
            return CmdShow(paths, showLang == "de",
                           Engine::ParseEnum<Difficulty>(level).value_or(Difficulty::Normal), showSeed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "puzzlegen: %s\n", e.what());
        return 1;
    }
    // Reached only if a subcommand is added without a branch above, as one is required and each
    // present one returns.
    return 2;
}
