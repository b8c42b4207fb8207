// Seconds per valid puzzle of the arrow-word generator, per language and
// difficulty, on one thread: each iteration builds one puzzle from the next seed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

using Assets::Scripts::Difficulty;
using namespace PuzzleGen;

namespace {

// Both word lists load on the first call, whichever language is asked for, and stay loaded.
// BM_Puzzle makes that call before its timed loop, so reading the files is in no sample.
const Lexicon& LexiconOf(bool german) {
    static auto en = std::make_unique<Lexicon>(Lexicon::Load(CW_SOURCE_DIR "/assets/lexicon/english.tsv"));
    static auto de = std::make_unique<Lexicon>(Lexicon::Load(CW_SOURCE_DIR "/assets/lexicon/german.tsv"));
    return german ? *de : *en;
}

void BM_Puzzle(benchmark::State& state) {
    const bool german = state.range(0) == 1;
    const auto level = static_cast<Difficulty>(state.range(1));
    const auto profile = DifficultyProfile::For(level, german);
    PuzzleGenerator generator(LexiconOf(german), profile);
    std::vector<double> seconds;
    // Restarts at 1000 for each language and difficulty, so all six runs go through the same
    // seeds, 1000 to 1039 over 40 iterations.
    std::uint64_t seed = 1000;
    int failed = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto record = generator.Generate(seed++);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        // A failed attempt still leaves its time in the samples, so read the median and p90
        // together with this count.
        if (!record) ++failed;
        benchmark::DoNotOptimize(record);
    }
    std::sort(seconds.begin(), seconds.end());
    // Rounds to the nearest rank in the sorted samples and needs at least one. With 40, q 0.5
    // gives 0.5 * 39 + 0.5 = 20, and q 0.9 gives 35.6, cut to index 35.
    auto at = [&](double q) { return seconds[static_cast<std::size_t>(q * static_cast<double>(seconds.size() - 1) + 0.5)]; };
    state.counters["median_s"] = at(0.5);
    state.counters["p90_s"] = at(0.9);
    state.counters["failed"] = failed;
    state.SetLabel(std::string(german ? "German " : "English ") +
                   (level == Difficulty::Easy ? "Easy" : level == Difficulty::Normal ? "Normal" : "Difficult"));
}

}  // namespace

BENCHMARK(BM_Puzzle)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"german", "difficulty"})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
