// Opening, closing and advancing crosswords on a real playing field, and the
// whole road of a solved puzzle in LumethCrosswords: typed letters, the saved
// state, the announcement, the popup and the next puzzle 3 seconds later.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/GameplaySystem.h"
#include "catalogue/IGameplayNavigator.h"
#include "field/CrosswordField.h"
#include "field/CrosswordSelection.h"
#include "field/LetterCellElement.h"
#include "field/QuestionCellElement.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/UISettings.h"
#include "model/CurrentCrosswordData.h"
#include "platform/core/Clock.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "tests/catalogue/CatalogueTestWorld.h"

namespace CatalogueTests {
namespace {

using Assets::Scripts::CrosswordField;
using Assets::Scripts::CrosswordSelection;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::Managers::IGameplayNavigator;
using Assets::Scripts::Views::LetterCellElement;
using Assets::Scripts::Views::QuestionCellElement;
using Crosswords::GameplaySystem;
using Crosswords::MetagameEvents;

// Does what the gameplay screen's next-crossword operation does with the system.
class GameplayScreen final : public IGameplayNavigator {
public:
    // The answer and the clock time are recorded together, so a test can see whether the navigator
    // was called, how often and with what outcome. `System` must be set before the first call;
    // `Create` does that before it builds the catalogue.
    void GoToNextCrossword() override {
        Results.push_back(System->GoToNextCrossword());
        Times.push_back(Engine::Clock::Time());
    }
    GameplaySystem* System = nullptr;
    std::vector<bool> Results;  // true: back to the difficulty selection
    std::vector<float> Times;
};

class GameplaySystemTest : public CatalogueTestWorld {
protected:
    // `count` Easy puzzles "ABCD" in the default pool, the player at `number`.
    void Create(TargetGame game, int count, int number) {
        UseGame(game);
        Engine::GameObject::Create("UISettings")->AddComponent<Crosswords::UISettings>();
        AddTemplates();
        Style.Name = "Test";
        StyleData.Current = &Style;
        CreateField();

        // The journal appends one string per event in the order they are published, so comparing
        // `Events` with a list checks order and count as well as content.
        auto* journal = Engine::GameObject::Create("Journal")->AddComponent<Crosswords::EventsListener>();
        journal->Subscribe(MetagameEvents::CrosswordStarted, [this](Crossword* const& crossword) {
            Events.push_back("CrosswordStarted " + crossword->Id);
            // By now the holder, the catalogue and the field have it.
            EXPECT_EQ(Data.Crossword(), crossword);
            EXPECT_EQ(Catalogue->CurrentCrossword(), crossword);
            for (auto* cell : crossword->GetLetterCells()) EXPECT_NE(cell->CellElement, nullptr);
        });
        journal->Subscribe(MetagameEvents::CrosswordClosed, [this] { Events.push_back("CrosswordClosed"); });
        journal->Subscribe(MetagameEvents::CrosswordSolved, [this] { Events.push_back("CrosswordSolved"); });

        auto system = std::make_unique<GameplaySystem>();
        // The raw pointer is taken before ownership moves into the injector. Moving the unique_ptr
        // does not move the object, so the pointer stays usable.
        System = system.get();
        Screen.System = System;
        // Objects bound by address stay owned by the fixture or the world; only the system itself
        // is handed over with its ownership.
        CreateCatalogue([&](Injection::Injector& injector) {
            injector.Bind<Crosswords::CrosswordData>(&Data);
            injector.Bind<CrosswordSelection>(&Selection);
            injector.Bind<Crosswords::GridStyleData>(&StyleData);
            injector.Bind<CrosswordField>(Field);
            injector.Bind<GameplaySystem>(std::move(system));
            injector.Bind<IGameplayNavigator>(&Screen);
        });
        Catalogue->DefaultCrosswordsPool = Pool("", {{Difficulty::Easy, count}}, "ABCD");
        // The number is one-based: with 2 stored, opening the current crossword yields the id
        // "Easy2".
        State().NumberProgress().EasyNumber = number;
        Progress->CrosswordSolved = Popup("CrosswordSolved");
        Progress->AllCrosswordsSolved = Popup("AllCrosswordsSolved");
        // A step of zero length runs a frame without advancing the clock, so the absolute times
        // later given to `StepUntil` are not shifted.
        Step(0.0);
    }

