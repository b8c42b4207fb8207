// puzzlegen: builds the English and German puzzle pools, prints their figures
// and samples their clues.
//
//   puzzlegen pool [--lang en|de|both] [--count N] [--seed S] [--threads T] [--out DIR]
//   puzzlegen figures FILE
//   puzzlegen sample N [FILE] [--seed S]
//   puzzlegen show [--lang en|de] [--difficulty Easy|Normal|Difficult] [--seed S]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/CrosswordsPoolLoader.h"
#include "platform/core/EnumNames.h"
#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PoolBuilder.h"
#include "tools/puzzlegen/PoolWriter.h"
#include "tools/puzzlegen/PuzzleChecker.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using namespace PuzzleGen;

namespace {

const Difficulty kLevels[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Difficult};

struct Args {
    std::vector<std::string> Positional;
    std::map<std::string, std::string> Named;
    std::string Get(const std::string& key, const std::string& fallback) const {
        auto it = Named.find(key);
        return it == Named.end() ? fallback : it->second;
    }
};

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 2; i < argc; ++i) {
        std::string s = argv[i];
        if (s.rfind("--", 0) == 0 && i + 1 < argc) a.Named[s.substr(2)] = argv[++i];
        else a.Positional.push_back(s);
    }
    return a;
}

std::string LexiconPath(bool german) {
    return std::string(CW_SOURCE_DIR) + (german ? "/assets/lexicon/german.tsv" : "/assets/lexicon/english.tsv");
}

std::string PoolPath(const std::string& dir, bool german) {
    return dir + (german ? "/german.json" : "/english.json");
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

void ProgressBar(const std::string& label, int done, int total) {
    const int width = 40;
    int filled = total ? done * width / total : width;
    std::fprintf(stderr, "\r%-18s [%s%s] %4d/%d", label.c_str(), std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), '.').c_str(), done, total);
    if (done >= total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

// Shape and vocabulary figures of the records of one difficulty.
void PrintFigures(const std::vector<CrosswordData>& records, Difficulty level, const Lexicon* lexicon) {
    std::vector<double> clue, crossed, mean, two;
    int faults = 0, answers = 0, twoClueCells = 0, clueCells = 0;
    std::map<std::string, int> uses;
    std::map<int, int> bands;
    std::map<char, int> kinds;
    int count = 0;
    for (const auto& r : records) {
        if (r.Difficulty != level) continue;
        ++count;
        auto profile = DifficultyProfile::For(level, false);
        auto rep = PuzzleChecker::Check(r, &profile);
        faults += static_cast<int>(rep.Faults.size());
        clue.push_back(rep.ClueShare());
        crossed.push_back(rep.CrossedShare());
        mean.push_back(rep.MeanLength());
        two.push_back(rep.TwoLetterShare());
        answers += rep.Answers;
        twoClueCells += rep.TwoClueCells;
        clueCells += rep.ClueCells;
        for (const auto& q : r.Questions) {
            ++uses[q.Answer];
            if (!lexicon) continue;
            int e = lexicon->Find(q.Answer);
            if (e < 0) continue;
            const auto& entry = lexicon->Entries()[static_cast<std::size_t>(e)];
            ++bands[entry.Band];
            for (const auto& c : entry.Clues)
                if (c.Text == q.Question) { ++kinds[c.Kind]; break; }
        }
    }
    if (count == 0) { std::printf("%-10s no puzzles\n", Engine::EnumToString(level).c_str()); return; }
    int maxUse = 0;
    for (const auto& [a, n] : uses) maxUse = std::max(maxUse, n);
    auto mm = [](const std::vector<double>& v, double scale) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%5.1f %5.1f %5.1f", scale * *std::min_element(v.begin(), v.end()),
                      scale * Quantile(v, 0.5), scale * *std::max_element(v.begin(), v.end()));
        return std::string(buf);
    };
    std::printf("%-10s puzzles %d, faults %d, answers %d (distinct %zu, most uses %d), two-clue cells %.0f %%\n",
                Engine::EnumToString(level).c_str(), count, faults, answers, uses.size(), maxUse,
                100.0 * twoClueCells / std::max(1, clueCells));
    std::printf("           (min median max) clue cells %% %s | crossed %% %s | mean length %s | two-letter %% %s\n",
                mm(clue, 100).c_str(), mm(crossed, 100).c_str(), mm(mean, 1).c_str(), mm(two, 100).c_str());
    if (lexicon) {
        std::printf("           answer bands 1..5:");
        for (int b = 1; b <= 5; ++b) std::printf(" %.0f%%", 100.0 * bands[b] / std::max(1, answers));
        std::printf(" | clue kinds:");
        for (auto [k, n] : kinds) std::printf(" %c %.0f%%", k, 100.0 * n / std::max(1, answers));
        std::printf("\n");
    }
}

