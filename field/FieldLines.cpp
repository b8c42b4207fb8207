/*
 * Turns the open crossword into line segments and hands them to a black and a white line object.
 * The subscriptions made in Awake, and the scroll view's listener, lead to UpdateLines, which
 * measures the grid on the screen, clears both lists, adds the grid lines, then the lines of each
 * clue cell, and draws both at the end. _crossword is the switch: it is set when a crossword
 * starts and null after it closes, and without it UpdateLines returns at once. UpdateLines stores
 * _origin and the inside bounds before it adds a segment, because AddSegment and AddCellSegment
 * read them.
 */
#include "field/FieldLines.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "frame/ComponentSubscribeExtensions.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/LayoutData.h"
#include "model/Crossword.h"
#include "model/QuestionCell.h"
#include "persistence/GameState.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasScaler.h"

namespace Crosswords {

using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::QuestionCell;
using Engine::Vector2;

namespace {

// The clue style with black clue cells: its lines inside and between clue cells are white.
constexpr int BlackClueCellsStyle = 3;

}  // namespace

// The open crossword, the subscription flag and _self are left at their defaults, so the copy
// makes its own subscriptions in its own Awake.
FieldLines::FieldLines(const FieldLines& other)
    : Engine::Cloneable<FieldLines>(other),
      LayoutData(other.LayoutData),
      GameState(other.GameState),
      GridStyleData(other.GridStyleData),
      BlackLines(other.BlackLines),
      WhiteLines(other.WhiteLines),
      Field(other.Field),
      ViewsCanvas(other.ViewsCanvas),
      ScrollView(other.ScrollView),
      KeepBorderInside(other.KeepBorderInside) {}

void FieldLines::Awake() {
    using Subscriptions = ComponentSubscribeExtensions;
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordStarted,
                             [this](Crossword* const& crossword) { OnCrosswordStarted(crossword); });
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordClosed, [this] { OnCrosswordClosed(); });
    Subscriptions::Subscribe(*this, MetagameEvents::FieldZoomChanged, [this] { UpdateLines(); });
    Subscriptions::Subscribe(*this, MetagameEvents::ScreenOrientationChanged, [this] { UpdateLines(); });
    _subscribed = true;

    if (ScrollView != nullptr) {
        // The listener holds only a weak pointer to this shared cell, which contains the
        // component's address. Once OnDestroy resets _self, lock() fails and a later scroll does
        // nothing.
        _self = std::make_shared<FieldLines*>(this);
        ScrollView->OnValueChanged.AddListener([self = std::weak_ptr<FieldLines*>(_self)](Vector2 position) {
            if (auto lines = self.lock()) (*lines)->OnValueChanged(position);
        });
    }
}

void FieldLines::OnDestroy() {
    // Comes before the early return, so the scroll listener is cut off whether or not the
    // subscriptions were made.
    _self.reset();
    if (!_subscribed) return;
    _subscribed = false;
    // The object's listener may already be gone; it then took the subscriptions with it.
    if (auto* listener = GetComponent<EventsListener>()) {
        listener->UnSubscribe(MetagameEvents::CrosswordStarted);
        listener->UnSubscribe(MetagameEvents::CrosswordClosed);
        listener->UnSubscribe(MetagameEvents::FieldZoomChanged);
        listener->UnSubscribe(MetagameEvents::ScreenOrientationChanged);
    }
}

void FieldLines::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(BlackLines);
    remap(WhiteLines);
    remap(Field);
    remap(ViewsCanvas);
    remap(ScrollView);
}

void FieldLines::OnCrosswordStarted(Crossword* crossword) {
    _crossword = crossword;
    UpdateLines();
}

void FieldLines::OnCrosswordClosed() {
    // Cleared first, so a zoom, rotation or scroll after closing cannot bring the lines back.
    // Drawing the emptied lists below is what takes the old lines off the screen.
    _crossword = nullptr;
    if (WhiteLines != nullptr) WhiteLines->ClearPoints();
    if (BlackLines != nullptr) BlackLines->ClearPoints();
    if (WhiteLines != nullptr) WhiteLines->Draw();
    if (BlackLines != nullptr) BlackLines->Draw();
}

void FieldLines::OnValueChanged(Vector2 position) {
    (void)position;
    // The position is not needed, because UpdateLines reads the grid's rectangle afresh each time.
    UpdateLines();
}

Engine::LineObject* FieldLines::LinesOf(LinesColor color) const {
    return color == LinesColor::White ? WhiteLines : BlackLines;
}

// For a cell 60 high the results are 15, 20, 30, 40 and 45, in the order of the cases. A value
// that matches no case drops out of the switch and reaches the throw.
float FieldLines::SeparationLineDistance(SeparationLinePosition position, float cellHeight) {
    switch (position) {
        case SeparationLinePosition::Above1Div4: return cellHeight * 0.25f;
        case SeparationLinePosition::Above1Div3: return cellHeight / 3.0f;
        case SeparationLinePosition::Middle: return cellHeight * 0.5f;
        case SeparationLinePosition::Below1Div3: return (cellHeight + cellHeight) / 3.0f;
        case SeparationLinePosition::Below1Div4: return cellHeight * 3.0f * 0.25f;
    }
    throw std::invalid_argument("Not supported separation line position: " + Engine::EnumToString(position));
}

