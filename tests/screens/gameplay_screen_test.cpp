// The gameplay screen and the hint popup in the main scene of both games:
// start, back key and back button, the hints, the skip with its confirmation,
// the question line, the panels, the computer's keyboard, a whole puzzle
// solved by typing, and the announcement of a new screen size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CrosswordsManager.h"
#include "field/keyboard/Keyboard.h"
#include "look/LayoutData.h"
#include "model/LetterCellState.h"
#include "persistence/NumberProgress.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/GameplayView.h"
#include "screens/HelpPopupLayout.h"
#include "screens/HelpPopupView.h"
#include "screens/ViewsController.h"
#include "tests/screens/MainSceneWorld.h"

namespace ScreensTests {
namespace {

using Assets::Scripts::CrosswordModel::LetterCellState;
using Assets::Scripts::CrosswordModel::Question;
using Assets::Scripts::Views::GameplayView;
using Assets::Scripts::Views::HelpPopupView;
using Engine::KeyCode;

constexpr std::string_view Popups = "ViewsRoot/PopupsOffsetContainer/PopupsScaleContainer";
// These strings are built from the ones above them, so their order matters.
const std::string HelpContent = std::string(Popups) + "/HelpPopup/Content";
// The fixture's screen is upright, 1080 by 1920, so the tests tap the buttons of the portrait
// layout.
const std::string HintPanel = HelpContent + "/PortraitLayout/Card/HelpPanel";
const std::string Discard = std::string(Popups) + "/DiscardPopup";
const std::string GameplayContent = "GameplayCanvas/GameplayView/Content";
const std::string GameplaySafeArea = GameplayContent + "/SafeArea";
const std::string HelpButton = GameplaySafeArea + "/Header/HelpButton";
const std::string DifficultyContent = "ViewsRoot/ViewsContainer/DifficultySelectionView/Content";

class GameplayScreenTest : public MainSceneWorld {
protected:
    HelpPopupView& Help() const { return *Injector().Get<HelpPopupView>(); }
    GameplayView& Gameplay() const { return *Injector().Get<GameplayView>(); }
    // Reads the object's own flag, so the path has to name the object that is switched, such as a
    // view's Content rather than the view.
    bool Shown(const std::string& path) { return Find(path)->ActiveSelf(); }
    LetterCell* Cursor() const { return Selection().SelectedCell; }
};

class BothGames : public GameplayScreenTest, public ::testing::WithParamInterface<TargetGame> {};

TEST_P(BothGames, StartsOnTheGameplayScreenWithTheCurrentCrossword) {
    Open(GetParam());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->Id, "Easy1");
    EXPECT_TRUE(Shown(GameplayContent));
    EXPECT_FALSE(Shown(HelpContent));
    EXPECT_FALSE(Shown(Discard));
    EXPECT_TRUE(Injector().Get<Crosswords::LayoutData>()->FieldBannerPlaceholder->GetGameObject()->ActiveSelf());
    const auto total = Injector().Get<Assets::Scripts::Managers::CrosswordsManager>()->GetTotalCrosswords(Difficulty::Easy);
    EXPECT_EQ(Find(GameplaySafeArea + "/Header/Title")->GetComponent<Engine::Text>()->GetText(),
              "Easy \xC2\xB7 1 / " + std::to_string(total));
    // The menu, the difficulty selection, the history screen, (in ZorvikCrosswords the solved
    // view,) the options lie under the controller; the gameplay view comes last.
    auto* controller = Engine::FindObjectOfType<Assets::Scripts::Views::ViewsController>();
    ASSERT_EQ(controller->Views().size(), GetParam() == TargetGame::ZorvikCrosswords ? 6u : 5u);
    EXPECT_EQ(controller->Views().front()->ViewName, "Menu");
    EXPECT_EQ(controller->Views().back(), &Gameplay());
    EXPECT_EQ(Gameplay().ViewName, "Game");
}

TEST_P(BothGames, SolvingEveryLetterByTypingAnnouncesTheCrosswordOnce) {
    Open(GetParam());
    Journal journal;
    Crossword* crossword = Open();
    ASSERT_NE(crossword, nullptr);
    // The letters go straight to the keyboard's handler, not through taps on its keys.
    auto* keyboard = Injector().Get<Crosswords::LayoutData>()->Keyboards.front();
    for (LetterCell* cell : crossword->GetLetterCells()) {
        if (cell->CurrentLetter == cell->CorrectLetter) continue;
        // Each cell is selected by hand, since the cursor may have moved on after the last letter.
        // Any word through the cell will do, as the letter belongs to the cell.
        Selection().SelectLetterCellAndWord(cell, WordThrough(*crossword, cell));
        keyboard->OnLetterKeyClicked(cell->CorrectLetter);
    }
    EXPECT_EQ(journal.Count("CrosswordSolved"), 1);
    // A letter typed over a solved one changes nothing of that.
    Selection().SelectLetterCellAndWord(crossword->GetLetterCells().front(),
                                        WordThrough(*crossword, crossword->GetLetterCells().front()));
    keyboard->OnLetterKeyClicked(crossword->GetLetterCells().front()->CorrectLetter);
    EXPECT_EQ(journal.Count("CrosswordSolved"), 1);
    // The key carries the crossword's id, so it shows that the letters of this puzzle have reached
    // the store.
    EXPECT_TRUE(Engine::PlayerPrefs::Store().HasKey("__entity.CrosswordState.Easy1.Letters"));

    if (GetParam() == TargetGame::LumethCrosswords) {
        EXPECT_TRUE(Shown(std::string(Popups) + "/CrosswordSolvedPopup"));
        // The two waits bracket the change: at 2.9 seconds the solved crossword is still open, at
        // 3.1 the next one has taken its place.
        Wait(2.9);
        EXPECT_EQ(Open()->Id, "Easy1");
        Wait(0.2);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Open()->Id, "Easy2");
        EXPECT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Easy), 2);
        EXPECT_FALSE(Shown(std::string(Popups) + "/CrosswordSolvedPopup"));
        // Longer than the time the first advance took, so a second one would have had time to
        // happen.
        Wait(4.0);
        EXPECT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Easy), 2) << "one solved crossword, one advance";
    } else {
        // What follows in this game is the solved screen; the puzzle stays open until the player moves on.
        Wait(5.0);
        EXPECT_EQ(Open()->Id, "Easy1");
        EXPECT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Easy), 1);
    }
    EXPECT_EQ(journal.Count("CrosswordSolved"), 1);
}