int LoadCheck(const std::string& path, std::vector<CrosswordData>* out) {
    std::vector<std::string> faults;
    auto pool = Assets::Scripts::CrosswordsPoolLoader::LoadFile(path, &faults);
    for (const auto& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    if (out) *out = pool.Crosswords;
    return static_cast<int>(faults.size());
}

int CmdPool(const Args& args) {
    std::string lang = args.Get("lang", "both");
    int count = std::stoi(args.Get("count", "150"));
    std::uint64_t seed = std::stoull(args.Get("seed", "20240601"));
    int threads = std::stoi(args.Get("threads", std::to_string(std::max(1u, std::thread::hardware_concurrency()))));
    std::string outDir = args.Get("out", std::string(CW_SOURCE_DIR) + "/assets/puzzles");
    int status = 0;
    for (bool german : {false, true}) {
        if ((german && lang == "en") || (!german && lang == "de")) continue;
        Lexicon lexicon = Lexicon::Load(LexiconPath(german));
        std::vector<CrosswordData> records;
        std::printf("== %s pool (%zu lexicon answers, %d threads, seed %llu)\n", german ? "German" : "English",
                    lexicon.Entries().size(), threads, static_cast<unsigned long long>(seed));
        std::map<Difficulty, std::vector<double>> seconds;
        for (Difficulty level : kLevels) {
            auto profile = DifficultyProfile::For(level, german);
            PoolBuilder builder(lexicon, profile);
            PoolBuilder::Options o;
            o.Count = count;
            o.Seed = seed + (german ? 1000 : 0);
            o.Threads = threads;
            std::string label = (german ? "de " : "en ") + Engine::EnumToString(level);
            o.Progress = [&](int done, int total) { ProgressBar(label, done, total); };
            auto t0 = std::chrono::steady_clock::now();
            auto result = builder.Build(o);
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::printf("%-10s %zu puzzles from %d seeds (%d refused) in %.1f s wall; per puzzle on one thread: "
                        "median %.2f s, 90th percentile %.2f s\n",
                        Engine::EnumToString(level).c_str(), result.Records.size(), result.Attempts, result.Rejected,
                        wall, Quantile(result.Seconds, 0.5), Quantile(result.Seconds, 0.9));
            if (static_cast<int>(result.Records.size()) < count) status = 1;
            records.insert(records.end(), result.Records.begin(), result.Records.end());
        }
        std::string path = PoolPath(outDir, german);
        PoolWriter::Write(path, german ? "_de" : "", records);
        std::vector<CrosswordData> loaded;
        int faults = LoadCheck(path, &loaded);
        std::printf("wrote %s: %zu records, the game's loader accepts %zu (%d refused)\n", path.c_str(),
                    records.size(), loaded.size(), faults);
        if (faults) status = 1;
        for (Difficulty level : kLevels) PrintFigures(loaded, level, &lexicon);
    }
    return status;
}

int CmdFigures(const Args& args) {
    if (args.Positional.empty()) { std::fprintf(stderr, "usage: puzzlegen figures FILE\n"); return 2; }
    std::vector<CrosswordData> records;
    int faults = LoadCheck(args.Positional[0], &records);
    bool german = args.Positional[0].find("german") != std::string::npos;
    Lexicon lexicon = Lexicon::Load(LexiconPath(german));
    std::printf("%s: %zu records accepted, %d refused\n", args.Positional[0].c_str(), records.size(), faults);
    for (Difficulty level : kLevels) PrintFigures(records, level, &lexicon);
    return faults ? 1 : 0;
}

int CmdSample(const Args& args) {
    int n = args.Positional.empty() ? 20 : std::stoi(args.Positional[0]);
    std::string path = args.Positional.size() > 1 ? args.Positional[1]
                                                  : std::string(CW_SOURCE_DIR) + "/assets/puzzles/english.json";
    std::vector<CrosswordData> records;
    LoadCheck(path, &records);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& r : records)
        for (const auto& q : r.Questions) pairs.emplace_back(q.Answer, q.Question);
    if (pairs.empty()) { std::fprintf(stderr, "no clues in %s\n", path.c_str()); return 1; }
    std::mt19937_64 rng(std::stoull(args.Get("seed", "7")));
    std::shuffle(pairs.begin(), pairs.end(), rng);
    for (int i = 0; i < n && i < static_cast<int>(pairs.size()); ++i) {
        std::string line = pairs[static_cast<std::size_t>(i)].second;
        std::string flat;
        for (char c : line)
            if (c != '+' && c != '-') flat += c;
        std::printf("%-14s %s\n", pairs[static_cast<std::size_t>(i)].first.c_str(), flat.c_str());
    }
    return 0;
}