// Finds the first missing piece in the order tested and logs it once, since redraws can come with
// every scroll movement. A fully wired pass clears the flag, so a later loss is logged again.
// BlackLines is not tested here: UpdateLines returns silently without it.
bool FieldLines::IsWired() {
    const char* missing = nullptr;
    if (WhiteLines == nullptr) missing = "WhiteLines";
    else if (Field == nullptr) missing = "Field";
    else if (ViewsCanvas == nullptr) missing = "ViewsCanvas";
    else if (LayoutData == nullptr || LayoutData->ScrollRect == nullptr) missing = "LayoutData.ScrollRect";
    else if (GameState == nullptr) missing = "GameState";
    else if (GridStyleData == nullptr || GridStyleData->Current == nullptr) missing = "GridStyleData.Current";
    if (missing == nullptr) {
        _reportedMissingWiring = false;
        return true;
    }
    if (!_reportedMissingWiring) {
        _reportedMissingWiring = true;
        Engine::Log::Warning(std::string("FieldLines. No lines drawn: ") + missing + " is not set.");
    }
    return false;
}

void FieldLines::UpdateLines() {
    if (_crossword == nullptr || BlackLines == nullptr) return;
    if (!IsWired()) return;
    const Crossword& crossword = *_crossword;

    // 1. The grid's rectangle on the screen, in pixels from the screen's centre
    // (world units are canvas units from the lower-left corner).
    const Engine::Rect grid = Field->WorldRect();
    // World units times the scale factor give pixels. With a factor of 2 and a screen 1000 pixels
    // wide, a grid edge at 50 units lies at 100 pixels, which is -400 from the centre; AddSegment
    // adds the 500 of _origin again.
    const float pixels = Engine::CanvasScaler::ScaleFactor();
    const Vector2 screen = Engine::CanvasScaler::ScreenSize();
    _origin = screen * 0.5f;
    const float left = grid.XMin() * pixels - _origin.x;
    const float top = grid.YMax() * pixels - _origin.y;
    const float width = grid.width * pixels;
    const float height = grid.height * pixels;

    // 4. Start both lists afresh (their storage is kept).
    BlackLines->ClearPoints();
    WhiteLines->ClearPoints();

    // 6. The grid: H + 1 horizontal and W + 1 vertical lines, the border included.
    const int columns = crossword.Width;
    const int rows = crossword.Height;
    Engine::LineObject& gridLines = *LinesOf(GridStyleData->Current->GridLinesColor);
    // How far the outer lines move inwards; the inner lines keep their places.
    const float inset = KeepBorderInside ? gridLines.Width * 0.5f : 0.0f;
    // Twice the inset is the full line width, which is where the border's inner edge lies. With a
    // width of 4 the border is centred 2 inside the grid and covers 0 to 4, so the inside begins
    // at 4.
    _insideMin = {left + 2.0f * inset, top - height + 2.0f * inset};
    _insideMax = {left + width - 2.0f * inset, top - 2.0f * inset};
    float y = top;
    for (int row = 0; row <= rows; ++row) {
        // The y axis points up, so the top line moves inwards with a negative shift and the bottom
        // line with a positive one. For the columns below the signs are the other way round.
        const float shift = row == 0 ? -inset : (row == rows ? inset : 0.0f);
        AddSegment(gridLines, {left, y + shift}, {left + width, y + shift});
        y -= height / static_cast<float>(rows);
    }
    float x = left;
    for (int column = 0; column <= columns; ++column) {
        const float shift = column == 0 ? inset : (column == columns ? -inset : 0.0f);
        AddSegment(gridLines, {x + shift, top}, {x + shift, top - height});
        x += width / static_cast<float>(columns);
    }

    // 7. The lines of each clue cell, in reading order.
    const float cw = width / static_cast<float>(columns);
    const float ch = height / static_cast<float>(rows);
    const bool blackClueCells = GameState->ClueStyleOptionNumber == BlackClueCellsStyle;
    // This can be the same object as gridLines when the style gives both families one colour; the
    // points then simply share a list.
    Engine::LineObject& arrowLines = *LinesOf(GridStyleData->Current->ArrowLinesColor);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const auto* cell = dynamic_cast<const QuestionCell*>(crossword.Cells[column][row]);
            if (cell == nullptr) continue;
            // Columns and rows count from 1, so the first cell starts at the grid's own corner:
            // with cells 40 wide, column 3 starts 80 to the right of it. (x0, y0) is the cell's
            // top-left corner.
            const float x0 = left + cw * static_cast<float>(column - 1);
            const float y0 = top - ch * static_cast<float>(row - 1);
            AddCellLines(crossword, *cell, x0, y0, cw, ch, blackClueCells, arrowLines);
        }
    }

    // 8. Show them.
    BlackLines->Draw();
    WhiteLines->Draw();
}

