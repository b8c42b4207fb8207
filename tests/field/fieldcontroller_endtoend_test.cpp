// A real puzzle of the shipped English pool on the field of the shipped light
// grid style, played through the public operations and events: opening, typing,
// deleting, taps on cells and clues, rotating, jumping, the three hints and
// closing, with the cell states, the selection, the colours and the events
// published after each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/CrosswordsPoolLoader.h"
#include "field/CrosswordNavigationJumpSystem.h"
#include "look/GridStyleSystem.h"
#include "model/Question.h"
#include "platform/core/Resources.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "scenes/GridStyleAssets.h"
#include "tests/field/fieldcontroller_fixture.h"

namespace FieldTests {
namespace {

using Assets::Scripts::CrosswordsPoolLoader;
using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::WordOrientation;
using Crosswords::UISettings;

class FieldEndToEnd : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        const auto pool = CrosswordsPoolLoader::LoadFile(Engine::Resources::Root() / "puzzles/english.json");
        // The first Easy puzzle whose opening word has three letters or more, so
        // that typing, stepping back and skipping can all be seen in that word.
        const auto record = std::find_if(pool.Crosswords.begin(), pool.Crosswords.end(), [&](const CrosswordData& r) {
            if (r.Difficulty != Difficulty::Easy) return false;
            Crossword probe(r, "_probe");
            const auto* clue = dynamic_cast<QuestionCell*>(probe.Cells[1][1]);
            return clue != nullptr && clue->GetQuestionFirstHorizontal()->Word->Cells.size() >= 3;
        });
        ASSERT_NE(record, pool.Crosswords.end()) << "no Easy puzzle of the shipped pool opens on a word of 3+ letters";
        Data.SetCrossword(std::make_shared<Crossword>(*record, pool.IdPostfix));

        Light = &Crosswords::GridStyleSystem::Pick(_assets.LoadAll(),
                                                   Assets::Scripts::Build::TargetGame::ZorvikCrosswords, false);
        StyleData.Current = Light;
        CreateField(1080.0f, 1300.0f);
        Jumps.Selection = &Selection;
        Jumps.Data = &Data;
        Jumps.Initialize();
    }

    Crossword& Puzzle() const { return *Data.Crossword(); }
    LetterCell* Cursor() const { return Selection.SelectedCell; }
    Word* SelectedWord() const { return Selection.SelectedWord; }
    static LetterCellElement* ViewOf(const LetterCell* cell) {
        return static_cast<LetterCellElement*>(cell->CellElement);
    }
    static Engine::Color LetterColor(const LetterCell* cell) { return ViewOf(cell)->Letter->GetColor(); }
    static std::string WrongLetterFor(const LetterCell* cell) { return cell->CorrectLetter == "Q" ? "Z" : "Q"; }
    static std::size_t IndexIn(const Word* word, const LetterCell* cell) {
        return static_cast<std::size_t>(std::find(word->Cells.begin(), word->Cells.end(), cell) - word->Cells.begin());
    }
    static void TapLetter(LetterCell* cell) {
        Engine::PointerEventData tap;
        ViewOf(cell)->OnPointerClick(tap);
    }
    static void TapClue(QuestionCell* cell) {
        Engine::PointerEventData tap;
        static_cast<QuestionCellElement*>(cell->CellElement)->OnPointerClick(tap);
    }
    void Type(const std::string& letter) { MetagameEvents::LetterKeyClicked.Publish(letter); }

    // The selected word: cursor in SelectedColor, its other cells in HighlightedColor.
    void ExpectSelectionPainted() const {
        for (const LetterCell* cell : SelectedWord()->Cells)
            EXPECT_EQ(Background(cell), cell == Cursor() ? Light->SelectedColor : Light->HighlightedColor)
                << cell->ToString();
    }
    // After the scroll has settled, the selected word's clue cell is fully in view.
    void ExpectClueInView() {
        StepFrames(45);
        const QuestionCell& clue = *SelectedWord()->Question->QuestionCell;
        const Engine::Vector2 at = Field->Field->AnchoredPosition();
        // Its left edge right of the area's left edge, its right edge left of the area's right edge.
        EXPECT_LE(Field->GetPressToLeftX(clue), at.x);
        EXPECT_GE(Field->GetPressToRightX(clue), at.x);
        EXPECT_GE(Field->GetPressToTopY(clue), at.y);
        EXPECT_LE(Field->GetPressToBottomY(clue), at.y);
    }

