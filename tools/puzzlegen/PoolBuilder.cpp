/*
 * Builds candidates in batches: worker threads draw slots from a shared counter and generate one
 * puzzle per slot, then the calling thread alone goes through the slots in order and accepts or
 * rejects each. The usage table is only read while workers run and changes after they are joined,
 * so it needs no lock and timing cannot alter what a candidate sees. The dense and sparse counts
 * carry over between batches and steer both what a batch aims for and what is accepted.
 */
#include "tools/puzzlegen/PoolBuilder.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "tools/puzzlegen/PuzzleChecker.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

namespace PuzzleGen {

using Assets::Scripts::CrosswordModel::CrosswordData;

PoolBuilder::PoolBuilder(const Lexicon& lexicon, const DifficultyProfile& profile)
    : _lexicon(lexicon), _profile(profile) {}

std::uint64_t PoolBuilder::SeedOf(std::uint64_t poolSeed, Assets::Scripts::Difficulty level, int attempt) {
    // splitmix64 of the three inputs
    std::uint64_t z = poolSeed * 0x9E3779B97F4A7C15ull + (static_cast<std::uint64_t>(level) << 40) +
                      static_cast<std::uint64_t>(attempt);
    // Each mixing step can be undone (xor with a right shift, multiplication by an odd number
    // modulo 2^64), so two different starting sums never give the same seed.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

PoolBuilder::Result PoolBuilder::Build(const Options& options, PoolUsage& usage) const {
    Result result;
    PuzzleGenerator generator(_lexicon, _profile);
    const int threads = std::max(1, options.Threads);
    const int maxAttempts = options.MaxAttempts > 0 ? options.MaxAttempts : options.Count * 8 + 64;
    // Accepted puzzles at and below the dense share. A sparse one is taken
    // only while the dense ones stay more than the sparse ones after it, so
    // that the median (for an even count, both middle puzzles) is dense.
    int dense = 0, sparse = 0;

    // The attempt limit is tested between batches only, so the last batch may run past it by up to
    // BatchSize - 1 seeds.
    while (static_cast<int>(result.Records.size()) < options.Count && result.Attempts < maxAttempts) {
        const int first = result.Attempts;
        const int batch = options.BatchSize;
        std::vector<std::optional<CrosswordData>> built(static_cast<std::size_t>(batch));
        std::vector<double> seconds(static_cast<std::size_t>(batch), 0.0);
        std::atomic<int> next{0};
        // With 2 dense and 0 sparse accepted, 0 + 1 < 2 leaves room for a sparse puzzle; with 2
        // and 1 there is none, so the whole batch must aim dense.
        const double minCrossed = sparse + 1 >= dense ? _profile.DenseCrossedShare : 0.0;
        const int ahead = options.Count - static_cast<int>(result.Records.size()) +
                          static_cast<int>(options.LaterPuzzles * _profile.LaterShortWordShare);
        auto work = [&] {
            // fetch_add hands each index to one thread, so the slots of built and seconds are
            // written without a lock.
            for (int k; (k = next.fetch_add(1)) < batch;) {
                auto t0 = std::chrono::steady_clock::now();
                built[static_cast<std::size_t>(k)] =
                    generator.Generate(SeedOf(options.Seed, _profile.Level, first + k), &usage, nullptr, 0, minCrossed, ahead);
                seconds[static_cast<std::size_t>(k)] =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            }
        };
        std::vector<std::thread> pool;
        // Starts at 1 because the calling thread runs work() too.
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (auto& t : pool) t.join();

        for (int k = 0; k < batch && static_cast<int>(result.Records.size()) < options.Count; ++k) {
            ++result.Attempts;
            auto& record = built[static_cast<std::size_t>(k)];
            if (!record) { ++result.Rejected; continue; }
            record->Number = static_cast<int>(result.Records.size()) + 1;
            auto rep = PuzzleChecker::Check(*record, &_profile);
            bool ok = rep.Faults.empty();
            const bool isDense = rep.CrossedShare() >= _profile.DenseCrossedShare - 1e-9;
            if (!isDense && sparse + 1 >= dense) ok = false;
            // Puzzles of one batch were built side by side: the later ones must still fit the caps.
            std::vector<std::pair<int, int>> uses;
            for (const auto& q : record->Questions) {
                const int e = _lexicon.Find(q.Answer);
                const int clue = _lexicon.FindClue(e, q.Question);
                uses.emplace_back(e, clue);
                if (e < 0 || clue < 0 || usage.Exhausted(e) || usage.PairUses(e, clue) >= PoolUsage::MaxPairUses) ok = false;
            }
            if (!ok) { ++result.Rejected; continue; }
            // Uses are added only once the whole record has passed, so a rejected puzzle leaves no
            // trace in the caps.
            for (auto [e, clue] : uses) usage.Add(e, clue);
            ++(isDense ? dense : sparse);
            result.Records.push_back(std::move(*record));
            result.Seconds.push_back(seconds[static_cast<std::size_t>(k)]);
        }
        if (options.Progress) options.Progress(static_cast<int>(result.Records.size()), options.Count);
    }
    return result;
}

}  // namespace PuzzleGen