    // Builds three letter and three clue templates under an inactive parent, so the templates
    // themselves are not active in the hierarchy.
    void AddTemplates() {
        Engine::GameObject* templates = Engine::GameObject::CreateUI("Templates");
        templates->SetActive(false);
        // `Create` can run more than once in a test. Without clearing, the second run would leave
        // six entries in each list, the first three pointing into the world that was reset.
        Style.LetterCellTemplates.clear();
        Style.QuestionCellTemplates.clear();
        for (int option = 1; option <= 3; ++option) {
            Engine::GameObject* letter = Engine::GameObject::CreateUI("Letter" + std::to_string(option), templates);
            auto* background = Engine::GameObject::CreateUI("Background", letter)->AddComponent<Engine::Image>();
            auto* view = letter->AddComponent<LetterCellElement>();
            view->BackgroundImage = background;
            Style.LetterCellTemplates.push_back(view);
            Engine::GameObject* clue = Engine::GameObject::CreateUI("Clue" + std::to_string(option), templates);
            Style.QuestionCellTemplates.push_back(clue->AddComponent<QuestionCellElement>());
        }
    }

    void CreateField() {
        Engine::GameObject* area = Engine::GameObject::CreateUI("FieldScrollRect");
        area->GetRectTransform()->SetSizeDelta({1000.0f, 1000.0f});
        Engine::RectTransform* content = Engine::GameObject::CreateUI("Field", area)->GetRectTransform();
        // Equal minimum and maximum anchors at (0, 1) pin the content to the top left corner of
        // the area, and the pivot at the same corner makes it extend right and down from there.
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        Field = Engine::GameObject::Create("CrosswordField")->AddComponent<CrosswordField>();
        Field->FieldScrollRect = area->GetRectTransform();
        Field->Field = content;
    }

    // The popup starts inactive, so a later `ActiveSelf()` of true shows that the code under test
    // opened it.
    static Engine::GameObject* Popup(const std::string& name) {
        auto* popup = Engine::GameObject::CreateUI(name);
        popup->AddComponent<Engine::Image>();
        popup->SetActive(false);
        return popup;
    }

    // Publishes one event per char, each as a one-byte string. This suits plain ASCII letters; a
    // multi-byte UTF-8 letter would be split into pieces.
    void TypeOnKeyboard(const std::string& letters) {
        for (char letter : letters) MetagameEvents::LetterKeyClicked.Publish(std::string(1, letter));
    }
    // Advances in fixed frames of 1/60 second and never takes a step that would pass `time`. From
    // 0 to 2.95 that is 177 steps; the 1e-9 keeps accumulated rounding from dropping the last one.
    void StepUntil(double time) {
        while (Now() + 1.0 / 60.0 <= time + 1e-9) Step(1.0 / 60.0);
    }
    // Returns the journal and empties it, so each check sees just the events since the previous
    // call.
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }
    // Reads the store directly instead of the state in memory, so a change that was never saved
    // fails the check.
    std::string Stored(const std::string& key) const { return Store.Store->GetString("__entity." + key); }
    int StoredEasyNumber() const { return Store.Store->GetInt("__entity.NumberProgress.English.EasyNumber"); }

