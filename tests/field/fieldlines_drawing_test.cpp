// The field's lines: grid, separation lines, clue-cell edges and bent arrows,
// their colours, their placement over the field as it scrolls, zooms and turns,
// and the empty lists after a crossword is closed.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "field/FieldLines.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/LayoutData.h"
#include "model/Crossword.h"
#include "persistence/GameState.h"
#include "platform/core/AwakeBatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LineObject.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/WorldFixture.h"

// Counts every allocation of the test program, so a test can tell that a
// redraw allocates nothing. The replacement pairs malloc with free on purpose;
// GCC cannot see that through the inlined test factory.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Assets::Scripts::GameState;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::QuestionData;
using Assets::Scripts::CrosswordModel::QuestionDirection;
using Crosswords::FieldLines;
using Crosswords::LinesColor;
using Crosswords::MetagameEvents;
using Crosswords::SeparationLinePosition;
using Engine::Vector2;
using D = QuestionDirection;

struct Segment {
    Vector2 From, To;
};

std::vector<Segment> Segments(const std::vector<Vector2>& points) {
    EXPECT_EQ(points.size() % 2, 0u) << "points must pair up into segments";
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) segments.push_back({points[i], points[i + 1]});
    return segments;
}

void ExpectPoint(Vector2 actual, Vector2 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

void ExpectSegment(const Segment& actual, Vector2 from, Vector2 to, const std::string& what,
                   float tolerance = 1e-3f) {
    ExpectPoint(actual.From, from, what + " (start)", tolerance);
    ExpectPoint(actual.To, to, what + " (end)", tolerance);
}

void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) ExpectPoint(actual[i], expected[i], what + ", point " + std::to_string(i));
}

QuestionData Clue(int x, int y, QuestionDirection direction, std::string answer, std::string text = "Clue") {
    QuestionData clue;
    clue.X = x;
    clue.Y = y;
    clue.Direction = direction;
    clue.Answer = std::move(answer);
    clue.Question = std::move(text);
    return clue;
}

// Five columns, four rows ('#' clue cells):
//   y\x 1 2 3 4 5
//    1  # # A B #     (1,1) DownRight; (2,1) RightDown + Down, one line over two;
//    2  C D E F G     (5,1) LeftDown in the last column;
//    3  # H # I J     (1,3) DownRight; (3,3) Right over (3,4) Right in the last row.
//    4  K L # M N
// Neighbouring clue cells: (1,1)-(2,1) side by side, (3,3)-(3,4) one above the other.
std::vector<QuestionData> FiveByFour() {
    return {Clue(1, 1, D::DownRight, "CDEFG"), Clue(2, 1, D::RightDown, "AE", "One"),
            Clue(2, 1, D::Down, "DHL", "Two+lines"), Clue(5, 1, D::LeftDown, "BFIM"),
            Clue(1, 3, D::DownRight, "KL"), Clue(3, 3, D::Right, "IJ"), Clue(3, 4, D::Right, "MN")};
}

class FieldLinesTest : public Engine::Testing::WorldFixture {
protected:
    // Screen 1080 x 1920 pixels = canvas units. The scroll view spans the width
    // between a 600-unit keyboard and a 120-unit header, so the grid's top-left
    // corner starts at pixel (0, 1800) and a cell at zoom 1 is 150 pixels.
    static constexpr float KeyboardHeight = 600.0f;
    static constexpr float HeaderHeight = 120.0f;
    static constexpr float FieldTop = 1800.0f;

    void SetUp() override {
        WorldFixture::SetUp();
        _previousStore = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        Engine::CanvasScaler::Apply(1080, 1920);
        Style.Name = "Test";
        StyleData.Current = &Style;
        Game.ClueStyleOptionNumber = 1;
        BuildScene();
    }

    void TearDown() override {
        WorldFixture::TearDown();
        _crosswords.clear();
        Engine::PlayerPrefs::Install(std::move(_previousStore));
        Engine::CanvasScaler::Apply(1080, 1920);
    }

