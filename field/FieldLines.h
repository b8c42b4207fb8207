#pragma once
// Draws every line of the playing field over the cell views: the grid, the
// separation line of each two-clue cell, the white lines between neighbouring
// clue cells in clue style 3, and the short bent arrow lines that lead from a
// clue cell into the cell where its answer begins. The lines go into two line
// objects (one with black and one with white lines; width and colour are set on
// the objects) and are rebuilt in full from the field's current position, size
// and zoom on every trigger: a crossword opened, zoom, a new orientation, a
// scroll movement, or UpdateLines() from the composition root.
//
// The points are computed from the grid's rectangle on the screen (whatever
// the layout around it), in screen pixels from the screen's centre, and handed
// to the line objects shifted by half the screen (their frame starts at the
// lower left). Put the line objects in a canvas above the field, covering the
// screen and clipped to the scroll view's area.

#include <memory>
#include <string_view>

#include "look/LinesColor.h"
#include "model/SeparationLinePosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector2.h"
#include "platform/ui/LineObject.h"
#include "platform/ui/ScrollRect.h"

namespace Assets::Scripts {
class GameState;
}  // namespace Assets::Scripts

namespace Assets::Scripts::CrosswordModel {
class Crossword;
class QuestionCell;
}  // namespace Assets::Scripts::CrosswordModel

namespace Crosswords {

class GridStyleData;
class LayoutData;

class FieldLines : public Engine::Cloneable<FieldLines> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.FieldLines";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&FieldLines::LayoutData);
        m.Field(&FieldLines::GameState);
        m.Field(&FieldLines::GridStyleData);
    }

    FieldLines() = default;
    // A copy takes the editor values only; it shows no crossword.
    FieldLines(const FieldLines& other);

    // Injected: the scroll view's offsets, the player's clue style, the line colours.
    Crosswords::LayoutData* LayoutData = nullptr;
    Assets::Scripts::GameState* GameState = nullptr;
    Crosswords::GridStyleData* GridStyleData = nullptr;

    // Editor values. The two line objects: drawing into one is choosing its colour.
    Engine::LineObject* BlackLines = nullptr;
    Engine::LineObject* WhiteLines = nullptr;
    // The grid (the scroll view's content) and the screens' canvas.
    Engine::RectTransform* Field = nullptr;
    Engine::RectTransform* ViewsCanvas = nullptr;
    // The scroll view whose position changes are followed (OnValueChanged);
    // wired when the component is created.
    Engine::ScrollRect* ScrollView = nullptr;
    // Draws the grid's outer border half its line width inside the grid, so the
    // whole border shows where the grid meets the edge of the clipped area
    // (a grid that fills the screen's width), and ends the lines inside clue
    // cells where the border begins; the inner grid lines stay centred on the
    // cell edges.
    bool KeepBorderInside = false;

    // Rebuilds and draws both lists; nothing while no crossword is open or
    // BlackLines is missing. Throws std::invalid_argument for a two-clue cell
    // whose clues do not fit the separation table; the lists are then left
    // part-built and the lines last drawn stay on screen.
    void UpdateLines();
    // The scroll view moved.
    void OnValueChanged(Engine::Vector2 position);

    // The line object that draws a family of lines in `color`.
    Engine::LineObject* LinesOf(LinesColor color) const;
    // How far below a clue cell's top edge its separation line lies, for a cell
    // `cellHeight` high. Throws std::invalid_argument "Not supported separation
    // line position: <name>" for a value outside the enumeration.
    static float SeparationLineDistance(SeparationLinePosition position, float cellHeight);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCrosswordStarted(Assets::Scripts::CrosswordModel::Crossword* crossword);
    void OnCrosswordClosed();

    // True when everything a redraw reads is wired; logs the first miss.
    bool IsWired();
    void AddSegment(Engine::LineObject& lines, Engine::Vector2 from, Engine::Vector2 to);
    // A line inside a clue cell or on its edge: kept off the border when the
    // border is drawn inside the grid.
    void AddCellSegment(Engine::LineObject& lines, Engine::Vector2 from, Engine::Vector2 to);
    void AddCellLines(const Assets::Scripts::CrosswordModel::Crossword& crossword,
                      const Assets::Scripts::CrosswordModel::QuestionCell& cell, float x0, float y0, float cw,
                      float ch, bool blackClueCells, Engine::LineObject& arrowLines);

    Assets::Scripts::CrosswordModel::Crossword* _crossword = nullptr;
    // Where the centred frame of the points lies in the line objects' frame (pixels).
    Engine::Vector2 _origin;
    // The grid's area inside its border, in the centred frame (KeepBorderInside).
    Engine::Vector2 _insideMin, _insideMax;
    bool _subscribed = false;
    bool _reportedMissingWiring = false;
    // Lets the scroll view's listener outlive this component harmlessly.
    std::shared_ptr<FieldLines*> _self;
};

}  // namespace Crosswords
