// Builds a few puzzles of every difficulty from the committed English lexicon
// with fixed seeds, and checks them as the pool does: shape limits, answers
// only from the difficulties that allow them, Easy with direct clues only, and
// the pool-wide caps on answers and answer-clue pairs.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "catalogue/CrosswordsPoolLoader.h"
#include "model/CrosswordDataValidator.h"
#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PoolBuilder.h"
#include "tools/puzzlegen/PoolUsage.h"
#include "tools/puzzlegen/PoolWriter.h"
#include "tools/puzzlegen/PuzzleChecker.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::CrosswordDataValidator;
using namespace PuzzleGen;

namespace {

// The lexicons are static, so they are read once for all tests of the suite. The tests only read
// them, which keeps the tests independent of their order.
class PuzzleGeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // CW_SOURCE_DIR has to be a string literal, since it is joined to the path at compile
        // time. The tests therefore read the lexicon of the source tree, and changing that file
        // can change what a fixed seed gives.
        english = std::make_unique<Lexicon>(Lexicon::Load(CW_SOURCE_DIR "/assets/lexicon/english.tsv"));
        german = std::make_unique<Lexicon>(Lexicon::Load(CW_SOURCE_DIR "/assets/lexicon/german.tsv"));
    }
    static void TearDownTestSuite() {
        english.reset();
        german.reset();
    }
    // The reference is valid only between SetUpTestSuite and TearDownTestSuite, which resets both
    // pointers.
    static const Lexicon& Of(bool isGerman) { return isGerman ? *german : *english; }

    static std::unique_ptr<Lexicon> english;
    static std::unique_ptr<Lexicon> german;
};
std::unique_ptr<Lexicon> PuzzleGeneratorTest::english;
std::unique_ptr<Lexicon> PuzzleGeneratorTest::german;

const Difficulty kLevels[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Difficult};

TEST_F(PuzzleGeneratorTest, FixedSeedsGiveSoundPuzzlesOfEveryDifficulty) {
    {
        const bool isGerman = false;  // the German lexicon core is too small to fill these grids
        for (Difficulty level : kLevels) {
            auto profile = DifficultyProfile::For(level, isGerman);
            PuzzleGenerator generator(Of(isGerman), profile);
            // One seed per difficulty that fills (most seeds do not at Easy: its answers are few).
            const std::map<Difficulty, std::uint64_t> seeds = {
                {Difficulty::Easy, 34}, {Difficulty::Normal, 4}, {Difficulty::Difficult, 4}};
            // An ASSERT that fails in this loop leaves the whole test, so the levels after it are
            // not tried.
            for (std::uint64_t seed : {seeds.at(level)}) {
                SCOPED_TRACE(testing::Message() << (isGerman ? "de " : "en ") << static_cast<int>(level) << " seed " << seed);
                // The empty second argument passes no usage, so no answer is barred by earlier
                // puzzles.
                auto record = generator.Generate(seed, {});
                ASSERT_TRUE(record.has_value());
                record->Number = 1;
                EXPECT_EQ(record->Width, profile.Width);
                EXPECT_EQ(record->Height, profile.Height);
                EXPECT_EQ(record->Difficulty, level);
                EXPECT_EQ(CrosswordDataValidator::Describe(CrosswordDataValidator::Validate(*record)), "");
                // Passing the profile adds the shape limits of the difficulty to the general
                // checks.
                auto report = PuzzleChecker::Check(*record, &profile);
                for (const auto& fault : report.Faults) ADD_FAILURE() << fault;
                // Every answer and its clue come from the lexicon, and the answer stays within the band limits.
                for (const auto& q : record->Questions) {
                    // Find returns -1 for an answer the lexicon lacks, so the check must precede
                    // the index below.
                    int e = Of(isGerman).Find(q.Answer);
                    ASSERT_GE(e, 0) << q.Answer;
                    const auto& entry = Of(isGerman).Entries()[static_cast<std::size_t>(e)];
                    // A negative cost marks a band that this difficulty may not use.
                    EXPECT_GE(profile.BandCost[static_cast<std::size_t>(entry.Band)], 0.0) << q.Answer;
                    // The levels are compared as numbers, which needs the enumerators to rise from
                    // Easy to Difficult. An Easy puzzle thus takes Easy entries only, while a
                    // harder one may also take easier entries.
                    EXPECT_LE(static_cast<int>(entry.Level), static_cast<int>(level)) << q.Answer;
                    // The clue is looked up by its exact text, line break marks included. The
                    // pointer stays null if the generator changed the text or took it from another
                    // entry.
                    const Lexicon::Clue* clue = nullptr;
                    for (const auto& c : entry.Clues)
                        if (c.Text == q.Question) clue = &c;
                    ASSERT_NE(clue, nullptr) << q.Answer << " " << q.Question;
                    if (level == Difficulty::Easy) {
                        EXPECT_TRUE(clue->Direct()) << q.Answer << " " << q.Question;
                    }
                }
            }
        }
    }
}