    static void Stretch(Engine::RectTransform* rect) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }

    void BuildScene() {
        Engine::GameObject* views = Engine::GameObject::CreateUI("Views");
        views->AddComponent<Engine::Canvas>();
        Stretch(views->GetRectTransform());
        Engine::GameObject* scroll = Engine::GameObject::CreateUI("ScrollRect", views);
        ScrollArea = scroll->GetRectTransform();
        Stretch(ScrollArea);
        ScrollArea->SetOffsetMin({0.0f, KeyboardHeight});
        ScrollArea->SetOffsetMax({0.0f, -HeaderHeight});
        Engine::GameObject* field = Engine::GameObject::CreateUI("Field", scroll);
        Field = field->GetRectTransform();
        Field->SetAnchorMin({0.0f, 1.0f});
        Field->SetAnchorMax({0.0f, 1.0f});
        Field->SetPivot({0.0f, 1.0f});
        Field->SetAnchoredPosition({0.0f, 0.0f});
        ScrollView = scroll->AddComponent<Engine::ScrollRect>();
        ScrollView->Content = Field;
        ScrollView->Movement = Engine::MovementType::Unrestricted;
        ScrollView->Inertia = false;

        Engine::GameObject* lines = Engine::GameObject::CreateUI("Lines");
        lines->AddComponent<Engine::Canvas>()->SortingOrder = 1;
        Stretch(lines->GetRectTransform());
        Black = Engine::GameObject::CreateUI("BlackLines", lines)->AddComponent<Engine::LineObject>();
        White = Engine::GameObject::CreateUI("WhiteLines", lines)->AddComponent<Engine::LineObject>();

        Layout = Engine::GameObject::CreateUI("Layout")->AddComponent<Crosswords::LayoutData>();
        Layout->ScrollRect = ScrollArea;
        Layout->LinesCanvas = lines->GetRectTransform();

        Engine::AwakeBatch batch;
        Lines = Engine::GameObject::Create("FieldLines")->AddComponent<FieldLines>();
        Lines->LayoutData = Layout;
        Lines->GameState = &Game;
        Lines->GridStyleData = &StyleData;
        Lines->BlackLines = Black;
        Lines->WhiteLines = White;
        Lines->Field = Field;
        Lines->ViewsCanvas = views->GetRectTransform();
        Lines->ScrollView = ScrollView;
    }

    void SetColors(LinesColor grid, LinesColor arrows) {
        Style.GridLinesColor = grid;
        Style.ArrowLinesColor = arrows;
    }

    // Builds the puzzle, sizes the grid as the field controller does and announces it.
    Crossword& Open(int width, int height, std::vector<QuestionData> clues) {
        CrosswordData record;
        record.Number = 1;
        record.Width = width;
        record.Height = height;
        record.Questions = std::move(clues);
        auto& crossword = *_crosswords.emplace_back(std::make_unique<Crossword>(record, "_linestest"));
        Field->SetSizeDelta({150.0f * static_cast<float>(width), 150.0f * static_cast<float>(height)});
        MetagameEvents::CrosswordStarted.Publish(&crossword);
        return crossword;
    }

    std::vector<Segment> BlackSegments() const { return Segments(Black->DrawnPoints()); }
    std::vector<Segment> WhiteSegments() const { return Segments(White->DrawnPoints()); }

    // The grid's outer border, as drawn, equals the field's rectangle on screen.
    void ExpectBorderOnField(const std::string& situation) const {
        SCOPED_TRACE(situation);
        const Engine::Rect rect = Field->WorldRect();
        const float s = Engine::CanvasScaler::ScaleFactor();
        const float left = rect.XMin() * s, right = rect.XMax() * s, top = rect.YMax() * s, bottom = rect.YMin() * s;
        auto grid = BlackSegments();
        const std::size_t horizontal = 5, vertical = 6;  // the 5 x 4 puzzle
        ASSERT_GE(grid.size(), horizontal + vertical);
        ExpectSegment(grid[0], {left, top}, {right, top}, "top edge", 0.05f);
        ExpectSegment(grid[horizontal - 1], {left, bottom}, {right, bottom}, "bottom edge", 0.05f);
        ExpectSegment(grid[horizontal], {left, top}, {left, bottom}, "left edge", 0.05f);
        ExpectSegment(grid[horizontal + vertical - 1], {right, top}, {right, bottom}, "right edge", 0.05f);
    }

    Crosswords::GridStyle Style;
    Crosswords::GridStyleData StyleData;
    GameState Game;
    Crosswords::LayoutData* Layout = nullptr;
    Engine::RectTransform* ScrollArea = nullptr;
    Engine::RectTransform* Field = nullptr;
    Engine::ScrollRect* ScrollView = nullptr;
    Engine::LineObject* Black = nullptr;
    Engine::LineObject* White = nullptr;
    FieldLines* Lines = nullptr;

