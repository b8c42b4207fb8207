// The catalogue: which pool and number make the current crossword, the number
// range of a difficulty, the menu percentage and saving the crossword in play.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "frame/MetagameEvents.h"
#include "persistence/NumberProgress.h"
#include "tests/catalogue/CatalogueTestWorld.h"

namespace CatalogueTests {
namespace {

using Crosswords::MetagameEvents;

// Adds to the shared catalogue scene one way to set a player's puzzle number for a given language
// and difficulty, whatever language the test is running in.
class CrosswordsManagerTest : public CatalogueTestWorld {
protected:
    // NumberProgress() picks its record by the language in force, so the wanted language is set
    // before the call and the earlier one put back after the write. Without the switch, the German
    // 5 below would overwrite the English 2.
    void SetNumber(LanguageEnum language, Difficulty difficulty, int number) {
        const auto previous = Language.Language;
        Language.Language = language;
        auto& progress = State().NumberProgress();
        switch (difficulty) {
            case Difficulty::Easy: progress.EasyNumber = number; break;
            case Difficulty::Normal: progress.NormalNumber = number; break;
            case Difficulty::Difficult: progress.DifficultNumber = number; break;
        }
        // Restored last, because `progress` was fetched under the other language and the test must
        // go on in its own.
        Language.Language = previous;
    }
};

// Each language keeps its own pool and its own number. The German number 5 lies beyond the four
// English puzzles, so mixing up the two languages gives a wrong Id or no crossword at all.
TEST_F(CrosswordsManagerTest, LanguageSwitchUsesTheOtherPoolAndItsNumbers) {
    CreateCatalogue();
    Catalogue->DefaultCrosswordsPool = Pool("", {{Difficulty::Easy, 4}});
    Catalogue->GermanCrosswordsPool = Pool("_de", {{Difficulty::Easy, 6}, {Difficulty::Normal, 2}});
    SetNumber(LanguageEnum::English, Difficulty::Easy, 2);
    SetNumber(LanguageEnum::German, Difficulty::Easy, 5);

    auto english = Catalogue->GetCrossword();
    ASSERT_NE(english, nullptr);
    // An Id is the difficulty, the number and the postfix of the pool: the English postfix is
    // empty, while German Easy 5 becomes "Easy5_de" below.
    EXPECT_EQ(english->Id, "Easy2");
    EXPECT_EQ(Catalogue->GetTotalCrosswords(Difficulty::Easy), 4);
    // A difficulty without records counts as 0.
    EXPECT_EQ(Catalogue->GetTotalCrosswords(Difficulty::Normal), 0);

    // Only the language record changes here. The catalogue has to look it up at each request, as
    // nothing tells it to switch pools.
    Language.Language = LanguageEnum::German;
    auto german = Catalogue->GetCrossword();
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->Id, "Easy5_de");
    EXPECT_EQ(Catalogue->CurrentCrossword(), german.get());
    EXPECT_EQ(Catalogue->GetTotalCrosswords(Difficulty::Easy), 6);
    EXPECT_EQ(Catalogue->GetTotalCrosswords(Difficulty::Normal), 2);
    // Compares addresses: the catalogue must hand out the pool object itself.
    EXPECT_EQ(&Catalogue->CrosswordsPool(), Catalogue->GermanCrosswordsPool.get());
}

// A number is valid from 1 up to the count of records of its difficulty, and one past the end
// means that all are solved. Both listing orders must give the same answers, so neither the range
// nor the lookup may rely on a record's position in the pool.
TEST_F(CrosswordsManagerTest, NumberRangeOfADifficulty) {
  CreateCatalogue();
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "records listed from the highest number down" : "records listed in order");
    // The end of the first pass leaves Normal chosen, so the second pass has to return to Easy.
    State().Difficulty = Difficulty::Easy;
    // Pool() returns a pointer to a const pool, so the reversal needs a copy that can be changed.
    auto pool = std::make_shared<Assets::Scripts::CrosswordsPool>(*Pool("", {{Difficulty::Easy, 40}, {Difficulty::Normal, 1}}));
    if (reversed) std::reverse(pool->Crosswords.begin(), pool->Crosswords.end());
    Catalogue->DefaultCrosswordsPool = pool;