TEST_P(BothGames, TheComputersKeyboardTypesDeletesRotatesAndJumps) {
    Open(GetParam());
    Journal journal;
    // The typed text is a small letter, the announced one a capital.
    Key(KeyCode::H, "h");
    Key(KeyCode::Backspace);
    // The space arrives as text as well, yet only the rotation is expected and no letter.
    Key(KeyCode::Space, " ");
    Key(KeyCode::Tab);
    Key(KeyCode::LeftArrow);
    std::vector<std::string> expected{"LetterKeyClicked H", "BackKeyClicked", "RotateKeyClicked"};
    // Tab and the left arrow ask for jumps in ZorvikCrosswords alone; in LumethCrosswords they
    // announce nothing that the journal records.
    if (GetParam() == TargetGame::ZorvikCrosswords) {
        expected.push_back("NextJumpRequested");
        expected.push_back("PreviousJumpRequested");
    }
    // Take empties the journal, so the check under the popup sees only what came after this point.
    EXPECT_EQ(journal.Take(), expected);

    // Not while a popup is open.
    Tap(HelpButton);
    Key(KeyCode::A, "a");
    Key(KeyCode::Backspace);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_P(BothGames, TheOnlineStatusRefreshesThePanelsAndOnlyZorvikRefreshesThemOnShow) {
    Open(GetParam());
    // The panels are set by hand to the opposite of what a refresh gives here, so a refresh shows
    // as a swap and its absence as no change.
    for (auto* layout : Help().Layouts) {
        layout->HelpPopupHelpPanel->SetActive(false);
        layout->HelpPopupOfflinePanel->SetActive(true);
    }
    Tap(HelpButton);
    const bool refreshedOnShow = GetParam() == TargetGame::ZorvikCrosswords;
    for (auto* layout : Help().Layouts) {
        EXPECT_EQ(layout->HelpPopupHelpPanel->ActiveSelf(), refreshedOnShow);
        EXPECT_EQ(layout->HelpPopupOfflinePanel->ActiveSelf(), !refreshedOnShow);
    }
    // For LumethCrosswords this is the first refresh since the panels were set, and it swaps them;
    // for ZorvikCrosswords they already stand right and must stay so.
    MetagameEvents::OnlineStatusChanged.Publish();
    for (auto* layout : Help().Layouts) {
        EXPECT_TRUE(layout->HelpPopupHelpPanel->ActiveSelf());
        EXPECT_FALSE(layout->HelpPopupOfflinePanel->ActiveSelf());
    }
}

// The last argument names the runs after the games; Google Test needs such names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Games, BothGames,
                         ::testing::Values(TargetGame::ZorvikCrosswords, TargetGame::LumethCrosswords),
                         [](const auto& info) { return Engine::EnumToString(info.param); });

