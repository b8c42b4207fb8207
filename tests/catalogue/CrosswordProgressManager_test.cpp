// Progress and completion: the two percentages, the solved announcement, and
// in LumethCrosswords the popups and the advance 3 seconds after the solve.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/IGameplayNavigator.h"
#include "frame/MetagameEvents.h"
#include "model/Crossword.h"
#include "platform/core/Clock.h"
#include "platform/ui/Image.h"
#include "tests/catalogue/CatalogueTestWorld.h"

namespace CatalogueTests {
namespace {

using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::LetterCell;
using Assets::Scripts::Managers::IGameplayNavigator;
using Crosswords::MetagameEvents;

// Stands in for the gameplay screen: records when it was asked to move on.
class RecordingNavigator final : public IGameplayNavigator {
public:
    void GoToNextCrossword() override { Calls.push_back(Engine::Clock::Time()); }
    std::vector<float> Calls;
};

class CrosswordProgressManagerTest : public CatalogueTestWorld {
protected:
    static constexpr std::int32_t Subscriber = 4201;

    void SetUp() override {
        CatalogueTestWorld::SetUp();
        MetagameEvents::CrosswordSolved.Subscribe(Subscriber, [this] { SolvedTimes.push_back(Engine::Clock::Time()); });
    }
    void TearDown() override {
        MetagameEvents::CrosswordSolved.UnSubscribe(Subscriber);
        CatalogueTestWorld::TearDown();
    }

    // The catalogue with `count` Easy puzzles of seven letters, the progress
    // manager with its two popups, the current Easy puzzle `number` started.
    void Start(TargetGame game, int count, int number) {
        UseGame(game);
        CreateCatalogue([this](Injection::Injector& injector) { injector.Bind<IGameplayNavigator>(&Navigator); });
        Catalogue->DefaultCrosswordsPool = Pool("", {{Difficulty::Easy, count}}, "ABCDEFG");
        State().NumberProgress().EasyNumber = number;
        Progress->CrosswordSolved = Popup("CrosswordSolved");
        Progress->AllCrosswordsSolved = Popup("AllCrosswordsSolved");
        Step(0.0);
        Played = Catalogue->GetCrossword();
        MetagameEvents::CrosswordStarted.Publish(Played.get());
        Cells = Played->GetLetterCells();
    }

    static Engine::GameObject* Popup(const std::string& name) {
        auto* popup = Engine::GameObject::CreateUI(name);
        popup->AddComponent<Engine::Image>();
        popup->SetActive(false);
        return popup;
    }

    // Types the letters of `word` from the first cell on, one state change each.
    void Type(const std::string& word) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            Cells[i]->PutLetter(std::string(1, word[i]));
            MetagameEvents::CrosswordStateChanged.Publish();
        }
    }
    void StepUntil(double time) {
        while (Now() + 1.0 / 60.0 <= time + 1e-9) Step(1.0 / 60.0);
    }

    void CheckSolvedFlow(int number, bool last, float popupGone) {
        Start(TargetGame::LumethCrosswords, 3, number);
        auto* shown = last ? Progress->AllCrosswordsSolved : Progress->CrosswordSolved;
        auto* other = last ? Progress->CrosswordSolved : Progress->AllCrosswordsSolved;
        EXPECT_FALSE(shown->ActiveSelf());
        EXPECT_FALSE(other->ActiveSelf());

        Type("ABCDEFG");
        ASSERT_EQ(SolvedTimes.size(), 1u);
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FALSE(other->ActiveSelf());
        EXPECT_TRUE(Progress->IsNextCrosswordPending());

        StepUntil(popupGone - 0.1);
        EXPECT_TRUE(shown->ActiveSelf());
        StepUntil(2.95);
        EXPECT_EQ(shown->ActiveSelf(), popupGone > 2.95f);
        EXPECT_TRUE(Navigator.Calls.empty());
        StepUntil(std::max(3.05, popupGone + 0.1));
        EXPECT_FALSE(shown->ActiveSelf());
        ASSERT_EQ(Navigator.Calls.size(), 1u);
        EXPECT_NEAR(Navigator.Calls[0], 3.0f, 1.0f / 60.0f);
        EXPECT_FALSE(other->ActiveSelf());
    }

    RecordingNavigator Navigator;
    std::shared_ptr<Crossword> Played;
    std::vector<LetterCell*> Cells;
    std::vector<float> SolvedTimes;
};

