#pragma once
// The playing field: lays out one view per grid cell when a crossword opens and
// destroys them when it closes; turns taps, typed letters, the delete key and
// the rotate key into changes of the letter cells and of the selection; carries
// out the three hints; and scrolls the grid so the selected word or the cursor
// stays in view. Every change of the letters is announced with
// CrosswordStateChanged.
//
// Geometry: the field's pivot and anchors are at its top-left corner, anchored
// at the scroll area's top-left corner, so its anchored position is the offset
// of the grid's top-left corner from the area's, x to the right and y upward.
// Cell (x, y) is centred at (CellSize * (x - 0.5), -CellSize * (y - 0.5)).

#include <string>
#include <string_view>
#include <vector>

#include "model/CellBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector3.h"

namespace Crosswords {
class CrosswordData;
class GridStyleData;
}  // namespace Crosswords

namespace Assets::Scripts::CrosswordModel {
class Crossword;
class LetterCell;
class QuestionCell;
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Views {
class QuestionCellElement;
}  // namespace Assets::Scripts::Views

namespace Tweens {
class MoveToTween;
}

namespace Assets::Scripts {

class CrosswordSelection;

class CrosswordField : public Engine::Cloneable<CrosswordField> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.CrosswordField";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&CrosswordField::Data);
        m.Field(&CrosswordField::Selection);
        m.Field(&CrosswordField::GridStyleData);
    }

    CrosswordField() = default;
    // A copy takes the editor values only; it shows no crossword.
    CrosswordField(const CrosswordField& other);

    // Injected.
    Crosswords::CrosswordData* Data = nullptr;
    CrosswordSelection* Selection = nullptr;
    Crosswords::GridStyleData* GridStyleData = nullptr;

    // Editor values: the visible window onto the grid, and the grid content in
    // it (the parent of the cell views; the zoom scales it).
    Engine::RectTransform* FieldScrollRect = nullptr;
    Engine::RectTransform* Field = nullptr;

    // The open crossword, or null.
    CrosswordModel::Crossword* Crossword() const;
    // The edge of one cell at the field's current zoom.
    float ScaledCellSize() const;

    // Lays out the views of the crossword in the holder, makes the first
    // selection and shows the grid's top-left corner. Throws
    // std::invalid_argument, before any view is made, when the grid style has
    // no template for the chosen font or clue style or a grid position holds
    // no cell.
    void Initialize();
    // Destroys every cell view under the field, first detaching it from its cell.
    void Reset();

    // The hints.
    void SolveSelectedLetter();
    void SolveSelectedWord();
    void MarkError();

    // Scrolls to the selected word with the animated best fit.
    void MakeBestFit();
    // Brings the selected word into view at once (after the field was rescaled
    // or the area changed shape), breaking off a running scroll.
    void ShowSelectedWord();

    // Scrolling geometry, from the field's current position, zoom and the scroll
    // area's current size. The presses are the anchored x (or y) at which the
    // cell's left (right, top, bottom) edge lies on the area's edge.
    float GetPressToLeftX(const CrosswordModel::CellBase& cell) const { return PressToLeftX(cell.X); }
    float GetPressToRightX(const CrosswordModel::CellBase& cell) const { return PressToRightX(cell.X); }
    float GetPressToTopY(const CrosswordModel::CellBase& cell) const { return PressToTopY(cell.Y); }
    float GetPressToBottomY(const CrosswordModel::CellBase& cell) const { return PressToBottomY(cell.Y); }
    // The smallest move that brings the word's last letter into view, corrected
    // so that its first letter and, above all, its clue cell are not cut off at
    // the left or the top.
    Engine::Vector3 GetBestFitPosition(const CrosswordModel::Word& word) const;
    // The smallest move that brings the cell's right and bottom edges into view.
    Engine::Vector3 GetBestLetterCellFitPosition(const CrosswordModel::LetterCell& cell) const;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr float CellSize = 150.0f;
    static constexpr float BestFitDuration = 0.5f;

    void InitializeGrid(CrosswordModel::Crossword& crossword);
    void PlaceView(Engine::GameObject& view, int x, int y) const;

    void OnLetterCellSelected(CrosswordModel::LetterCell* cell);
    void OnQuestionCellSelected(CrosswordModel::QuestionCell* cell);
    void SetLetterInSelectedCell(const std::string& letter);
    void OnBackKeyClicked();
    void OnRotateKey();
    void MakeWordBestFit(const CrosswordModel::Word& word);
    void MakeLetterCellBestFit(const CrosswordModel::LetterCell& cell);
    void BreakBestFitTween();
    void MakeInstantBestFit();
    void PressToTopLeft();
    void MoveTo(Engine::Vector3 position);

    // Typing, deleting and hints need an open crossword and a cursor.
    bool HasCursor() const;
    // A cursor, and the crossword is not solved yet.
    bool AcceptsEdits() const;

    float PressToLeftX(int x) const;
    float PressToRightX(int x) const;
    float PressToTopY(int y) const;
    float PressToBottomY(int y) const;

    std::vector<Views::QuestionCellElement*> _questionCellViews;
    // The running best-fit scroll, kept so that breaking it off finds it at once.
    Tweens::MoveToTween* _bestFitTween = nullptr;
    bool _solved = false;   // from CrosswordSolved until the next crossword opens
};

}  // namespace Assets::Scripts
