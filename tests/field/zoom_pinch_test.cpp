// The field zoom: pinches recognised from two touches move the stored level at
// a constant speed, scale the grid around the point between the fingers and
// switch scrolling off while the fingers are down; the level is stored once
// when the gesture ends (or the game goes to the background), not at each step;
// the scale range follows the field area (narrow grids centred).

#include <gtest/gtest.h>

#include <memory>

#include "field/FieldZoomManager.h"
#include "frame/MetagameEvents.h"
#include "persistence/GameState.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Input.h"
#include "tests/support/WorldFixture.h"

namespace {

using Crosswords::FieldZoomManager;
using Crosswords::MetagameEvents;
using Engine::Vector2;

class ZoomTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto store = std::make_unique<Engine::InMemoryPreferenceStore>();
        _store = store.get();
        _previousStore = Engine::PlayerPrefs::Install(std::move(store));
        Assets::Scripts::GameState::ResetInstanceForTests();
        Engine::Input::State().Reset();
        Engine::CanvasScaler::Apply(1080, 1920);

        // A 1080 x 1340 field area with a 10 x 14 grid of 150-unit cells at its top-left corner.
        Engine::GameObject* area = Engine::GameObject::CreateUI("Area");
        Engine::RectTransform* areaRect = area->GetRectTransform();
        areaRect->SetAnchorMin({0.0f, 0.0f});
        areaRect->SetAnchorMax({1.0f, 1.0f});
        areaRect->SetSizeDelta({0.0f, 0.0f});
        areaRect->SetOffsetMin({0.0f, 436.0f});
        areaRect->SetOffsetMax({0.0f, -144.0f});
        scroll = area->AddComponent<Engine::ScrollRect>();
        Engine::GameObject* field = Engine::GameObject::CreateUI("Field", area);
        fieldRect = field->GetRectTransform();
        fieldRect->SetAnchorMin({0.0f, 1.0f});
        fieldRect->SetAnchorMax({0.0f, 1.0f});
        fieldRect->SetPivot({0.0f, 1.0f});
        fieldRect->SetSizeDelta({1500.0f, 2100.0f});
        fieldRect->SetAnchoredPosition({0.0f, 0.0f});
        scroll->Content = fieldRect;

        zoom = Engine::GameObject::Create("Zoom")->AddComponent<FieldZoomManager>();
        zoom->Field = fieldRect;
        zoom->Area = areaRect;
        zoom->FieldScrollRect = scroll;
        zoom->ZoomSpeed = 0.5f;
        zoomChanges = 0;
        MetagameEvents::FieldZoomChanged.Subscribe(SubscriberId, [this] { ++zoomChanges; });
        Step(1.0 / 60.0);
        zoom->Refit();
        zoomChanges = 0;
        Log().ExpectWarning("LanguageData is not injected");
        // One save of the game state, as the store sees it.
        flushesBefore = _store->FlushCount();
        Assets::Scripts::GameState::Instance().Save();
        flushesPerSave = _store->FlushCount() - flushesBefore;
        flushesBefore = _store->FlushCount();
    }
    void TearDown() override {
        MetagameEvents::FieldZoomChanged.UnSubscribe(SubscriberId);
        WorldFixture::TearDown();
        Engine::PlayerPrefs::Install(std::move(_previousStore));
    }

    // One frame with the two fingers at `a` and `b` (screen pixels).
    void Fingers(Vector2 a, Vector2 b, double delta = 1.0 / 60.0) {
        Engine::InputState& input = Engine::Input::State();
        if (!_down) {
            input.TouchDown(1, a);
            input.TouchDown(2, b);
            _down = true;
        } else {
            input.TouchMove(1, a);
            input.TouchMove(2, b);
        }
        input.BeginFrame();
        Step(delta);
    }
    void Lift() {
        Engine::InputState& input = Engine::Input::State();
        input.TouchUp(1, {});
        input.TouchUp(2, {});
        _down = false;
        input.BeginFrame();
        Step(1.0 / 60.0);
        input.BeginFrame();
        Step(1.0 / 60.0);
    }
    // Spreads the fingers apart around (540, 1000) over `frames` frames.
    void Spread(int frames, float from = 100.0f, float step = 10.0f) {
        for (int i = 0; i < frames; ++i) {
            const float half = from + step * static_cast<float>(i);
            Fingers({540.0f - half, 1000.0f}, {540.0f + half, 1000.0f});
        }
    }
    float Level() const { return Assets::Scripts::GameState::Instance().ZoomLevel; }
    // Saves of the game state since the set-up.
    int Saves() const { return (_store->FlushCount() - flushesBefore) / flushesPerSave; }

    static constexpr std::int32_t SubscriberId = 9001;
    FieldZoomManager* zoom = nullptr;
    Engine::RectTransform* fieldRect = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    int zoomChanges = 0;
    int flushesBefore = 0;
    int flushesPerSave = 1;

private:
    Engine::InMemoryPreferenceStore* _store = nullptr;
    std::unique_ptr<Engine::IPreferenceStore> _previousStore;
    bool _down = false;
};

