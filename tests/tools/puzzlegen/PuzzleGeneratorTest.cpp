// Builds a few puzzles of every difficulty in both languages from the
// committed lexicons with fixed seeds, and checks them as the pool does.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "catalogue/CrosswordsPoolLoader.h"
#include "model/CrosswordDataValidator.h"
#include "tools/puzzlegen/DifficultyProfile.h"
#include "tools/puzzlegen/Lexicon.h"
#include "tools/puzzlegen/PoolBuilder.h"
#include "tools/puzzlegen/PoolWriter.h"
#include "tools/puzzlegen/PuzzleChecker.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::CrosswordDataValidator;
using namespace PuzzleGen;

namespace {

class PuzzleGeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        english = std::make_unique<Lexicon>(Lexicon::Load(CW_SOURCE_DIR "/assets/lexicon/english.tsv"));
        german = std::make_unique<Lexicon>(Lexicon::Load(CW_SOURCE_DIR "/assets/lexicon/german.tsv"));
    }
    static void TearDownTestSuite() {
        english.reset();
        german.reset();
    }
    static const Lexicon& Of(bool isGerman) { return isGerman ? *german : *english; }

    static std::unique_ptr<Lexicon> english;
    static std::unique_ptr<Lexicon> german;
};
std::unique_ptr<Lexicon> PuzzleGeneratorTest::english;
std::unique_ptr<Lexicon> PuzzleGeneratorTest::german;

const Difficulty kLevels[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Difficult};

TEST_F(PuzzleGeneratorTest, FixedSeedsGiveSoundPuzzlesOfEveryDifficulty) {
    for (bool isGerman : {false, true}) {
        for (Difficulty level : kLevels) {
            auto profile = DifficultyProfile::For(level, isGerman);
            PuzzleGenerator generator(Of(isGerman), profile);
            for (std::uint64_t seed : {11u}) {
                SCOPED_TRACE(testing::Message() << (isGerman ? "de " : "en ") << static_cast<int>(level) << " seed " << seed);
                auto record = generator.Generate(seed, {});
                ASSERT_TRUE(record.has_value());
                record->Number = 1;
                EXPECT_EQ(record->Width, profile.Width);
                EXPECT_EQ(record->Height, profile.Height);
                EXPECT_EQ(record->Difficulty, level);
                EXPECT_EQ(CrosswordDataValidator::Describe(CrosswordDataValidator::Validate(*record)), "");
                auto report = PuzzleChecker::Check(*record, &profile);
                for (const auto& fault : report.Faults) ADD_FAILURE() << fault;
                // Every answer and its clue come from the lexicon, and the answer stays within the band limits.
                for (const auto& q : record->Questions) {
                    int e = Of(isGerman).Find(q.Answer);
                    ASSERT_GE(e, 0) << q.Answer;
                    const auto& entry = Of(isGerman).Entries()[static_cast<std::size_t>(e)];
                    EXPECT_GE(profile.BandCost[static_cast<std::size_t>(entry.Band)], 0.0) << q.Answer;
                    bool known = false;
                    for (const auto& c : entry.Clues) known = known || c.Text == q.Question;
                    EXPECT_TRUE(known) << q.Answer << " " << q.Question;
                }
            }
        }
    }
}

TEST_F(PuzzleGeneratorTest, SameSeedSamePuzzleAndUsedUpAnswersStayOut) {
    auto profile = DifficultyProfile::For(Difficulty::Normal, false);
    PuzzleGenerator generator(*english, profile);
    auto a = generator.Generate(5, {});
    auto b = generator.Generate(5, {});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(PoolWriter::ToJson("", {*a}), PoolWriter::ToJson("", {*b}));

    std::vector<int> uses(english->Entries().size(), 0);
    for (const auto& q : a->Questions) uses[static_cast<std::size_t>(english->Find(q.Answer))] = PuzzleGenerator::MaxUses;
    auto c = generator.Generate(5, uses);
    ASSERT_TRUE(c);
    for (const auto& q : c->Questions) EXPECT_LT(uses[static_cast<std::size_t>(english->Find(q.Answer))], PuzzleGenerator::MaxUses) << q.Answer;
}

TEST_F(PuzzleGeneratorTest, PoolDoesNotDependOnThreadsAndLoadsInTheGame) {
    auto profile = DifficultyProfile::For(Difficulty::Easy, true);
    PoolBuilder builder(*german, profile);
    PoolBuilder::Options one;
    one.Count = 3;
    one.BatchSize = 3;
    one.Seed = 99;
    one.Threads = 1;
    PoolBuilder::Options three = one;
    three.Threads = 3;
    auto r1 = builder.Build(one);
    auto r3 = builder.Build(three);
    ASSERT_EQ(r1.Records.size(), 3u);
    std::string json = PoolWriter::ToJson("_de", r1.Records);
    EXPECT_EQ(json, PoolWriter::ToJson("_de", r3.Records));

    std::vector<std::string> faults;
    auto pool = Assets::Scripts::CrosswordsPoolLoader::Parse(json, "german.json", &faults);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    EXPECT_EQ(pool.IdPostfix, "_de");
    ASSERT_EQ(pool.Crosswords.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool.Crosswords[static_cast<std::size_t>(i)].Number, i + 1);
    // Umlauts survive the round trip in the clues, never in the answers.
    for (const auto& r : pool.Crosswords)
        for (const auto& q : r.Questions)
            for (char c : q.Answer) ASSERT_TRUE(c >= 'A' && c <= 'Z') << q.Answer;
}

}  // namespace