    const Crosswords::GridStyle* Light = nullptr;
    Crosswords::CrosswordNavigationJumpSystem Jumps;

private:
    Crosswords::Scenes::GridStyleAssets _assets;
};

TEST_F(FieldEndToEnd, APuzzleIsPlayedThroughTheFieldsOperations) {
    GameState::Instance().FontStyleOptionNumber = 1;
    GameState::Instance().ClueStyleOptionNumber = 3;

    // Opening: one view per cell at its place, clue views drawn last, the first word selected.
    Field->Initialize();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"WordSelected"});
    Engine::GameObject* grid = Field->Field->GetGameObject();
    const auto width = static_cast<float>(Puzzle().Width);
    const auto height = static_cast<float>(Puzzle().Height);
    EXPECT_EQ(Field->Field->SizeDelta(), (Engine::Vector2{150.0f * width, 150.0f * height}));
    std::vector<QuestionCell*> clues;
    for (int y = 1; y <= Puzzle().Height; ++y) {
        for (int x = 1; x <= Puzzle().Width; ++x) {
            Engine::Component* view = nullptr;
            if (auto* letter = dynamic_cast<LetterCell*>(Puzzle().Cells[x][y])) {
                ASSERT_NE(letter->CellElement, nullptr);
                EXPECT_EQ(ViewOf(letter)->LetterCell, letter);
                EXPECT_EQ(ViewOf(letter)->Letter->Font, Light->LetterCellTemplates[0]->Letter->Font);
                view = ViewOf(letter);
            } else {
                auto* clue = dynamic_cast<QuestionCell*>(Puzzle().Cells[x][y]);
                ASSERT_NE(clue, nullptr);
                ASSERT_NE(clue->CellElement, nullptr);
                EXPECT_EQ(static_cast<QuestionCellElement*>(clue->CellElement)->QuestionCell, clue);
                view = static_cast<QuestionCellElement*>(clue->CellElement);
                clues.push_back(clue);
            }
            EXPECT_EQ(view->GetGameObject()->Parent(), grid);
            const Engine::Vector3 centre{150.0f * (static_cast<float>(x) - 0.5f),
                                         -150.0f * (static_cast<float>(y) - 0.5f), 0.0f};
            EXPECT_EQ(view->GetTransform()->LocalPosition(), centre);
        }
    }
    const std::size_t cellCount = static_cast<std::size_t>(Puzzle().Width * Puzzle().Height);
    ASSERT_EQ(grid->ChildCount(), cellCount);
    for (std::size_t i = 0; i < clues.size(); ++i)
        EXPECT_EQ(grid->GetChild(cellCount - clues.size() + i),
                  static_cast<QuestionCellElement*>(clues[i]->CellElement)->GetGameObject());
    Word* first = ClueAt(1, 1)->GetQuestionFirstHorizontal()->Word;
    ASSERT_EQ(SelectedWord(), first);
    ASSERT_EQ(Cursor(), first->Cells.front());
    ASSERT_GE(first->Cells.size(), 3u);
    ExpectSelectionPainted();
    ExpectClueInView();

    // Typing the whole first word, a wrong letter first: the cursor advances,
    // stays on the last cell, and the full word is announced after every letter.
    for (std::size_t i = 0; i < first->Cells.size(); ++i) {
        SCOPED_TRACE("letter " + std::to_string(i + 1));
        LetterCell* cell = Cursor();
        ASSERT_EQ(cell, first->Cells[i]);
        const std::string letter = i == 0 ? WrongLetterFor(cell) : cell->CorrectLetter;
        Type(letter);
        EXPECT_EQ(cell->State, LetterCellState::Answered);
        EXPECT_EQ(cell->CurrentLetter, letter);
        EXPECT_EQ(ViewOf(cell)->Letter->GetText(), letter);
        EXPECT_EQ(LetterColor(cell), ViewOf(cell)->DefaultColor);
        const bool last = i + 1 == first->Cells.size();
        EXPECT_EQ(Cursor(), first->Cells[last ? i : i + 1]);
        const std::vector<std::string> expected =
            last ? std::vector<std::string>{"CrosswordStateChanged", "WordFilled"}
                 : std::vector<std::string>{"CrosswordStateChanged"};
        EXPECT_EQ(TakeEvents(), expected);
    }
    Type(first->Cells.back()->CorrectLetter);
    EXPECT_EQ(Cursor(), first->Cells.back());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"CrosswordStateChanged", "WordFilled"}));
    ExpectSelectionPainted();

    // Deleting on the last cell removes its letter and steps back.
    MetagameEvents::BackKeyClicked.Publish();
    EXPECT_TRUE(first->Cells.back()->IsEmpty());
    EXPECT_EQ(Cursor(), first->Cells[first->Cells.size() - 2]);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordStateChanged"});
    // On the first cell it removes the letter and stays (the tap keeps the word: no event).
    TapLetter(first->Cells.front());
    EXPECT_EQ(Cursor(), first->Cells.front());
    MetagameEvents::BackKeyClicked.Publish();
    EXPECT_EQ(first->Cells.front()->State, LetterCellState::Empty);
    EXPECT_EQ(Cursor(), first->Cells.front());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordStateChanged"});
    // Typing there skips the filled cells to the one empty cell left, the last.
    Type(WrongLetterFor(first->Cells.front()));
    EXPECT_EQ(Cursor(), first->Cells.back());
    TakeEvents();

    // A tap on a crossing that starts a horizontal word further on in its
    // vertical word selects the horizontal word; a second tap the vertical one,
    // the rotate key the horizontal one again.
    LetterCell* crossing = nullptr;
    for (LetterCell* cell : Puzzle().GetLetterCells()) {
        if (cell->HorizontalWord == nullptr || cell->VerticalWord == nullptr) continue;
        if (cell->HorizontalWord == first || cell->VerticalWord == first) continue;
        if (IndexIn(cell->HorizontalWord, cell) == 0 && IndexIn(cell->VerticalWord, cell) > 0) {
            crossing = cell;
            break;
        }
    }
    ASSERT_NE(crossing, nullptr);
    TapLetter(crossing);
    EXPECT_EQ(SelectedWord(), crossing->HorizontalWord);
    EXPECT_EQ(Cursor(), crossing);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"WordSelected"});
    ExpectSelectionPainted();
    EXPECT_EQ(Background(first->Cells.front()), Light->DefaultColor);  // deselected, not yet checked
    TapLetter(crossing);
    EXPECT_EQ(SelectedWord(), crossing->VerticalWord);
    EXPECT_EQ(Cursor(), crossing);
    MetagameEvents::RotateKeyClicked.Publish();
    EXPECT_EQ(SelectedWord(), crossing->HorizontalWord);
    EXPECT_EQ(Cursor(), crossing);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"WordSelected", "WordSelected"}));
    ExpectSelectionPainted();
    ExpectClueInView();

    // Taps on a two-clue cell toggle between its clues, cursor on the first letter.
    QuestionCell* twoClues = nullptr;
    for (QuestionCell* clue : clues)
        if (clue->Questions.size() == 2 && clue->Questions[0]->Word != SelectedWord()) twoClues = clue;
    ASSERT_NE(twoClues, nullptr);
    TapClue(twoClues);
    EXPECT_EQ(SelectedWord(), twoClues->Questions[0]->Word);
    EXPECT_EQ(Cursor(), twoClues->Questions[0]->Word->Cells.front());
    TapClue(twoClues);
    EXPECT_EQ(SelectedWord(), twoClues->Questions[1]->Word);
    EXPECT_EQ(Cursor(), twoClues->Questions[1]->Word->Cells.front());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"WordSelected", "WordSelected"}));
    ExpectSelectionPainted();

    // The next-word jump keeps the direction and lands on an empty cell of another word.
    Word* before = SelectedWord();
    MetagameEvents::NextJumpRequested.Publish();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"WordSelected"});
    EXPECT_NE(SelectedWord(), before);
    EXPECT_EQ(SelectedWord()->Orientation, before->Orientation);
    EXPECT_TRUE(Cursor()->IsEmpty());
    EXPECT_NE(IndexIn(SelectedWord(), Cursor()), SelectedWord()->Cells.size());
    ExpectSelectionPainted();
    ExpectClueInView();

    // Hints. The selected letter: solved in place, then locked against typing.
    LetterCell* hinted = Cursor();
    Field->SolveSelectedLetter();
    EXPECT_EQ(hinted->State, LetterCellState::Solved);
    EXPECT_EQ(hinted->CurrentLetter, hinted->CorrectLetter);
    EXPECT_EQ(LetterColor(hinted), UISettings::SolvedCellTextColor());
    EXPECT_EQ(Cursor(), hinted);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordStateChanged"});
    Type(WrongLetterFor(hinted));
    EXPECT_EQ(hinted->State, LetterCellState::Solved);
    EXPECT_EQ(hinted->CurrentLetter, hinted->CorrectLetter);
    const std::vector<std::string> afterRefused = TakeEvents();
    ASSERT_FALSE(afterRefused.empty());
    EXPECT_EQ(afterRefused.front(), "CrosswordStateChanged");
    // The selected word, partly typed wrong: every cell solved, one announcement.
    Word* solvedWord = SelectedWord();
    for (LetterCell* cell : solvedWord->Cells)
        if (cell->IsEmpty()) cell->PutLetter(WrongLetterFor(cell));
    Field->SolveSelectedWord();
    for (const LetterCell* cell : solvedWord->Cells) {
        EXPECT_EQ(cell->State, LetterCellState::Solved) << cell->ToString();
        EXPECT_EQ(cell->CurrentLetter, cell->CorrectLetter);
    }
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"CrosswordStateChanged"});
    // Marking errors: a wrong typed letter outside the selected word shows the
    // error colours at once; right letters stay typed; nothing is announced.
    // The first word's wrong first letter serves unless the solved word crossed it.
    const auto outsideSolved = [&](const LetterCell* cell) {
        return std::find(solvedWord->Cells.begin(), solvedWord->Cells.end(), cell) == solvedWord->Cells.end();
    };
    LetterCell* wrong = first->Cells.front();
    LetterCell* right = nullptr;
    for (LetterCell* cell : first->Cells)
        if (cell != wrong && outsideSolved(cell) && cell->State == LetterCellState::Answered) right = cell;
    if (!outsideSolved(wrong) || right == nullptr) {
        wrong = right = nullptr;
        for (LetterCell* cell : Puzzle().GetLetterCells()) {
            if (!cell->IsEmpty() || !outsideSolved(cell)) continue;
            if (wrong == nullptr) {
                wrong = cell;
                wrong->PutLetter(WrongLetterFor(wrong));
            } else if (right == nullptr) {
                right = cell;
                right->PutLetter(right->CorrectLetter);
            }
        }
        TakeEvents();
    }
    ASSERT_NE(wrong, nullptr);
    ASSERT_NE(right, nullptr);
    Field->MarkError();
    EXPECT_EQ(wrong->State, LetterCellState::Error);
    EXPECT_EQ(Background(wrong), Error);
    EXPECT_EQ(LetterColor(wrong), UISettings::ErrorCellTextColor());
    EXPECT_EQ(right->State, LetterCellState::Answered);
    for (const LetterCell* cell : solvedWord->Cells) EXPECT_EQ(cell->State, LetterCellState::Solved);
    EXPECT_TRUE(TakeEvents().empty());
    // Typing over the wrong letter makes it typed again.
    TapLetter(wrong);
    Type(wrong->CorrectLetter);
    EXPECT_EQ(wrong->State, LetterCellState::Answered);

    // Closing: every view goes and every cell forgets it.
    Field->Reset();
    for (const LetterCell* cell : Puzzle().GetLetterCells()) EXPECT_EQ(cell->CellElement, nullptr);
    for (const QuestionCell* clue : clues) EXPECT_EQ(clue->CellElement, nullptr);
    Step(0.1);
    EXPECT_EQ(grid->ChildCount(), 0u);
}

TEST_F(FieldEndToEnd, AStyleOptionWithoutTemplateIsRefusedBeforeAnyViewIsMade) {
    GameState::Instance().FontStyleOptionNumber = 4;
    EXPECT_THROW(Field->Initialize(), std::invalid_argument);
    EXPECT_EQ(Field->Field->GetGameObject()->ChildCount(), 0u);
    EXPECT_EQ(Puzzle().GetLetterCells().front()->CellElement, nullptr);
}

}  // namespace
}  // namespace FieldTests
