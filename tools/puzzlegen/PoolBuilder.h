#pragma once
// Builds the puzzles of one difficulty of a pool on several threads. Work goes
// in fixed batches of seeds; a batch sees the answer and clue uses of the pool
// so far (earlier difficulties and earlier batches), and its puzzles are
// accepted in seed order, so the pool depends on the seed only, not on the
// number of threads or their timing. More than half the accepted puzzles are
// as dense as the profile's dense share: a puzzle below it is accepted only
// while that holds, and a batch started when it would not hold builds dense
// puzzles only.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/CrosswordData.h"
#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PoolUsage.h"

namespace PuzzleGen {

class PoolBuilder {
public:
    struct Options {
        int Count = 150;
        std::uint64_t Seed = 1;
        int Threads = 1;
        int BatchSize = 15;
        // Seeds tried at most; 0: eight per wanted puzzle and 64 more.
        int MaxAttempts = 0;
        // Puzzles the pool builds after this difficulty's: each puzzle keeps
        // its short slots to its share of the short words left, a later
        // puzzle counting as the profile's LaterShortWordShare of one.
        int LaterPuzzles = 0;
        // Called on the calling thread after each batch with (accepted, wanted).
        std::function<void(int, int)> Progress;
    };
    struct Result {
        std::vector<Assets::Scripts::CrosswordModel::CrosswordData> Records;  // numbered 1..N
        std::vector<double> Seconds;  // per accepted puzzle, time to build it on one thread
        int Attempts = 0;             // seeds tried
        int Rejected = 0;             // built but refused (checks or answer uses)
    };

    PoolBuilder(const Lexicon& lexicon, const DifficultyProfile& profile);

    // Adds the uses of every accepted puzzle to `usage`, which the next difficulty of the pool goes on from.
    Result Build(const Options& options, PoolUsage& usage) const;

    // The seed of attempt k of a difficulty.
    static std::uint64_t SeedOf(std::uint64_t poolSeed, Assets::Scripts::Difficulty level, int attempt);

private:
    const Lexicon& _lexicon;
    DifficultyProfile _profile;
};

}  // namespace PuzzleGen