    struct Case {
        int number;
        bool allSolved;
        bool last;
    };
    // With 40 Easy records, 39 still has a successor, 40 is the last, and 41 is past the end: all
    // solved, and no longer the last one.
    for (const Case& c : {Case{1, false, false}, Case{39, false, false}, Case{40, false, true}, Case{41, true, false}}) {
        SCOPED_TRACE("number " + std::to_string(c.number));
        SetNumber(LanguageEnum::English, Difficulty::Easy, c.number);
        EXPECT_EQ(Catalogue->IsAllSolved(Difficulty::Easy), c.allSolved);
        EXPECT_EQ(Catalogue->IsLastCrosswordOfDifficulty(), c.last);
        if (!c.allSolved) {
            auto crossword = Catalogue->GetCrossword();
            ASSERT_NE(crossword, nullptr);
            EXPECT_EQ(crossword->Id, "Easy" + std::to_string(c.number));
        }
    }
    // Another difficulty has its own range: Normal 1 of 1 is the last while Normal is chosen.
    State().Difficulty = Difficulty::Normal;
    // Easy still stands at 41 here while Normal is at its starting number 1, so an answer taken
    // from the Easy number would fail both checks.
    EXPECT_TRUE(Catalogue->IsLastCrosswordOfDifficulty());
    EXPECT_FALSE(Catalogue->IsAllSolved(Difficulty::Normal));
  }
}

// A number outside the range gives a null crossword and a warning, and also drops the crossword
// that was current before.
TEST_F(CrosswordsManagerTest, NoCurrentCrosswordGivesNothingWithAWarning) {
    CreateCatalogue();
    Catalogue->DefaultCrosswordsPool = Pool("", {{Difficulty::Easy, 40}});
    Log().ExpectWarning("CrosswordsManager. No crossword Easy");
    // Opens Easy 1 first, so that the null CurrentCrossword() in the loop shows it was cleared and
    // not merely unset.
    ASSERT_NE(Catalogue->GetCrossword(), nullptr);

    for (int number : {41, 0}) {  // all solved; a stored number that names no puzzle
        SCOPED_TRACE("number " + std::to_string(number));
        SetNumber(LanguageEnum::English, Difficulty::Easy, number);
        EXPECT_EQ(Catalogue->GetCrossword(), nullptr);
        EXPECT_EQ(Catalogue->CurrentCrossword(), nullptr);
        EXPECT_EQ(Catalogue->GetCurrentCrosswordPercentageProgress(Difficulty::Easy), 0);
    }
    // The whole sentence is checked for 41 only, because "all solved" belongs to a number past the
    // end and not to 0.
    EXPECT_TRUE(Log().Contains("CrosswordsManager. No crossword Easy 41 in a pool of 40, all solved."));
    // Nothing is open, so a state change saves nothing.
    const auto writes = Store.Store->WriteCount();
    // The write count is taken just before the event, so writes made by the setup above don't
    // matter.
    MetagameEvents::CrosswordStateChanged.Publish();
    EXPECT_EQ(Store.Store->WriteCount(), writes);
}

// Saving follows the crossword in play. Asking for the percentage of another difficulty must
// neither replace that crossword nor write anything for the puzzle it looked at.
TEST_F(CrosswordsManagerTest, StateChangeSavesTheCrosswordInPlayOnly) {
    CreateCatalogue();
    Catalogue->DefaultCrosswordsPool = Pool("", {{Difficulty::Easy, 2}, {Difficulty::Normal, 2}});
    auto playing = Catalogue->GetCrossword();
    ASSERT_NE(playing, nullptr);

    // The menu asks for another difficulty's percentage meanwhile.
    EXPECT_EQ(Catalogue->GetCurrentCrosswordPercentageProgress(Difficulty::Normal), 0);
    EXPECT_EQ(Catalogue->CurrentCrossword(), playing.get());

    const auto cells = playing->GetLetterCells();
    cells[0]->PutLetter("A");
    MetagameEvents::CrosswordStateChanged.Publish();
    cells[1]->PutLetter("X");
    MetagameEvents::CrosswordStateChanged.Publish();

    const auto& store = *Store.Store;
    // One character is stored per letter cell, in cell order, with a space for an empty cell: the
    // answer ABC typed as A, X gives "AX ". The state string has the same length and marks the
    // wrong X just like the right A.
    EXPECT_EQ(store.GetString("__entity.CrosswordState.Easy1.Letters"), "AX ");
    EXPECT_EQ(store.GetString("__entity.CrosswordState.Easy1.LettersState"), "aa ");
    for (const auto& key : store.Keys())
        EXPECT_EQ(key.find("CrosswordState.Normal"), std::string::npos) << key;

    // The stored letters are what the next build of the crossword and the menu see.
    cells[1]->PutLetter("B");
    MetagameEvents::CrosswordStateChanged.Publish();
    // Two of three letters are right now: 200 / 3 is 66.67, and the fraction is cut off, not
    // rounded up to 67.
    EXPECT_EQ(Catalogue->GetCurrentCrosswordPercentageProgress(Difficulty::Easy), 66);
    auto again = Catalogue->GetCrossword();
    EXPECT_EQ(again->GetLetterCells()[1]->CurrentLetter, "B");
}

