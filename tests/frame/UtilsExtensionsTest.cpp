/*
 * Checks the timed-call helpers, the rectangle helpers and the small alpha and iteration helpers
 * against engine objects. Timed calls are scheduled on a component by method, and stepping the
 * fixture's clock makes them due, so the recorded times show exactly when each one ran. Rectangle
 * edits are applied to UI objects and read back as anchors, offsets, positions, sizes and world
 * edges.
 */
#include "frame/UtilsExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "tests/frame/FrameTestFixture.h"

namespace {

using Assets::Scripts::Utils::UtilsExtensions;
using Engine::Vector2;

// Writes down the clock time of each Tick. Calls must be set before the first Tick, which uses the
// pointer unchecked. Add does nothing; it gives the tests a method that takes an argument.
class Ticker final : public Engine::Cloneable<Ticker> {
public:
    std::vector<double>* Calls = nullptr;
    void Tick() { Calls->push_back(Engine::Clock::TimeAsDouble()); }
    void Add(int) {}
};

class UtilsExtensionsTest : public FrameTests::FrameTestFixture {};

TEST_F(UtilsExtensionsTest, TimedCallsByMethod) {
    std::vector<double> calls;
    auto* ticker = Engine::GameObject::Create("T")->AddComponent<Ticker>();
    ticker->Calls = &calls;

    UtilsExtensions::Invoke(*ticker, CW_CALL(Ticker::Tick), 0.5f);
    EXPECT_TRUE(UtilsExtensions::IsInvoking(*ticker, CW_CALL(Ticker::Tick)));
    // Eight steps bring the clock to 1.0, and the single call falls on the fourth, at 0.5. Steps
    // of 0.125 are exact in binary, so the times can be compared with ==.
    for (int i = 0; i < 8; ++i) Step(0.125);
    EXPECT_EQ(calls, std::vector<double>{0.5});
    EXPECT_FALSE(UtilsExtensions::IsInvoking(*ticker, CW_CALL(Ticker::Tick)));

    calls.clear();
    UtilsExtensions::InvokeRepeating(*ticker, CW_CALL(Ticker::Tick), 0.25f, 0.5f);  // at 1.25, 1.75, 2.25
    // Ten steps go from 1.0 to 2.25, so the third call lands on the last of them. The next would
    // be due at 2.75; the ten steps after the cancel run to 3.5 and must add nothing.
    for (int i = 0; i < 10; ++i) Step(0.125);
    UtilsExtensions::CancelInvoke(*ticker, CW_CALL(Ticker::Tick));
    EXPECT_FALSE(UtilsExtensions::IsInvoking(*ticker, CW_CALL(Ticker::Tick)));
    for (int i = 0; i < 10; ++i) Step(0.125);
    EXPECT_EQ(calls, (std::vector<double>{1.25, 1.75, 2.25}));
}

TEST_F(UtilsExtensionsTest, CallWithArgumentsIsRefusedAndSchedulesNothing) {
    auto* ticker = Engine::GameObject::Create("T")->AddComponent<Ticker>();
    // Caught by hand instead of with EXPECT_THROW because the text is checked too: it names the
    // bare method, without its class or the argument.
    try {
        UtilsExtensions::Invoke(*ticker, CW_CALL(Ticker::Add, 3), 1.0f);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Can't invoke method 'Add' with parameters.'");
    }
    EXPECT_THROW(UtilsExtensions::InvokeRepeating(*ticker, CW_CALL(Ticker::Add, 3), 1.0f, 1.0f), std::invalid_argument);
    EXPECT_FALSE(ticker->IsInvoking());
}

TEST_F(UtilsExtensionsTest, TimedCallsEndWithTheObject) {
    std::vector<double> calls;
    auto* object = Engine::GameObject::Create("T");
    auto* ticker = object->AddComponent<Ticker>();
    ticker->Calls = &calls;
    UtilsExtensions::InvokeRepeating(*ticker, CW_CALL(Ticker::Tick), 0.1f, 0.1f);
    Step(0.15);  // one call
    // Deactivating the object drops its timed calls instead of pausing them. The next repeat was
    // due at 0.2, so the following full second would have had time for ten more.
    object->SetActive(false);
    Step(1.0);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(UtilsExtensions::IsInvoking(*ticker, CW_CALL(Ticker::Tick)));
}

// Parent 1000 x 500 at the root; the child starts stretched over the whole parent.
struct RectCase {
    // Used both as the child's object name and as the trace that tells which row failed.
    const char* Name;
    std::function<void(Engine::RectTransform&)> Edit;
    // The values expected after Edit has run, not the ones it starts from.
    Vector2 AnchorMin, AnchorMax, OffsetMin, OffsetMax;
};

TEST_F(UtilsExtensionsTest, RectangleEditsChangeOnlyTheNamedValues) {
    // Right and top distances count inwards, so they are stored negated in OffsetMax: SetRight 10
    // gives x = -10. The four-value calls take left, top, right, bottom, so 1, 2, 3, 4 gives
    // OffsetMin (1, 4) and OffsetMax (-3, -2). Anchors follow the same order as fractions of the
    // parent: 0.1, 0.2, 0.3, 0.4 gives AnchorMin (0.1, 0.4) and AnchorMax (1 - 0.3, 1 - 0.2) =
    // (0.7, 0.8).
    const RectCase cases[] = {
        {"SetLeft", [](auto& r) { UtilsExtensions::SetLeft(r, 10); }, {0, 0}, {1, 1}, {10, 5}, {-20, -30}},
        {"SetBottom", [](auto& r) { UtilsExtensions::SetBottom(r, 10); }, {0, 0}, {1, 1}, {4, 10}, {-20, -30}},
        {"SetRight", [](auto& r) { UtilsExtensions::SetRight(r, 10); }, {0, 0}, {1, 1}, {4, 5}, {-10, -30}},
        {"SetTop", [](auto& r) { UtilsExtensions::SetTop(r, 0); }, {0, 0}, {1, 1}, {4, 5}, {-20, 0}},
        {"SetLeftTopRightBottom", [](auto& r) { UtilsExtensions::SetLeftTopRightBottom(r, 1, 2, 3, 4); },
         {0, 0}, {1, 1}, {1, 4}, {-3, -2}},
        {"SetAnchorOffset", [](auto& r) { UtilsExtensions::SetAnchorOffset(r, 0.1f, 0.2f, 0.3f, 0.4f); },
         {0.1f, 0.4f}, {0.7f, 0.8f}, {4, 5}, {-20, -30}},
        {"SetLeftAnchorOffset", [](auto& r) { UtilsExtensions::SetLeftAnchorOffset(r, 0.25f); },
         {0.25f, 0}, {1, 1}, {4, 5}, {-20, -30}},
        {"SetBottomAnchorOffset", [](auto& r) { UtilsExtensions::SetBottomAnchorOffset(r, 0.25f); },
         {0, 0.25f}, {1, 1}, {4, 5}, {-20, -30}},
        {"SetRightAnchorOffset", [](auto& r) { UtilsExtensions::SetRightAnchorOffset(r, 0.25f); },
         {0, 0}, {0.75f, 1}, {4, 5}, {-20, -30}},
        {"SetTopAnchorOffset", [](auto& r) { UtilsExtensions::SetTopAnchorOffset(r, 0.25f); },
         {0, 0}, {1, 0.75f}, {4, 5}, {-20, -30}},
    };
    auto* parent = Engine::GameObject::CreateUI("Parent");
    parent->GetRectTransform()->SetSizeDelta({1000, 500});
    for (const auto& c : cases) {
        // A new child for each row, so that one edit cannot carry over into the next.
        auto* r = Engine::GameObject::CreateUI(c.Name, parent)->GetRectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        // Four different non-zero offsets, so an edit that touches the wrong edge shows up in the
        // comparison.
        r->SetOffsetMin({4, 5});
        r->SetOffsetMax({-20, -30});
        c.Edit(*r);
        SCOPED_TRACE(c.Name);
        EXPECT_FLOAT_EQ(r->AnchorMin().x, c.AnchorMin.x);
        EXPECT_FLOAT_EQ(r->AnchorMin().y, c.AnchorMin.y);
        EXPECT_FLOAT_EQ(r->AnchorMax().x, c.AnchorMax.x);
        EXPECT_FLOAT_EQ(r->AnchorMax().y, c.AnchorMax.y);
        EXPECT_NEAR(r->OffsetMin().x, c.OffsetMin.x, 1e-3);
        EXPECT_NEAR(r->OffsetMin().y, c.OffsetMin.y, 1e-3);
        EXPECT_NEAR(r->OffsetMax().x, c.OffsetMax.x, 1e-3);
        EXPECT_NEAR(r->OffsetMax().y, c.OffsetMax.y, 1e-3);
    }
}

TEST_F(UtilsExtensionsTest, EdgesSitInsideTheirAnchors) {
    auto* parent = Engine::GameObject::CreateUI("Parent");
    parent->GetRectTransform()->SetSizeDelta({1000, 500});
    auto* r = Engine::GameObject::CreateUI("Child", parent)->GetRectTransform();
    UtilsExtensions::SetAnchorOffset(*r, 0, 0, 0, 0);  // stretched over the parent
    // Anchor edits leave the offsets as they are, so the offsets are cleared separately to make
    // the child match its parent exactly. The right inset of 20 then leaves a width of 1000 - 20 =
    // 980, while the height stays 500.
    UtilsExtensions::SetLeftTopRightBottom(*r, 0, 0, 0, 0);
    UtilsExtensions::SetRight(*r, 20);
    UtilsExtensions::SetTop(*r, 0);
    const auto world = r->WorldRect();
    const auto parentWorld = parent->GetRectTransform()->WorldRect();
    EXPECT_FLOAT_EQ(world.XMax(), parentWorld.XMax() - 20);
    EXPECT_FLOAT_EQ(world.YMax(), parentWorld.YMax());
    EXPECT_FLOAT_EQ(UtilsExtensions::GetWidth(*r), 980);
    EXPECT_FLOAT_EQ(UtilsExtensions::GetHeight(*r), 500);
}

TEST_F(UtilsExtensionsTest, PositionAndSizeEdits) {
    auto* r = Engine::GameObject::CreateUI("R")->GetRectTransform();
    r->SetAnchoredPosition({1, 2});
    r->SetSizeDelta({30, 40});
    // Each single-axis setter must keep the other axis: x = 5 turns (1, 2) into (5, 2), and height
    // 60 turns (30, 40) into (30, 60).
    UtilsExtensions::SetPosX(*r, 5);
    UtilsExtensions::SetHeight(*r, 60);
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{5, 2}));
    EXPECT_EQ(r->SizeDelta(), (Vector2{30, 60}));
    UtilsExtensions::SetPosY(*r, 7);
    UtilsExtensions::SetWidth(*r, 10);
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{5, 7}));
    EXPECT_EQ(r->SizeDelta(), (Vector2{10, 60}));
    UtilsExtensions::SetPosXY(*r, -1, -2);
    UtilsExtensions::SetWidthHeight(*r, 11, 12);
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{-1, -2}));
    EXPECT_EQ(r->SizeDelta(), (Vector2{11, 12}));
    UtilsExtensions::SetPosAndSize(*r, 3, 4, 50, 60);
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{3, 4}));
    EXPECT_EQ(r->SizeDelta(), (Vector2{50, 60}));
    EXPECT_FLOAT_EQ(UtilsExtensions::GetWidth(*r), 50);  // anchors together: the size is the size delta
}

// Has no engine base class: SetAlpha needs no more from it than GetColor and SetColor.
struct FakeGraphic {
    Engine::Color Tint{0.2f, 0.4f, 0.6f, 1.0f};
    Engine::Color GetColor() const { return Tint; }
    void SetColor(Engine::Color c) { Tint = c; }
};

TEST_F(UtilsExtensionsTest, AlphaAndIteration) {
    constexpr Engine::Color red{1, 0, 0, 1};
    // Given a colour, SetAlpha returns a changed copy; given a graphic, it writes the new colour
    // back and keeps red, green and blue.
    EXPECT_EQ(UtilsExtensions::SetAlpha(red, 0.5f), (Engine::Color{1, 0, 0, 0.5f}));
    FakeGraphic graphic;
    UtilsExtensions::SetAlpha(graphic, 0.25f);
    EXPECT_EQ(graphic.Tint, (Engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));

    std::vector<int> seen;
    UtilsExtensions::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
}

}  // namespace