TEST_F(GameplayScreenTest, BackKeyClosesThePopupsFirstThenLeavesTheGame) {
    Open(TargetGame::ZorvikCrosswords);
    Journal journal;
    Tap(HelpButton);
    ASSERT_TRUE(Shown(HelpContent));
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(HelpContent));
    EXPECT_NE(Open(), nullptr);

    // The discard popup gives way to the hint popup.
    Tap(HelpButton);
    Tap(HintPanel + "/NextCrosswordButton");
    EXPECT_FALSE(Shown(HelpContent));
    EXPECT_TRUE(Shown(Discard));
    // Escape here acts like a refusal: the hint popup returns, and a second press is needed to
    // close that.
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(Discard));
    EXPECT_TRUE(Shown(HelpContent));
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(HelpContent));
    EXPECT_FALSE(Engine::ApplicationControl::IsQuitRequested());

    // With no popup open, back closes the crossword and returns to the difficulty selection.
    Key(KeyCode::Escape);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_FALSE(Shown(GameplayContent));
    EXPECT_TRUE(Shown(DifficultyContent));
    EXPECT_EQ(journal.Count("CrosswordClosed"), 1);
    EXPECT_FALSE(Engine::ApplicationControl::IsQuitRequested());
}

TEST_F(GameplayScreenTest, BackButtonClosesTheCrosswordAndReturnsToTheDifficultySelection) {
    Open(TargetGame::LumethCrosswords);
    Tap(GameplaySafeArea + "/Header/BackButton");
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(Shown(DifficultyContent));
    EXPECT_FALSE(Engine::ApplicationControl::IsQuitRequested());
}

TEST_F(GameplayScreenTest, EachHintHidesThePopupBeforeTheFieldActs) {
    Open(TargetGame::ZorvikCrosswords);
    Journal journal;
    // What a listener finds at the moment a hint is announced; looking after the tap would show
    // only the end state.
    struct Seen {
        bool PopupShown;
        LetterCellState CursorState;
    };
    std::vector<Seen> seen;
    auto look = [&] { seen.push_back({Help().IsActive(), Cursor()->State}); };
    MetagameEvents::SolveSelectedLetterAsked.Subscribe(look);
    MetagameEvents::SolveSelectedWordAsked.Subscribe(look);
    MetagameEvents::MarkErrorAsked.Subscribe(look);

    Tap(HelpButton);
    Tap(HintPanel + "/SolveLetterButton");
    // Solving the letter leaves the cursor where it was, so the cell read after the tap is the one
    // that was solved.
    LetterCell* first = Cursor();
    EXPECT_EQ(first->State, LetterCellState::Solved);
    EXPECT_EQ(first->CurrentLetter, first->CorrectLetter);

    // A wrong letter in the next cell, then the whole word.
    Selection().SelectLetterCellAndWord(Selection().SelectedWord->Cells[1], Selection().SelectedWord);
    LetterCell* second = Cursor();
    // Q is typed as the wrong letter, or X where Q would be right.
    Injector().Get<Crosswords::LayoutData>()->Keyboards.front()->OnLetterKeyClicked(
        second->CorrectLetter == "Q" ? "X" : "Q");
    Tap(HelpButton);
    Tap(HintPanel + "/MarkErrorButton");
    EXPECT_EQ(second->State, LetterCellState::Error);
    Tap(HelpButton);
    Tap(HintPanel + "/SolveWordButton");
    // The word held a solved cell and a marked error before this hint; both, and the rest of the
    // word, have to end up solved.
    for (LetterCell* cell : Selection().SelectedWord->Cells) EXPECT_EQ(cell->State, LetterCellState::Solved);

    // One snapshot per hint; the ASSERT also protects the access to the first one below.
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) EXPECT_FALSE(s.PopupShown);
    // The cell was still empty in the handler, so the popup closes and the event goes out before
    // the field fills in the letter.
    EXPECT_EQ(seen[0].CursorState, LetterCellState::Empty);
    EXPECT_EQ(journal.Count("SolveSelectedLetterAsked") + journal.Count("MarkErrorAsked") +
                  journal.Count("SolveSelectedWordAsked"),
              3);
    // The handlers write to a local vector and the channels are static, so they must be removed
    // before the test returns.
    for (auto* channel : std::initializer_list<Crosswords::GameEventBase*>{
             &MetagameEvents::SolveSelectedLetterAsked, &MetagameEvents::SolveSelectedWordAsked,
             &MetagameEvents::MarkErrorAsked})
        channel->UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
}