private:
    std::vector<std::unique_ptr<Crossword>> _crosswords;
    std::unique_ptr<Engine::IPreferenceStore> _previousStore;
};

TEST_F(FieldLinesTest, GridHasOneLineMoreThanRowsAndColumnsAndCoversTheField) {
    SetColors(LinesColor::Black, LinesColor::White);
    Open(5, 4, FiveByFour());

    auto black = BlackSegments();
    ASSERT_EQ(black.size(), 5u + 6u + 1u) << "H + 1 horizontal, W + 1 vertical, one separation line";
    for (int row = 0; row <= 4; ++row) {
        const float y = FieldTop - 150.0f * static_cast<float>(row);
        ExpectSegment(black[static_cast<std::size_t>(row)], {0.0f, y}, {750.0f, y}, "horizontal " + std::to_string(row));
    }
    for (int column = 0; column <= 5; ++column) {
        const float x = 150.0f * static_cast<float>(column);
        ExpectSegment(black[static_cast<std::size_t>(5 + column)], {x, FieldTop}, {x, FieldTop - 600.0f},
                      "vertical " + std::to_string(column));
    }
    // Then the cells in reading order: (2,1)'s separation line, one line over two clue lines.
    ExpectSegment(black[11], {153.0f, 1750.0f}, {297.0f, 1750.0f}, "separation of (2,1)");
    ExpectBorderOnField("opened");
}

TEST_F(FieldLinesTest, TwelveRowsAndTenColumnsGiveThirteenAndElevenLines) {
    std::vector<QuestionData> clues;
    for (int row = 1; row <= 12; ++row) clues.push_back(Clue(1, row, D::Right, "ABCDEFGHI"));
    Open(10, 12, clues);
    EXPECT_EQ(BlackSegments().size(), 13u + 11u);
    EXPECT_TRUE(WhiteSegments().empty());
}

struct ColorCase {
    LinesColor Grid, Arrows;
    int ClueStyle;
    std::size_t BlackCount, WhiteCount;
};

TEST_F(FieldLinesTest, EachFamilyGoesToTheObjectOfItsColour) {
    // The 5 x 4 puzzle: 11 grid lines, 1 separation line, 2 edges between clue
    // cells (clue style 3 only), 4 arrows of 2 segments each.
    const ColorCase cases[] = {
        {LinesColor::Black, LinesColor::Black, 1, 11 + 1 + 8, 0},
        {LinesColor::Black, LinesColor::Black, 2, 11 + 1 + 8, 0},
        {LinesColor::Black, LinesColor::Black, 3, 11 + 8, 1 + 2},
        {LinesColor::White, LinesColor::Black, 2, 1 + 8, 11},
        {LinesColor::Black, LinesColor::White, 1, 11 + 1, 8},
        {LinesColor::White, LinesColor::White, 3, 0, 11 + 1 + 2 + 8},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE("grid " + Engine::EnumToString(c.Grid) + ", arrows " + Engine::EnumToString(c.Arrows) +
                     ", clue style " + std::to_string(c.ClueStyle));
        SetColors(c.Grid, c.Arrows);
        Game.ClueStyleOptionNumber = c.ClueStyle;
        Open(5, 4, FiveByFour());
        EXPECT_EQ(BlackSegments().size(), c.BlackCount);
        EXPECT_EQ(WhiteSegments().size(), c.WhiteCount);
    }
}

TEST_F(FieldLinesTest, NeighbouringClueCellsGetAWhiteEdgeInClueStyleThree) {
    SetColors(LinesColor::Black, LinesColor::Black);
    Game.ClueStyleOptionNumber = 3;
    Open(5, 4, FiveByFour());
    // In reading order: the edge (1,1)|(2,1), the separation line of (2,1), the
    // edge (3,3)/(3,4). (5,1) in the last column and (3,4) in the last row get
    // nothing towards the outside.
    auto white = WhiteSegments();
    ASSERT_EQ(white.size(), 3u);
    ExpectSegment(white[0], {150.0f, 1800.0f}, {150.0f, 1650.0f}, "edge right of (1,1)");
    ExpectSegment(white[1], {153.0f, 1750.0f}, {297.0f, 1750.0f}, "separation of (2,1)");
    ExpectSegment(white[2], {300.0f, 1350.0f}, {450.0f, 1350.0f}, "edge below (3,3)");
}