// The menu shows the share of correct letters in LumethCrosswords and of filled cells in
// ZorvikCrosswords. With A and a wrong X typed into ABCD, that is 1 of 4 (25) against 2 of 4 (50).
TEST_F(CrosswordsManagerTest, MenuPercentageFollowsTheGame) {
    for (TargetGame game : {TargetGame::LumethCrosswords, TargetGame::ZorvikCrosswords}) {
        SCOPED_TRACE(Engine::EnumToString(game));
        UseGame(game);
        // The scene objects of the previous pass go before CreateCatalogue() replaces the injector
        // they were wired with.
        Engine::World::Reset();
        CreateCatalogue();
        Catalogue->DefaultCrosswordsPool = Pool("", {{Difficulty::Difficult, 1}}, "ABCD");
        {
            Language.Language = LanguageEnum::English;
            State().Difficulty = Difficulty::Difficult;
            auto crossword = Catalogue->GetCrossword();
            auto cells = crossword->GetLetterCells();
            cells[0]->PutLetter("A");
            cells[1]->PutLetter("X");
            // Saved directly, since this test publishes no state change that would do it.
            crossword->SaveState();
        }
        EXPECT_EQ(Catalogue->GetCurrentCrosswordPercentageProgress(Difficulty::Difficult),
                  game == TargetGame::LumethCrosswords ? 25 : 50);
    }
}

// LoadBuiltInPools() only prepares the reading. A pool is parsed at the first request made in its
// language, and the pointer to it stays null until then.
TEST_F(CrosswordsManagerTest, BuiltInPoolsAreReadWhenTheirLanguageIsFirstNeeded) {
    CreateCatalogue();
    Catalogue->LoadBuiltInPools();
    Language.Language = LanguageEnum::English;
    EXPECT_EQ(Catalogue->DefaultCrosswordsPool, nullptr);  // nothing read before it is asked for
    EXPECT_GT(Catalogue->GetTotalCrosswords(Difficulty::Easy), 0);
    ASSERT_NE(Catalogue->DefaultCrosswordsPool, nullptr);
    EXPECT_EQ(Catalogue->GermanCrosswordsPool, nullptr);  // an English game never parses the German pool
    EXPECT_EQ(Catalogue->DefaultCrosswordsPool->IdPostfix, "");

    Language.Language = LanguageEnum::German;  // the language changes: now the German pool is read
    EXPECT_GT(Catalogue->GetTotalCrosswords(Difficulty::Easy), 0);
    ASSERT_NE(Catalogue->GermanCrosswordsPool, nullptr);
    EXPECT_NE(Catalogue->GermanCrosswordsPool->IdPostfix, "");
    // Switching back and forth checks that both pools stay usable once read, and that each has
    // puzzles of every difficulty.
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Difficult}) {
        Language.Language = LanguageEnum::English;
        EXPECT_GT(Catalogue->GetTotalCrosswords(difficulty), 0);
        Language.Language = LanguageEnum::German;
        EXPECT_GT(Catalogue->GetTotalCrosswords(difficulty), 0);
    }
    auto german = Catalogue->GetCrossword();
    ASSERT_NE(german, nullptr);
    // The loop ends in German, and the fresh state still stands at Easy 1. The postfix is taken
    // from the loaded pool, so the test doesn't depend on its wording.
    EXPECT_EQ(german->Id, "Easy1" + Catalogue->GermanCrosswordsPool->IdPostfix);
}

}  // namespace
}  // namespace CatalogueTests