void FieldLines::AddCellLines(const Crossword& crossword, const QuestionCell& cell, float x0, float y0, float cw,
                              float ch, bool blackClueCells, Engine::LineObject& arrowLines) {
    // The separation line between the two clues.
    if (cell.HasSeparationLine()) {
        const float d = SeparationLineDistance(cell.GetSeparationLinePosition(), ch);
        // The separation line needs to contrast with the clue cell's background, so it is white on
        // black clue cells and black otherwise, whatever colours the grid style gives the other
        // lines.
        Engine::LineObject& separationLines = blackClueCells ? *WhiteLines : *BlackLines;
        // Leaves a gap of 2% of the cell's width at both ends: in a cell 100 wide the line runs
        // from 2 to 98.
        AddCellSegment(separationLines, {x0 + cw * 0.02f, y0 - d}, {x0 + cw * 0.98f, y0 - d});
    }

    // White edges towards a neighbouring clue cell to the right and below.
    const int column = cell.X;
    const int row = cell.Y;
    // Looking only right and down draws an edge shared by two clue cells once, from the left or
    // upper one. The size test must stay ahead of the cell access, because the last column has no
    // neighbour to its right.
    if (blackClueCells && column < crossword.Width &&
        dynamic_cast<const QuestionCell*>(crossword.Cells[column + 1][row]) != nullptr)
        AddCellSegment(*WhiteLines, {x0 + cw, y0}, {x0 + cw, y0 - ch});
    if (blackClueCells && row < crossword.Height &&
        dynamic_cast<const QuestionCell*>(crossword.Cells[column][row + 1]) != nullptr)
        AddCellSegment(*WhiteLines, {x0, y0 - ch}, {x0 + cw, y0 - ch});

    // The bent arrow lines: out of the cell, then a short turn.
    if (cell.HasLeftDownArrow()) {
        // With cells of 100 by 100, the line leaves the left edge 5 below the top, runs 22
        // outwards and then turns 10 down. The arrows use AddSegment because they extend into the
        // neighbouring cell and are not limited to the grid's inside.
        AddSegment(arrowLines, {x0, y0 - 0.05f * ch}, {x0 - 0.22f * cw, y0 - 0.05f * ch});
        AddSegment(arrowLines, {x0 - 0.22f * cw, y0 - 0.05f * ch}, {x0 - 0.22f * cw, y0 - 0.15f * ch});
    }
    if (cell.HasRightDownArrow()) {
        AddSegment(arrowLines, {x0 + cw, y0 - 0.05f * ch}, {x0 + 1.22f * cw, y0 - 0.05f * ch});
        AddSegment(arrowLines, {x0 + 1.22f * cw, y0 - 0.05f * ch}, {x0 + 1.22f * cw, y0 - 0.15f * ch});
    }
    if (cell.HasDownRightArrow()) {
        AddSegment(arrowLines, {x0 + 0.05f * cw, y0 - ch}, {x0 + 0.05f * cw, y0 - 1.21f * ch});
        AddSegment(arrowLines, {x0 + 0.05f * cw, y0 - 1.21f * ch}, {x0 + 0.15f * cw, y0 - 1.21f * ch});
    }
    if (cell.HasUpRightArrow()) {
        // Mirrors the down-right arrow: it rises 21% of the cell's height above the top edge, then
        // turns right by 10% of the width.
        AddSegment(arrowLines, {x0 + 0.05f * cw, y0}, {x0 + 0.05f * cw, y0 + 0.21f * ch});
        AddSegment(arrowLines, {x0 + 0.05f * cw, y0 + 0.21f * ch}, {x0 + 0.15f * cw, y0 + 0.21f * ch});
    }
}

void FieldLines::AddCellSegment(Engine::LineObject& lines, Vector2 from, Vector2 to) {
    if (KeepBorderInside) {
        // The line's square ends reach half its width beyond its end points.
        const Vector2 cap{lines.Width * 0.5f, lines.Width * 0.5f};
        const Vector2 low = _insideMin + cap, high = _insideMax - cap;
        from = {std::clamp(from.x, low.x, high.x), std::clamp(from.y, low.y, high.y)};
        to = {std::clamp(to.x, low.x, high.x), std::clamp(to.y, low.y, high.y)};
    }
    AddSegment(lines, from, to);
}

void FieldLines::AddSegment(Engine::LineObject& lines, Vector2 from, Vector2 to) {
    // Each segment is a separate pair of points, which is why the bent arrows pass their corner
    // twice. Adding _origin moves the points from the centred frame to the line objects'
    // lower-left frame.
    lines.AddPoint(_origin + from);
    lines.AddPoint(_origin + to);
}

}  // namespace Crosswords