TEST_F(PuzzleGeneratorTest, SameSeedSamePuzzleAndUsedUpAnswersStayOut) {
    auto profile = DifficultyProfile::For(Difficulty::Normal, false);
    PuzzleGenerator generator(*english, profile);
    // Both runs use the same generator object, so this also shows that the first run leaves
    // nothing behind that alters the second.
    auto a = generator.Generate(5, {});
    auto b = generator.Generate(5, {});
    ASSERT_TRUE(a && b);
    // Comparing the written JSON covers every field the writer puts out in one step.
    EXPECT_EQ(PoolWriter::ToJson("", {*a}), PoolWriter::ToJson("", {*b}));

    PoolUsage usage(*english);
    // Uses up every answer of the first puzzle. The index -1 belongs to no clue, so the answer is
    // counted without naming one.
    for (const auto& q : a->Questions) {
        const int e = english->Find(q.Answer);
        while (!usage.Exhausted(e)) usage.Add(e, -1);
    }
    // The seed is the same, yet the puzzle has to differ, because all answers of the first one are
    // now barred.
    auto c = generator.Generate(5, &usage);
    ASSERT_TRUE(c);
    for (const auto& q : c->Questions) EXPECT_FALSE(usage.Exhausted(english->Find(q.Answer))) << q.Answer;
}

TEST_F(PuzzleGeneratorTest, PoolDoesNotDependOnThreadsKeepsItsCapsAndLoadsInTheGame) {
#ifdef CW_SANITIZED
    GTEST_SKIP() << "three pools take minutes in the sanitizer build; the other generator tests run there";
#endif
    auto profile = DifficultyProfile::For(Difficulty::Normal, false);
    PoolBuilder builder(*english, profile);
    PoolBuilder::Options one;
    // Four puzzles in batches of two make the builder go through more than one batch.
    one.Count = 4;
    one.BatchSize = 2;
    one.Seed = 99;
    one.Threads = 1;
    // Copied from the first options so that the thread count is the only difference between the
    // two builds.
    PoolBuilder::Options three = one;
    three.Threads = 3;
    // Build records its answers in the usage it is given, so each build needs its own; a shared
    // one would bar answers in the second build and the results would differ.
    PoolUsage usage1(*english), usage3(*english);
    auto r1 = builder.Build(one, usage1);
    auto r3 = builder.Build(three, usage3);
    ASSERT_EQ(r1.Records.size(), 4u);
    std::string json = PoolWriter::ToJson("", r1.Records);
    EXPECT_EQ(json, PoolWriter::ToJson("", r3.Records));
    // More than half the puzzles are dense (so is the median of an even
    // count), none below the limit.
    int dense = 0;
    for (const auto& r : r1.Records) {
        const double share = PuzzleChecker::Check(r).CrossedShare();
        // The small tolerance keeps a share that lies exactly on the limit from failing through
        // rounding.
        EXPECT_GE(share, profile.MinCrossedShare - 1e-9);
        if (share >= profile.DenseCrossedShare - 1e-9) ++dense;
    }
    // The comparison is strict: with four puzzles, two dense ones give 4 > 4 and fail, three give
    // 6 > 4 and pass.
    EXPECT_GT(2 * dense, static_cast<int>(r1.Records.size()));

    std::vector<std::string> faults;
    auto pool = Assets::Scripts::CrosswordsPoolLoader::Parse(json, "english.json", &faults);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    ASSERT_EQ(pool.Crosswords.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pool.Crosswords[static_cast<std::size_t>(i)].Number, i + 1);

    // The usage carries over to the next difficulty: an answer and clue pair
    // used twice already never comes a third time.
    std::map<std::pair<std::string, std::string>, int> pairs;
    // Counts how often each answer and clue pair occurs in the whole pool, to be held against the
    // builder's own count.
    for (const auto& r : r1.Records)
        for (const auto& q : r.Questions) ++pairs[{q.Answer, q.Question}];
    for (const auto& r : r1.Records)
        for (const auto& q : r.Questions) {
            const int e = english->Find(q.Answer);
            const auto& clues = english->Entries()[static_cast<std::size_t>(e)].Clues;
            for (std::size_t c = 0; c < clues.size(); ++c)
                if (clues[c].Text == q.Question) {
                    // The comparison must come before the loop below, which raises the count to
                    // the cap. The extra parentheses are needed because the preprocessor would
                    // split the macro argument at the comma within the braces.
                    EXPECT_EQ(usage1.PairUses(e, static_cast<int>(c)), (pairs[{q.Answer, q.Question}]));
                    while (usage1.PairUses(e, static_cast<int>(c)) < PoolUsage::MaxPairUses) usage1.Add(e, static_cast<int>(c));
                }
        }
    // With the same options and seed, only the filled usage can steer this build away from the
    // pairs of the first one.
    auto next = builder.Build(one, usage1);
    for (const auto& r : next.Records)
        for (const auto& q : r.Questions) EXPECT_EQ(pairs.count({q.Answer, q.Question}), 0u) << q.Answer << " " << q.Question;
}

}  // namespace