TEST_F(GameplayScreenTest, AConfirmedSkipAnnouncesTheSkippedCrosswordAndOpensTheNext) {
    Open(TargetGame::ZorvikCrosswords);
    Journal journal;
    Tap(HelpButton);
    Tap(HintPanel + "/NextCrosswordButton");
    Tap(Discard + "/Card/CancelButton");
    EXPECT_FALSE(Shown(Discard));
    EXPECT_EQ(Open()->Id, "Easy1");

    Tap(HelpButton);
    Tap(HintPanel + "/NextCrosswordButton");
    Tap(Discard + "/Card/ConfirmButton");
    EXPECT_FALSE(Shown(Discard));
    // The journal has run since before the cancelled attempt, so this list also shows that
    // cancelling announced none of the recorded events. The skip is announced with the old number
    // 1, before that crossword closes and Easy2 starts.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"NextCrosswordAsked", "CrosswordSkipped Easy 1",
                                                        "CrosswordClosed", "CrosswordStarted Easy2"}));
    EXPECT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Easy), 2);
    EXPECT_TRUE(Shown(GameplayContent));
}

TEST_F(GameplayScreenTest, SkippingTheLastCrosswordOfTheDifficultyLeavesTheScreen) {
    Assets::Scripts::NumberProgress stored;
    stored.Id = "English";
    // 150 is the last Normal crossword, so the skip finds no next one.
    stored.NormalNumber = 150;
    // Saved before the scene opens, so that the game state finds it when it reads its progress.
    stored.Save();
    Open(TargetGame::LumethCrosswords, Difficulty::Normal);
    ASSERT_EQ(Open()->Id, "Normal150");
    Journal journal;
    Tap(HelpButton);
    Tap(HintPanel + "/NextCrosswordButton");
    Tap(Discard + "/Card/ConfirmButton");
    // The same order as a skip with a successor, but without a start event at the end.
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"NextCrosswordAsked", "CrosswordSkipped Normal 150", "CrosswordClosed"}));
    // The number still moves on to 151, one past the last, and no crossword opens for it.
    EXPECT_EQ(GameState::Instance().GetCrosswordNumber(Difficulty::Normal), 151);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_FALSE(Shown(GameplayContent));
    EXPECT_TRUE(Shown(DifficultyContent));
}

TEST_F(GameplayScreenTest, TheQuestionLineFollowsTheSelectedWordAlsoWhileHidden) {
    // Built by hand and without a scene, since QuestionLineText needs only the word and its
    // question.
    Question question;
    question.QuestionText = "ab+cd-ef";
    question.AnswerWord = "ABCDEF";
    Word word;
    word.Question = &question;
    // The plus and minus are dropped from the text, and the length of the answer, 6 letters here,
    // follows in brackets.
    EXPECT_EQ(HelpPopupView::QuestionLineText(word), "abcdef (6)");

    Open(TargetGame::ZorvikCrosswords);
    ASSERT_FALSE(Help().IsActive());
    Word* other = Open()->Questions.back()->Word;
    Selection().SelectLetterCellAndWord(other->Cells.front(), other);
    const std::string expected = other->Question->GetTextAsLine() + " (" +
                                 std::to_string(other->Question->AnswerWord.size()) + ")";
    for (auto* layout : Help().Layouts) EXPECT_EQ(layout->QuestionLine->GetText(), expected);
}

TEST_F(GameplayScreenTest, ANewScreenSizeIsAnnouncedOnce) {
    Open(TargetGame::ZorvikCrosswords);
    int announced = 0;
    MetagameEvents::RectTransformDimensionChanged.Subscribe([&] { ++announced; });
    Frame();
    EXPECT_EQ(announced, 0);
    // Frame would set the width back to 1080, so the test begins these frames itself. The second
    // frame at 1200 shows that an unchanged size is not announced again.
    Engine::UiFrame::Begin(1200, 1920);
    Step(1.0 / 60.0);
    Engine::UiFrame::Begin(1200, 1920);
    Step(1.0 / 60.0);
    EXPECT_EQ(announced, 1);
    // The handler refers to the local counter and must not outlive it.
    MetagameEvents::RectTransformDimensionChanged.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
}

}  // namespace
}  // namespace ScreensTests