int CmdShow(const Args& args) {
    bool german = args.Get("lang", "en") == "de";
    auto level = Engine::ParseEnum<Difficulty>(args.Get("difficulty", "Normal")).value_or(Difficulty::Normal);
    std::uint64_t seed = std::stoull(args.Get("seed", "1"));
    Lexicon lexicon = Lexicon::Load(LexiconPath(german));
    auto profile = DifficultyProfile::For(level, german);
    PuzzleGenerator gen(lexicon, profile);
    PuzzleGenerator::Stats stats;
    auto t0 = std::chrono::steady_clock::now();
    auto rec = gen.Generate(seed, {}, &stats);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.3f s, %d patterns (%d not found), %lld fill steps\n", s, stats.Patterns, stats.FailedPatterns,
                static_cast<long long>(stats.Nodes));
    if (!rec) return 1;
    rec->Number = 1;
    std::vector<std::string> grid(static_cast<std::size_t>(rec->Height), std::string(static_cast<std::size_t>(rec->Width), '.'));
    for (const auto& q : rec->Questions) grid[static_cast<std::size_t>(q.Y - 1)][static_cast<std::size_t>(q.X - 1)] = '#';
    CrosswordData copy = *rec;
    for (const auto& q : rec->Questions) {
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
    std::printf("clue cells %.1f %%, crossed %.1f %%, mean length %.2f, two-letter %.1f %%\n", 100 * rep.ClueShare(),
                100 * rep.CrossedShare(), rep.MeanLength(), 100 * rep.TwoLetterShare());
    for (const auto& f : rep.Faults) std::printf("FAULT %s\n", f.c_str());
    return rep.Faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "";
    Args args = Parse(argc, argv);
    try {
        if (cmd == "pool") return CmdPool(args);
        if (cmd == "figures") return CmdFigures(args);
        if (cmd == "sample") return CmdSample(args);
        if (cmd == "show") return CmdShow(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "puzzlegen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: puzzlegen pool [--lang en|de|both] [--count N] [--seed S] [--threads T] [--out DIR]\n"
                 "       puzzlegen figures FILE\n"
                 "       puzzlegen sample N [FILE] [--seed S]\n"
                 "       puzzlegen show [--lang en|de] [--difficulty Easy|Normal|Difficult] [--seed S]\n");
    return 2;
}