TEST_F(FieldLinesTest, ABorderKeptInsideLiesWithinTheGridAndTheLinesOfClueCellsStopAtIt) {
    // Black lines 4 pixels wide, white lines 2: the border moves in by 2, and a
    // white line ends 1 pixel (its square end) short of the border's inner edge at 4.
    SetColors(LinesColor::Black, LinesColor::Black);
    Game.ClueStyleOptionNumber = 3;
    Black->Width = 4.0f;
    Lines->KeepBorderInside = true;
    std::vector<QuestionData> clues = FiveByFour();
    clues.push_back(Clue(1, 3, D::Down, "K", "Two"));  // (1,3) now holds two clues: a separation line at the left edge
    Open(5, 4, clues);

    auto black = BlackSegments();
    ASSERT_GE(black.size(), 11u);
    ExpectSegment(black[0], {0.0f, 1798.0f}, {750.0f, 1798.0f}, "top edge");
    ExpectSegment(black[1], {0.0f, 1650.0f}, {750.0f, 1650.0f}, "inner horizontal line");
    ExpectSegment(black[4], {0.0f, 1202.0f}, {750.0f, 1202.0f}, "bottom edge");
    ExpectSegment(black[5], {2.0f, 1800.0f}, {2.0f, 1200.0f}, "left edge");
    ExpectSegment(black[6], {150.0f, 1800.0f}, {150.0f, 1200.0f}, "inner vertical line");
    ExpectSegment(black[10], {748.0f, 1800.0f}, {748.0f, 1200.0f}, "right edge");

    auto white = WhiteSegments();
    ASSERT_EQ(white.size(), 4u);
    ExpectSegment(white[0], {150.0f, 1795.0f}, {150.0f, 1650.0f}, "edge right of (1,1), off the top border");
    ExpectSegment(white[1], {153.0f, 1750.0f}, {297.0f, 1750.0f}, "separation of (2,1), away from the border");
    ExpectSegment(white[2], {5.0f, 1425.0f}, {147.0f, 1425.0f}, "separation of (1,3), off the left border");
    ExpectSegment(white[3], {300.0f, 1350.0f}, {450.0f, 1350.0f}, "edge below (3,3)");
}

struct SeparationCase {
    std::string Top, Bottom;
    SeparationLinePosition Position;
    float Distance;  // below the cell's top edge, cell height 150
};

TEST_F(FieldLinesTest, SeparationLineLiesWhereTheClueLinesLeaveRoom) {
    const SeparationCase cases[] = {
        {"One", "Two+three+four", SeparationLinePosition::Above1Div4, 37.5f},
        {"One", "Two+three", SeparationLinePosition::Above1Div3, 50.0f},
        {"One", "Two", SeparationLinePosition::Middle, 75.0f},
        {"One+two", "Three+four", SeparationLinePosition::Middle, 75.0f},
        {"One+two", "Three", SeparationLinePosition::Below1Div3, 100.0f},
        {"One+two+three", "Four", SeparationLinePosition::Below1Div4, 112.5f},
    };
    SetColors(LinesColor::White, LinesColor::White);
    for (const SeparationCase& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.Position) + " from " + c.Top + " over " + c.Bottom);
        EXPECT_FLOAT_EQ(FieldLines::SeparationLineDistance(c.Position, 150.0f), c.Distance);
        // (1,1): a Right clue on top, a Down clue at the bottom; inset 2 % of the width on both sides.
        const std::vector<QuestionData> clues = {Clue(1, 1, D::Right, "AB", c.Top), Clue(1, 1, D::Down, "CD", c.Bottom)};
        const float y = FieldTop - c.Distance;
        for (int clueStyle : {1, 2, 3}) {
            Game.ClueStyleOptionNumber = clueStyle;
            Open(3, 3, clues);
            auto separation = clueStyle == 3 ? WhiteSegments() : BlackSegments();
            auto other = clueStyle == 3 ? BlackSegments() : WhiteSegments();
            // Style 3 draws it white after the white grid; styles 1 and 2 black, alone.
            ASSERT_EQ(separation.size(), clueStyle == 3 ? 8u + 1u : 1u) << "clue style " << clueStyle;
            ExpectSegment(separation.back(), {3.0f, y}, {147.0f, y}, "clue style " + std::to_string(clueStyle));
            EXPECT_EQ(other.size(), clueStyle == 3 ? 0u : 8u);
        }
    }
}

