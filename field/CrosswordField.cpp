/*
 * Builds the cell views of the open crossword and routes key and tap events into its cells and
 * selection. Reset has to run before the next Initialize, because building does not remove old
 * views; in between, model cells and views point at each other. Typing, deleting and solving pass
 * AcceptsEdits, act on the selection and then publish CrosswordStateChanged. For scrolling, the
 * press functions give edge-aligned offsets, the best-fit functions clamp Field's current position
 * with them, and MoveTo or MakeInstantBestFit applies the result.
 */
#include "field/CrosswordField.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "field/CrosswordSelection.h"
#include "field/LetterCellElement.h"
#include "field/QuestionCellElement.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "model/Crossword.h"
#include "model/CurrentCrosswordData.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "tweens/MoveToTween.h"

namespace Assets::Scripts {

using CrosswordModel::LetterCell;
using CrosswordModel::QuestionCell;
using CrosswordModel::Word;
using Crosswords::MetagameEvents;
using Views::LetterCellElement;
using Views::QuestionCellElement;

namespace {

// The template of a 1-based style option, or null when the style has none.
template <class T>
const T* TemplateFor(const std::vector<T*>& templates, std::int32_t option) {
    // Zero needs its own test: it is not above the size, yet option - 1 would then index outside
    // the list. With three templates, option 3 gives index 2, while 0 and 4 give null.
    if (option < 1 || static_cast<std::size_t>(option) > templates.size()) return nullptr;
    return templates[static_cast<std::size_t>(option - 1)];
}

std::string CellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

CrosswordField::CrosswordField(const CrosswordField& other)
    : Engine::Cloneable<CrosswordField>(other),
      FieldScrollRect(other.FieldScrollRect),
      Field(other.Field) {}

CrosswordModel::Crossword* CrosswordField::Crossword() const {
    return Data != nullptr ? Data->Crossword() : nullptr;
}

float CrosswordField::ScaledCellSize() const {
    return Field != nullptr ? CellSize * Field->LocalScale().x : CellSize;
}

void CrosswordField::Awake() {
    using Subscriptions = Crosswords::ComponentSubscribeExtensions;
    Subscriptions::Subscribe(*this, MetagameEvents::LetterCellSelected,
                             [this](LetterCell* const& cell) { OnLetterCellSelected(cell); });
    Subscriptions::Subscribe(*this, MetagameEvents::QuestionCellSelected,
                             [this](QuestionCell* const& cell) { OnQuestionCellSelected(cell); });
    Subscriptions::Subscribe(*this, MetagameEvents::WordSelected, [this](Word* const& word) {
        if (word != nullptr) MakeWordBestFit(*word);
    });
    Subscriptions::Subscribe(*this, MetagameEvents::LetterKeyClicked,
                             [this](const std::string& letter) { SetLetterInSelectedCell(letter); });
    Subscriptions::Subscribe(*this, MetagameEvents::BackKeyClicked, [this] { OnBackKeyClicked(); });
    Subscriptions::Subscribe(*this, MetagameEvents::RotateKeyClicked, [this] { OnRotateKey(); });
    // Zooming changes the geometry the scroll's target was computed from, so the scroll is stopped
    // rather than left to end at a stale position.
    Subscriptions::Subscribe(*this, MetagameEvents::FieldZoomChanged, [this] { BreakBestFitTween(); });
    Subscriptions::Subscribe(*this, MetagameEvents::ScreenOrientationChanged, [this] { MakeInstantBestFit(); });
    // A solved crossword takes no more edits: the solved screens lie over it until the next one opens.
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordSolved, [this] { _solved = true; });
}

void CrosswordField::Initialize() {
    _solved = false;
    CrosswordModel::Crossword* crossword = Crossword();
    if (crossword == nullptr || Selection == nullptr || Field == nullptr || FieldScrollRect == nullptr) {
        Engine::Log::Warning("CrosswordField. Initialize without a crossword, a selection or the field rectangles.");
        return;
    }
    InitializeGrid(*crossword);
    Selection->Initialize(*crossword);
    PressToTopLeft();
}

// Both templates are looked up before a view is created, since the stored font and clue options
// may exceed what the style offers.
void CrosswordField::InitializeGrid(CrosswordModel::Crossword& crossword) {
    const Crosswords::GridStyle* style = GridStyleData != nullptr ? GridStyleData->Current : nullptr;
    if (style == nullptr) throw std::invalid_argument("CrosswordField. No grid style in force.");
    const GameState& gameState = GameState::Instance();
    const LetterCellElement* letterTemplate = TemplateFor(style->LetterCellTemplates, gameState.FontStyleOptionNumber);
    if (letterTemplate == nullptr)
        throw std::invalid_argument("CrosswordField. Grid style '" + style->Name +
                                    "' has no letter cell template for font style " +
                                    std::to_string(gameState.FontStyleOptionNumber) + ".");
    const QuestionCellElement* questionTemplate =
        TemplateFor(style->QuestionCellTemplates, gameState.ClueStyleOptionNumber);
    if (questionTemplate == nullptr)
        throw std::invalid_argument("CrosswordField. Grid style '" + style->Name +
                                    "' has no clue cell template for clue style " +
                                    std::to_string(gameState.ClueStyleOptionNumber) + ".");
    // Check the whole grid first, so a fault leaves no half-built field behind.
    for (int y = 1; y <= crossword.Height; ++y)
        for (int x = 1; x <= crossword.Width; ++x)
            if (crossword.Cells[x][y] == nullptr)
                throw std::invalid_argument("CrosswordField. Crossword '" + crossword.Id + "' has no cell at " +
                                            CellName(x, y) + ".");

    Field->SetSizeDelta(
        {CellSize * static_cast<float>(crossword.Width), CellSize * static_cast<float>(crossword.Height)});
    const Engine::Color arrowsColor =
        style->ArrowLinesColor == Crosswords::LinesColor::White ? Engine::Color::White() : Engine::Color::Black();
    Engine::GameObject* parent = Field->GetGameObject();
    _questionCellViews.clear();
    for (int y = 1; y <= crossword.Height; ++y) {
        for (int x = 1; x <= crossword.Width; ++x) {
            CrosswordModel::CellBase* cell = crossword.Cells[x][y];
            if (auto* letterCell = dynamic_cast<LetterCell*>(cell)) {
                LetterCellElement* view = Engine::Instantiate(*letterTemplate, parent);
                view->SetLetterCell(letterCell);
                letterCell->CellElement = view;
                PlaceView(*view->GetGameObject(), x, y);
            } else if (auto* questionCell = dynamic_cast<QuestionCell*>(cell)) {
                QuestionCellElement* view = Engine::Instantiate(*questionTemplate, parent);
                view->SetQuestionCell(questionCell);
                view->SetArrowsColor(arrowsColor);
                questionCell->CellElement = view;
                // Collected so that the clue views can be raised once the whole grid exists;
                // raising one at once would leave it below views made later.
                _questionCellViews.push_back(view);
                PlaceView(*view->GetGameObject(), x, y);
            } else {
                throw std::invalid_argument("CrosswordField. Crossword '" + crossword.Id +
                                            "' has an unknown kind of cell at " + CellName(x, y) + ".");
            }
        }
    }
    // Clue cells are drawn over the letter cells.
    for (QuestionCellElement* view : _questionCellViews) view->GetGameObject()->SetAsLastSibling();
}

// Resets the local scale so that zoom comes from Field alone. The half cell gives the centre, and
// y is negated because rows count downward: cell (3, 2) lands at (375, -225).
void CrosswordField::PlaceView(Engine::GameObject& view, int x, int y) const {
    Engine::Transform* transform = view.GetTransform();
    transform->SetLocalScale(Engine::Vector3::One());
    transform->SetLocalPosition(
        {CellSize * (static_cast<float>(x) - 0.5f), -CellSize * (static_cast<float>(y) - 0.5f), 0.0f});
}

// Must run while the crossword's cells still exist, because it writes to them through the views;
// GameplaySystem::CloseCrossword therefore calls it before emptying the holder.
void CrosswordField::Reset() {
    _solved = false;
    _questionCellViews.clear();
    if (Field == nullptr) return;
    const Engine::GameObject* parent = Field->GetGameObject();
    for (LetterCellElement* view : parent->GetComponentsInChildren<LetterCellElement>(true)) {
        if (view->GetGameObject()->IsDestroyed()) continue;
        if (view->LetterCell != nullptr) view->LetterCell->CellElement = nullptr;
        Engine::Destroy(view->GetGameObject());
    }
    for (QuestionCellElement* view : parent->GetComponentsInChildren<QuestionCellElement>(true)) {
        if (view->GetGameObject()->IsDestroyed()) continue;
        if (view->QuestionCell != nullptr) view->QuestionCell->CellElement = nullptr;
        Engine::Destroy(view->GetGameObject());
    }
}

bool CrosswordField::AcceptsEdits() const { return !_solved && HasCursor(); }

// The crossword is tested first: once it is closed, the selection's cell and word may no longer be
// looked at. After a true result callers use both pointers unchecked.
bool CrosswordField::HasCursor() const {
    return Crossword() != nullptr && Selection != nullptr && Selection->SelectedCell != nullptr &&
           Selection->SelectedWord != nullptr;
}

void CrosswordField::OnLetterCellSelected(LetterCell* cell) {
    if (cell != nullptr && Selection != nullptr && Crossword() != nullptr) Selection->SelectLetterCellFromField(cell);
}

void CrosswordField::OnQuestionCellSelected(QuestionCell* cell) {
    if (cell != nullptr && Selection != nullptr && Crossword() != nullptr) Selection->SelectQuestionCellFromField(cell);
}

// Writes the letter, moves the cursor on, scrolls to the cell it reached and only then announces
// the change, so listeners see the new cursor. WordFilled tests only for empty cells; the letters
// may be wrong.
void CrosswordField::SetLetterInSelectedCell(const std::string& letter) {
    if (!AcceptsEdits()) return;
    Selection->SelectedCell->PutLetter(letter);
    Selection->SelectNextLetterCell();
    MakeLetterCellBestFit(*Selection->SelectedCell);
    MetagameEvents::CrosswordStateChanged.Publish();
    // A listener may have closed the crossword.
    if (!HasCursor()) return;
    // Read after publishing, since a listener may have changed the selection. HasCursor is enough
    // here, so WordFilled still goes out when the letter solved the crossword.
    const std::vector<LetterCell*>& cells = Selection->SelectedWord->Cells;
    if (std::none_of(cells.begin(), cells.end(), [](const LetterCell* cell) { return cell->IsEmpty(); }))
        MetagameEvents::WordFilled.Publish();
}

void CrosswordField::OnBackKeyClicked() {
    if (!AcceptsEdits()) return;
    Selection->SelectedCell->ResetLetter();
    Selection->SelectPreviousCell();
    MetagameEvents::CrosswordStateChanged.Publish();
}

void CrosswordField::OnRotateKey() {
    if (HasCursor()) Selection->RotateSelection();
}

void CrosswordField::SolveSelectedLetter() {
    if (!AcceptsEdits()) return;
    Selection->SelectedCell->SetCorrectLetter();
    MetagameEvents::CrosswordStateChanged.Publish();
}

// Publishes once after the loop, so listeners meet the word complete and not letter by letter.
void CrosswordField::SolveSelectedWord() {
    if (!AcceptsEdits()) return;
    for (LetterCell* cell : Selection->SelectedWord->Cells) cell->SetCorrectLetter();
    MetagameEvents::CrosswordStateChanged.Publish();
}

// Goes by questions and not by grid cells, so a letter where two words cross is handled twice. It
// needs no cursor and publishes nothing itself.
void CrosswordField::MarkError() {
    CrosswordModel::Crossword* crossword = Crossword();
    if (crossword == nullptr || _solved) return;
    for (const auto& question : crossword->Questions)
        for (LetterCell* cell : question->Word->Cells) cell->MarkError();
}

void CrosswordField::MakeBestFit() {
    if (HasCursor()) MakeWordBestFit(*Selection->SelectedWord);
}

float CrosswordField::PressToLeftX(int x) const { return -ScaledCellSize() * static_cast<float>(x - 1); }

float CrosswordField::PressToTopY(int y) const { return ScaledCellSize() * static_cast<float>(y - 1); }

// Field's width covers all columns, so the last term adds back those to the right of x. With an
// area 600 wide, 8 columns and scale 1, column 7 gives 600 - 1200 + 150 = -450, which puts its
// right edge (1050) at 600.
float CrosswordField::PressToRightX(int x) const {
    const CrosswordModel::Crossword* crossword = Crossword();
    const int width = crossword != nullptr ? crossword->Width : 0;
    const float fieldWidth = Field != nullptr ? Field->Width() * Field->LocalScale().x : 0.0f;
    const float areaWidth = FieldScrollRect != nullptr ? FieldScrollRect->Width() : 0.0f;
    return areaWidth - fieldWidth + ScaledCellSize() * static_cast<float>(width - x);
}

float CrosswordField::PressToBottomY(int y) const {
    const float areaHeight = FieldScrollRect != nullptr ? FieldScrollRect->Height() : 0.0f;
    return ScaledCellSize() * static_cast<float>(y) - areaHeight;
}

// Needs Field and a word with at least one cell. Later clamps win over earlier ones: last letter,
// then first letter, then clue. Take scale 1, an area 600 wide, 8 columns and x = 0: a word over
// columns 4 to 7 first gives min(-450, 0) = -450, which the first letter's limit of -450 keeps; a
// clue in column 3 raises it to -300, so the clue shows and column 7 falls outside.
Engine::Vector3 CrosswordField::GetBestFitPosition(const Word& word) const {
    const Engine::Vector2 position = Field->AnchoredPosition();
    const LetterCell& first = *word.Cells.front();
    const LetterCell& last = *word.Cells.back();
    float x = std::min(PressToRightX(last.X), position.x);
    float y = std::max(PressToBottomY(last.Y), position.y);
    x = std::max(x, PressToLeftX(first.X));
    y = std::min(y, PressToTopY(first.Y));
    if (word.Question != nullptr && word.Question->QuestionCell != nullptr) {
        const QuestionCell& clue = *word.Question->QuestionCell;
        x = std::max(x, PressToLeftX(clue.X));
        y = std::min(y, PressToTopY(clue.Y));
    }
    return {x, y, 0.0f};
}

// A cell past the left or top edge is not pulled back. At scale 1 with an area 600 wide, column 6
// turns x = 0 into -300 but leaves x = -400 alone.
Engine::Vector3 CrosswordField::GetBestLetterCellFitPosition(const LetterCell& cell) const {
    const Engine::Vector2 position = Field->AnchoredPosition();
    return {std::min(PressToRightX(cell.X), position.x), std::max(PressToBottomY(cell.Y), position.y), 0.0f};
}

void CrosswordField::MakeWordBestFit(const Word& word) {
    if (Field == nullptr || word.Cells.empty()) return;
    // Stopping the old scroll first fixes the position the new target is worked out from, and
    // leaves MoveTo free to store its tween.
    BreakBestFitTween();
    MoveTo(GetBestFitPosition(word));
}

void CrosswordField::MakeLetterCellBestFit(const LetterCell& cell) {
    if (Field == nullptr) return;
    BreakBestFitTween();
    MoveTo(GetBestLetterCellFitPosition(cell));
}

void CrosswordField::MoveTo(Engine::Vector3 position) {
    Tweens::MoveToTween* tween = Tweens::MoveToTween::Run(Field, position.XY(), BestFitDuration);
    _bestFitTween = tween;
    // Clears the pointer when the tween goes away by itself, so BreakBestFitTween does not destroy
    // a dead one. The comparison protects a newer scroll that has taken its place.
    tween->WhenRemoved([this, tween] {
        if (_bestFitTween == tween) _bestFitTween = nullptr;
    });
}

void CrosswordField::BreakBestFitTween() {
    // Removed without finishing: the field stays where the scroll has got to.
    if (Tweens::MoveToTween* tween = std::exchange(_bestFitTween, nullptr)) {
        tween->WhenRemoved(nullptr);
        Engine::Destroy(tween);
    }
}

void CrosswordField::OnDestroy() {
    // The tween's callback holds this field's address and could run after the field is gone, so it
    // is detached; the tween itself is not destroyed here.
    if (_bestFitTween) _bestFitTween->WhenRemoved(nullptr);
    _bestFitTween = nullptr;
}

void CrosswordField::MakeInstantBestFit() {
    if (Field == nullptr || !HasCursor()) return;
    Field->SetAnchoredPosition(GetBestFitPosition(*Selection->SelectedWord).XY());
}

// The scroll is stopped first, otherwise it would go on moving the field away from the position
// set next. It stops even when there is no cursor.
void CrosswordField::ShowSelectedWord() {
    BreakBestFitTween();
    MakeInstantBestFit();
}

// Moves the field only where the left or top is cut off: x is raised to at least 0 and y lowered
// to at most 0. A field at (-300, 200) returns to (0, 0), while one at (40, -20) stays.
void CrosswordField::PressToTopLeft() {
    const Engine::Vector2 position = Field->AnchoredPosition();
    Field->SetAnchoredPosition({std::max(position.x, PressToLeftX(1)), std::min(position.y, PressToTopY(1))});
}

void CrosswordField::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(FieldScrollRect);
    remap(Field);
    _bestFitTween = nullptr;  // a copy runs no scroll of its own
}

}  // namespace Assets::Scripts