TEST_F(CrosswordProgressManagerTest, FilledAndSolvedPercentages) {
    struct Case {
        const char* name;
        std::string typed;  // from the first cell on
        int hinted;         // cells after the typed ones solved by a hint
        int filled;
        int solved;
    };
    const Case cases[] = {
        {"nothing", "", 0, 0, 0},
        {"two of seven, one wrong", "AX", 0, 28, 14},
        {"all filled, one wrong", "ABCDEFX", 0, 100, 85},
        {"typed and hinted alike", "ABC", 4, 100, 100},
    };
    for (TargetGame game : {TargetGame::LumethCrosswords, TargetGame::ZorvikCrosswords}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Engine::EnumToString(game) + ": " + c.name);
            Engine::World::Reset();
            Start(game, 1, 1);
            for (std::size_t i = 0; i < c.typed.size(); ++i) Cells[i]->PutLetter(std::string(1, c.typed[i]));
            for (int i = 0; i < c.hinted; ++i) Cells[c.typed.size() + static_cast<std::size_t>(i)]->SetCorrectLetter();
            const int expected = game == TargetGame::LumethCrosswords ? c.solved : c.filled;
            EXPECT_EQ(Progress->GetProgressPercentage(*Played), expected);
            EXPECT_EQ(Progress->GetProgressPercentage(), expected);
            EXPECT_EQ(Progress->GetSolvedPercentage(), c.solved);
        }
    }
    // A crossword without letter cells counts as 0.
    Crossword empty(Line(Difficulty::Easy, 9, ""), "");
    EXPECT_EQ(Progress->GetProgressPercentage(empty), 0);
}

TEST_F(CrosswordProgressManagerTest, OneWrongLetterIsNotSolved) {
    Start(TargetGame::LumethCrosswords, 2, 1);
    Type("ABCDEFX");
    StepUntil(4.0);
    EXPECT_TRUE(SolvedTimes.empty());
    EXPECT_TRUE(Navigator.Calls.empty());
    EXPECT_FALSE(Progress->CrosswordSolved->ActiveSelf());
}

// Solves puzzle `number` of 3 by typing; the popup shown must fade out after
// `popupGone` seconds, the next puzzle must be asked for after 3.
TEST_F(CrosswordProgressManagerTest, LumethSolvedPopupForTwoSecondsThenTheNextPuzzleAtThree) {
    CheckSolvedFlow(2, false, 2.0f);
}

TEST_F(CrosswordProgressManagerTest, LumethLastPuzzlePopupForThreeSecondsThenTheNextOperationAtThree) {
    CheckSolvedFlow(3, true, 3.0f);
}

TEST_F(CrosswordProgressManagerTest, FurtherChangesOnASolvedCrosswordNeitherAnnounceNorAdvanceAgain) {
    Start(TargetGame::LumethCrosswords, 3, 1);
    Type("ABCDEFG");
    StepUntil(1.0);
    // Typing into a solved cell and the back key on one change nothing but publish.
    Cells[6]->SetCorrectLetter();
    MetagameEvents::CrosswordStateChanged.Publish();
    StepUntil(2.5);
    Cells[6]->ResetLetter();
    MetagameEvents::CrosswordStateChanged.Publish();
    StepUntil(7.0);
    EXPECT_EQ(SolvedTimes.size(), 1u);
    EXPECT_EQ(Navigator.Calls.size(), 1u);
    EXPECT_FALSE(Progress->CrosswordSolved->ActiveSelf());
}

TEST_F(CrosswordProgressManagerTest, LeavingBeforeTheAdvanceDropsIt) {
    Start(TargetGame::LumethCrosswords, 3, 1);
    Type("ABCDEFG");
    StepUntil(1.0);
    MetagameEvents::CrosswordClosed.Publish();
    EXPECT_FALSE(Progress->IsNextCrosswordPending());
    StepUntil(5.0);
    EXPECT_TRUE(Navigator.Calls.empty());

    // Opened again it is complete, and announced at its next change only.
    MetagameEvents::CrosswordStarted.Publish(Played.get());
    EXPECT_EQ(SolvedTimes.size(), 1u);
    MetagameEvents::CrosswordStateChanged.Publish();
    EXPECT_EQ(SolvedTimes.size(), 2u);
    StepUntil(8.1);
    EXPECT_EQ(Navigator.Calls.size(), 1u);
}

TEST_F(CrosswordProgressManagerTest, ZorvikAnnouncesAHintSolvedCrosswordOnceAndStaysPut) {
    Start(TargetGame::ZorvikCrosswords, 3, 1);
    Type("ABC");
    EXPECT_TRUE(SolvedTimes.empty());
    // The word hint solves the remaining letters with one state change.
    for (LetterCell* cell : Cells) cell->SetCorrectLetter();
    MetagameEvents::CrosswordStateChanged.Publish();
    EXPECT_EQ(SolvedTimes.size(), 1u);
    MetagameEvents::CrosswordStateChanged.Publish();
    EXPECT_EQ(SolvedTimes.size(), 1u);

    StepUntil(4.0);
    EXPECT_TRUE(Navigator.Calls.empty());
    EXPECT_FALSE(Progress->CrosswordSolved->ActiveSelf());
    EXPECT_FALSE(Progress->AllCrosswordsSolved->ActiveSelf());
}

}  // namespace
}  // namespace CatalogueTests