TEST_F(FieldLinesTest, AnUnknownSeparationPositionIsRefusedByName) {
    try {
        FieldLines::SeparationLineDistance(static_cast<SeparationLinePosition>(7), 150.0f);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not supported separation line position: 7");
    }
}

TEST_F(FieldLinesTest, ClueTextsOutsideTheSeparationTableStopTheRedrawAndKeepTheLastLines) {
    Open(5, 4, FiveByFour());
    const std::vector<Vector2> before = Black->DrawnPoints();
    try {
        Open(3, 3, {Clue(1, 1, D::Right, "AB", "One+two"), Clue(1, 1, D::Down, "CD", "Three+four+five")});
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not correct format, topLinesCount: 2, bottomLinesCount: 3");
    }
    ExpectPoints(Black->DrawnPoints(), before, "lines on screen");
}

TEST_F(FieldLinesTest, BentArrowsLeadIntoTheCellWhereTheAnswerBegins) {
    // The clue cell (2,2) of a 3 x 3 grid: top-left corner (150, 1650), cells 150 wide.
    const std::map<D, std::vector<Vector2>> arrow = {
        {D::LeftDown, {{150.0f, 1642.5f}, {117.0f, 1642.5f}, {117.0f, 1642.5f}, {117.0f, 1627.5f}}},
        {D::RightDown, {{300.0f, 1642.5f}, {333.0f, 1642.5f}, {333.0f, 1642.5f}, {333.0f, 1627.5f}}},
        {D::DownRight, {{157.5f, 1500.0f}, {157.5f, 1468.5f}, {157.5f, 1468.5f}, {172.5f, 1468.5f}}},
        {D::UpRight, {{157.5f, 1650.0f}, {157.5f, 1681.5f}, {157.5f, 1681.5f}, {172.5f, 1681.5f}}},
    };
    struct ArrowCase {
        std::vector<QuestionData> Clues;
        std::vector<D> Arrows;  // in drawing order
    };
    const ArrowCase cases[] = {
        {{Clue(2, 2, D::LeftDown, "AB")}, {D::LeftDown}},
        {{Clue(2, 2, D::RightDown, "AB")}, {D::RightDown}},
        {{Clue(2, 2, D::DownRight, "AB")}, {D::DownRight}},
        {{Clue(2, 2, D::UpRight, "AB")}, {D::UpRight}},
        {{Clue(2, 2, D::Right, "A")}, {}},
        {{Clue(2, 2, D::Down, "A")}, {}},
        // Two clues: the fixed order LeftDown, RightDown, DownRight, UpRight, whatever the list says.
        {{Clue(2, 2, D::DownRight, "AB"), Clue(2, 2, D::RightDown, "CB")}, {D::RightDown, D::DownRight}},
        {{Clue(2, 2, D::UpRight, "AB"), Clue(2, 2, D::LeftDown, "CD")}, {D::LeftDown, D::UpRight}},
    };
    // Grid white, arrows black; clue style 3 puts the separation line into the white object.
    SetColors(LinesColor::White, LinesColor::Black);
    Game.ClueStyleOptionNumber = 3;
    for (const ArrowCase& c : cases) {
        std::string name;
        for (const QuestionData& clue : c.Clues) name += Engine::EnumToString(clue.Direction) + " ";
        SCOPED_TRACE(name);
        Open(3, 3, c.Clues);
        std::vector<Vector2> expected;
        for (D direction : c.Arrows) expected.insert(expected.end(), arrow.at(direction).begin(), arrow.at(direction).end());
        ExpectPoints(Black->DrawnPoints(), expected, "arrow lines");
    }
}