TEST_F(ZoomTest, SpreadingRaisesTheLevelAtItsSpeedAndStoresItOnceWhenTheFingersLift) {
    // The first frame only puts the fingers down; 60 more frames of spreading are one second.
    Spread(61);
    EXPECT_NEAR(Level(), 0.5f, 0.01f);
    EXPECT_EQ(zoomChanges, 60);
    EXPECT_FALSE(scroll->IsEnabled());
    EXPECT_EQ(Saves(), 0) << "nothing stored while pinching";
    const FieldZoomManager::Range range = zoom->RangeFor({1080.0f, 1340.0f}, {1500.0f, 2100.0f}, 1.0f);
    EXPECT_NEAR(fieldRect->LocalScale().x, range.Min + (range.Max - range.Min) * Level(), 1e-4f);

    Lift();
    EXPECT_TRUE(scroll->IsEnabled());
    EXPECT_EQ(Saves(), 1);
    EXPECT_GT(Engine::PlayerPrefs::Store().GetFloat("__entity.GameState.__single.ZoomLevel", 0.0f), 0.49f);
}

TEST_F(ZoomTest, FingersAtRestOrMovingTogetherSwitchScrollingOffWithoutZooming) {
    for (int i = 0; i < 10; ++i) Fingers({300.0f, 900.0f}, {700.0f, 900.0f});
    EXPECT_FALSE(scroll->IsEnabled());
    for (int i = 0; i < 10; ++i)
        Fingers({300.0f + 5.0f * static_cast<float>(i), 900.0f}, {700.0f + 5.0f * static_cast<float>(i), 900.0f});
    EXPECT_EQ(zoomChanges, 0);
    EXPECT_EQ(Level(), 0.0f);
    Lift();
    EXPECT_EQ(Saves(), 0) << "an unchanged level is not stored";
}

TEST_F(ZoomTest, PinchingInLowersTheLevelAndStopsAtZeroStillAnnouncing) {
    Spread(31);
    Lift();
    const float raised = Level();
    ASSERT_GT(raised, 0.2f);
    zoomChanges = 0;
    for (int i = 0; i < 121; ++i) {
        const float half = 400.0f - 2.0f * static_cast<float>(i);
        Fingers({540.0f - half, 1000.0f}, {540.0f + half, 1000.0f});
    }
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_EQ(zoomChanges, 120) << "steps at the limit still announce the zoom";
    EXPECT_NEAR(fieldRect->LocalScale().x, 1080.0f / 1500.0f, 1e-4f);
}

TEST_F(ZoomTest, TheFieldPointBetweenTheFingersStaysInPlace) {
    fieldRect->SetAnchoredPosition({0.0f, 100.0f});
    const Vector2 centre{540.0f, 1000.0f};
    const Vector2 before = zoom->GetFieldPoint(centre);
    Spread(20);
    EXPECT_GT(fieldRect->LocalScale().x, 1080.0f / 1500.0f);
    const Vector2 after = zoom->GetFieldPoint(centre);
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.5f);
}

TEST_F(ZoomTest, GoingToTheBackgroundMidGestureStoresTheLevelOnce) {
    Spread(20);
    Engine::Application::SetPaused(true);
    EXPECT_EQ(Saves(), 1);
    Lift();
    EXPECT_EQ(Saves(), 1) << "already stored";
    Engine::Application::SetPaused(false);
}

TEST(ZoomRange, FitsTheGridToTheAreaAndReachesReadableClues) {
    FieldZoomManager zoom;
    struct Case {
        Vector2 Area, Grid;
        float PixelsPerUnit, Min, Max;
    };
    // Portrait areas take the width; wider ones show the whole grid; the top end
    // is 2.5 times the fit, or the scale at which 18-unit clues are 16 pixels.
    for (const Case& c : {Case{{1080.0f, 1340.0f}, {1500.0f, 2100.0f}, 1.0f, 0.72f, 1.8f},
                          Case{{3413.0f, 1144.0f}, {1500.0f, 2100.0f}, 0.5625f, 1144.0f / 2100.0f, 16.0f / (18.0f * 0.5625f)},
                          Case{{1080.0f, 1340.0f}, {1500.0f, 2100.0f}, 0.25f, 0.72f, 16.0f / 4.5f},
                          Case{{3413.0f, 1144.0f}, {1500.0f, 2100.0f}, 1.0f, 1144.0f / 2100.0f, 1144.0f / 840.0f}}) {
        const FieldZoomManager::Range range = zoom.RangeFor(c.Area, c.Grid, c.PixelsPerUnit);
        EXPECT_NEAR(range.Min, c.Min, 1e-3f) << c.Area.x;
        EXPECT_NEAR(range.Max, c.Max, 1e-3f) << c.Area.x;
    }
}

TEST(ZoomCircle, APointOnTheEdgeCountsAsWithin) {
    EXPECT_TRUE(FieldZoomManager::IsWithinCircle({0.0f, 1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}));
    EXPECT_TRUE(FieldZoomManager::IsWithinCircle({0.2f, 0.2f}, {-1.0f, 0.0f}, {1.0f, 0.0f}));
    EXPECT_FALSE(FieldZoomManager::IsWithinCircle({0.0f, 1.01f}, {-1.0f, 0.0f}, {1.0f, 0.0f}));
}

}  // namespace