    Crosswords::GridStyle Style;
    Crosswords::GridStyleData StyleData;
    Crosswords::CrosswordData Data;
    CrosswordSelection Selection;
    CrosswordField* Field = nullptr;
    GameplaySystem* System = nullptr;
    GameplayScreen Screen;
    std::vector<std::string> Events;
};

TEST_F(GameplaySystemTest, OpensAndClosesTheCurrentCrossword) {
    Create(TargetGame::ZorvikCrosswords, 3, 2);
    EXPECT_FALSE(System->IsRunning());

    System->InitializeCrossword();
    ASSERT_TRUE(System->IsRunning());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordStarted Easy2"});
    auto cells = Data.Crossword()->GetLetterCells();
    // Opening also selects the first letter cell, which is why the other tests can type or use the
    // word hint without selecting anything.
    EXPECT_EQ(Selection.SelectedCell, cells[0]);

    System->CloseCrossword();
    EXPECT_FALSE(System->IsRunning());
    EXPECT_EQ(Data.Crossword(), nullptr);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordClosed"});
    // The catalogue keeps its current crossword; the field let go of its cells.
    ASSERT_NE(Catalogue->CurrentCrossword(), nullptr);
    for (auto* cell : Catalogue->CurrentCrossword()->GetLetterCells()) EXPECT_EQ(cell->CellElement, nullptr);
}

TEST_F(GameplaySystemTest, GoToNextCrosswordAdvancesOnceAndStopsPastTheLast) {
    struct Case {
        int number;  // of 3
        bool allSolved;
        std::vector<std::string> events;
    };
    // Moving on from 2 of 3 opens number 3. Moving on from 3 of 3 gives number 4, which has no
    // puzzle, so the old one closes, nothing starts and the call returns true.
    for (const Case& c : {Case{2, false, {"CrosswordClosed", "CrosswordStarted Easy3"}},
                          Case{3, true, {"CrosswordClosed"}}}) {
        SCOPED_TRACE("number " + std::to_string(c.number));
        Engine::World::Reset();
        // The journal is a member of the fixture and survives the reset of the world, so it has to
        // be emptied separately.
        Events.clear();
        Create(TargetGame::ZorvikCrosswords, 3, c.number);
        System->InitializeCrossword();
        TakeEvents();

        EXPECT_EQ(System->GoToNextCrossword(), c.allSolved);
        EXPECT_EQ(TakeEvents(), c.events);
        // The number advances even past the last puzzle: 4 of 3 is the stored form of "all
        // solved", which `IsAllSolved` reports below.
        EXPECT_EQ(State().GetCrosswordNumber(Difficulty::Easy), c.number + 1);
        EXPECT_EQ(StoredEasyNumber(), c.number + 1);
        EXPECT_EQ(System->IsRunning(), !c.allSolved);
        EXPECT_EQ(Catalogue->IsAllSolved(Difficulty::Easy), c.allSolved);
    }
}

TEST_F(GameplaySystemTest, LumethSolvedPuzzleOpensTheNextAfterThreeSecondsThenTheLastEndsTheDifficulty) {
    Create(TargetGame::LumethCrosswords, 2, 1);
    System->InitializeCrossword();
    TakeEvents();

    // Typed on the keyboard: every letter is saved under the open crossword's id.
    TypeOnKeyboard("ABC");
    // The saved string has one character per letter cell, with a space for a cell still empty.
    EXPECT_EQ(Stored("CrosswordState.Easy1.Letters"), "ABC ");
    TypeOnKeyboard("D");
    EXPECT_EQ(Stored("CrosswordState.Easy1.Letters"), "ABCD");
    // Solving announces the result but does not close the puzzle yet; closing comes with the move
    // to the next one.
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordSolved"});
    EXPECT_TRUE(Progress->CrosswordSolved->ActiveSelf());
    // The check after the 3 seconds finds no second "CrosswordSolved" and just one navigator
    // result, so retyping neither repeats the announcement nor schedules another move.
    TypeOnKeyboard("D");  // into the full word again: still solved
    StepUntil(2.95);
    EXPECT_TRUE(Screen.Results.empty());
    EXPECT_FALSE(Progress->CrosswordSolved->ActiveSelf());

    // The checks at 2.95 and 3.05 bracket the 3 second delay: no call before it, exactly one after
    // it.
    StepUntil(3.05);
    ASSERT_EQ(Screen.Results, std::vector<bool>{false});
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"CrosswordClosed", "CrosswordStarted Easy2"}));
    EXPECT_EQ(StoredEasyNumber(), 2);

    // The last puzzle, solved by the word hint.
    const float solvedAt = Engine::Clock::Time();
    Field->SolveSelectedWord();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordSolved"});
    EXPECT_TRUE(Progress->AllCrosswordsSolved->ActiveSelf());
    StepUntil(solvedAt + 2.9);
    // Unlike the popup for a single puzzle, which was already hidden at 2.95, this one is still
    // shown at 2.9 and goes away by 3.1.
    EXPECT_TRUE(Progress->AllCrosswordsSolved->ActiveSelf());
    EXPECT_EQ(Screen.Results.size(), 1u);
    StepUntil(solvedAt + 3.1);
    EXPECT_FALSE(Progress->AllCrosswordsSolved->ActiveSelf());
    ASSERT_EQ(Screen.Results, (std::vector<bool>{false, true}));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordClosed"});
    EXPECT_FALSE(System->IsRunning());
    // Number 3 of 2 puzzles marks the difficulty as finished.
    EXPECT_EQ(StoredEasyNumber(), 3);

    // Nearly five more seconds pass to show that the finished difficulty triggers no further move.
    StepUntil(solvedAt + 8.0);
    EXPECT_EQ(Screen.Results.size(), 2u);
}

TEST_F(GameplaySystemTest, WithoutWiringNothingOpensAndNothingBreaks) {
    // The system is built directly, without the injector, so its dependencies stay unset. The
    // expectation is registered before the calls that may log the warning.
    Log().ExpectWarning("GameplaySystem. Not injected: CrosswordData CrosswordField CrosswordsManager GameState.");
    GameplaySystem unwired;
    unwired.InitializeCrossword();
    unwired.CloseCrossword();
    // True means back to the difficulty selection, the same answer as after the last puzzle, so a
    // caller has one path for "nothing to open".
    EXPECT_TRUE(unwired.GoToNextCrossword());
    EXPECT_FALSE(unwired.IsRunning());
}

}  // namespace
}  // namespace CatalogueTests