TEST_F(FieldLinesTest, LinesFollowTheFieldWhenItScrollsZoomsAndTurns) {
    Open(5, 4, FiveByFour());
    Step(1.0 / 60.0);  // the scroll view notes where its content starts
    ExpectBorderOnField("opened");

    // A scroll movement: the scroll view reports it at the end of the frame.
    const Vector2* buffer = Black->Points.data();
    const std::size_t capacity = Black->Points.capacity();
    Field->SetAnchoredPosition({-80.0f, 45.5f});
    Step(1.0 / 60.0);
    ExpectBorderOnField("scrolled");
    EXPECT_EQ(static_cast<const void*>(Black->Points.data()), static_cast<const void*>(buffer));
    EXPECT_EQ(Black->Points.capacity(), capacity);

    Field->SetLocalScale({1.6f, 1.6f, 1.0f});
    MetagameEvents::FieldZoomChanged.Publish();
    ExpectBorderOnField("zoomed");

    // Landscape: a wider canvas, a lower keyboard.
    Engine::CanvasScaler::Apply(1920, 1080);
    ScrollArea->SetOffsetMin({0.0f, 420.0f});
    ScrollArea->SetOffsetMax({0.0f, -90.0f});
    MetagameEvents::ScreenOrientationChanged.Publish();
    ExpectBorderOnField("turned");

    // A smaller screen: two canvas units a pixel, on the composition root's call.
    Engine::CanvasScaler::Apply(540, 960);
    Lines->UpdateLines();
    ExpectBorderOnField("half-size screen");
}

TEST_F(FieldLinesTest, RedrawsAllocateNothingOnceTheCrosswordIsLaidOut) {
    Open(5, 4, FiveByFour());
    Field->SetAnchoredPosition({-30.0f, 20.0f});
    const long before = allocations.load();
    Lines->OnValueChanged({0.5f, 0.5f});
    Field->SetLocalScale({1.3f, 1.3f, 1.0f});
    MetagameEvents::FieldZoomChanged.Publish();
    MetagameEvents::ScreenOrientationChanged.Publish();
    EXPECT_EQ(allocations.load() - before, 0);
    ExpectBorderOnField("after the redraws");
}

TEST_F(FieldLinesTest, ClosingLeavesNoLineAndLaterTriggersDrawNothing) {
    SetColors(LinesColor::Black, LinesColor::White);
    Game.ClueStyleOptionNumber = 3;
    Open(5, 4, FiveByFour());
    ASSERT_FALSE(Black->DrawnPoints().empty());
    ASSERT_FALSE(White->DrawnPoints().empty());
    Step(1.0 / 60.0);

    MetagameEvents::CrosswordClosed.Publish();
    EXPECT_TRUE(Black->DrawnPoints().empty());
    EXPECT_TRUE(White->DrawnPoints().empty());
    EXPECT_TRUE(Black->Points.empty());

    Field->SetAnchoredPosition({-10.0f, 10.0f});
    Step(1.0 / 60.0);
    MetagameEvents::FieldZoomChanged.Publish();
    MetagameEvents::ScreenOrientationChanged.Publish();
    Lines->UpdateLines();
    EXPECT_TRUE(Black->DrawnPoints().empty());
    EXPECT_TRUE(White->DrawnPoints().empty());
}

TEST_F(FieldLinesTest, MissingLineObjectsDrawNothing) {
    Lines->WhiteLines = nullptr;
    Log().ExpectWarning("FieldLines. No lines drawn: WhiteLines is not set.");
    Open(5, 4, FiveByFour());
    Lines->UpdateLines();
    EXPECT_TRUE(Black->DrawnPoints().empty());
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 1u) << "reported once, not on every scroll";

    // Without BlackLines the lines are simply off, without a word; closing still clears the other object.
    Lines->BlackLines = nullptr;
    Lines->WhiteLines = White;
    Game.ClueStyleOptionNumber = 3;
    Lines->UpdateLines();
    EXPECT_TRUE(White->DrawnPoints().empty());
    White->AddPoint({1.0f, 1.0f});
    White->AddPoint({2.0f, 2.0f});
    White->Draw();
    MetagameEvents::CrosswordClosed.Publish();
    EXPECT_TRUE(White->DrawnPoints().empty());
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 1u);
}

TEST_F(FieldLinesTest, ADestroyedComponentNoLongerHearsEventsOrScrolling) {
    Open(5, 4, FiveByFour());
    Step(1.0 / 60.0);
    // Only the component: its object and that object's events listener stay.
    Engine::Destroy(static_cast<Engine::Component*>(Lines));
    Step(1.0 / 60.0);
    const std::vector<Vector2> before = Black->DrawnPoints();
    Field->SetAnchoredPosition({-60.0f, 0.0f});
    Step(1.0 / 60.0);
    MetagameEvents::FieldZoomChanged.Publish();
    MetagameEvents::CrosswordClosed.Publish();
    ExpectPoints(Black->DrawnPoints(), before, "lines of the destroyed component");
}

}  // namespace
