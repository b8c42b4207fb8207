#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

class EventSystemTest : public UiFixture {
protected:
    Button* MakeButton(const char* name, GameObject* parent, float x, float y, float w, float h, int& clicks) {
        GameObject* object = Box(name, parent, x, y, w, h);
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->OnClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, TapReachesTheTopmostTarget) {
    GameObject* canvas = MakeCanvas();
    int below = 0, above = 0, other = 0;
    MakeButton("Below", canvas, 0, 0, 400, 400, below);
    Button* top = MakeButton("Above", canvas, 100, 100, 200, 200, above);
    // A later canvas with a higher order lies over both, but only on its own area.
    GameObject* overlay = MakeCanvas("Overlay", 1);
    MakeButton("Other", overlay, 600, 600, 100, 100, other);
    Frame();

    Tap(Screen(150, 150));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(Screen(50, 50));
    EXPECT_EQ(below, 1);

    // A graphic that is no tap target lets the tap through; a non-blocking group too.
    top->GetComponent<Image>()->RaycastTarget = false;
    Tap(Screen(150, 150));
    EXPECT_EQ(below, 2);
    top->GetComponent<Image>()->RaycastTarget = true;
    top->GetGameObject()->AddComponent<CanvasGroup>()->BlocksRaycasts = false;
    Tap(Screen(150, 150));
    EXPECT_EQ(below, 3);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(EventSystemTest, ClickNeedsReleaseOnTheSameButtonAndAnInteractableButton) {
    GameObject* canvas = MakeCanvas();
    int a = 0, b = 0;
    Button* first = MakeButton("A", canvas, 0, 0, 100, 100, a);
    MakeButton("B", canvas, 200, 0, 100, 100, b);
    Frame();

    Press(1, Screen(50, 50));
    Frame();
    EXPECT_TRUE(first->IsPressed());
    Release(1, Screen(250, 50));  // slid onto the other button: no click anywhere
    Frame();
    EXPECT_EQ(a + b, 0);
    EXPECT_FALSE(first->IsPressed());

    first->Interactable = false;
    Tap(Screen(50, 50));
    EXPECT_EQ(a, 0);
    first->Interactable = true;
    canvas->AddComponent<CanvasGroup>()->Interactable = false;
    Tap(Screen(50, 50));
    EXPECT_EQ(a, 0);
    canvas->GetComponent<CanvasGroup>()->Interactable = true;
    Tap(Screen(50, 50));
    EXPECT_EQ(a, 1);

    // A tap that starts and ends between two frames still clicks.
    Press(3, Screen(50, 50));
    Release(3, Screen(50, 50));
    Frame();
    EXPECT_EQ(a, 2);
}

// A finger that is part of a pinch never clicks, whichever finger moves; two
// fingers resting on the screen (two thumbs typing) still click each.
TEST_F(EventSystemTest, FingersOfAPinchNeverClick) {
    GameObject* canvas = MakeCanvas();
    int back = 0;
    Button* button = MakeButton("Back", canvas, 0, 0, 200, 200, back);
    Frame();
    struct Case {
        const char* name;
        bool firstMoves, secondMoves;
        int clicks;
    };
    for (const Case& c : {Case{"the other finger pinches", false, true, 0}, Case{"both fingers pinch", true, true, 0},
                          Case{"the pressing finger pinches", true, false, 0}, Case{"two resting fingers", false, false, 1}}) {
        SCOPED_TRACE(c.name);
        back = 0;
        Press(1, Screen(100, 100));
        Frame();
        Press(2, Screen(800, 800));
        Frame();
        if (c.secondMoves) MoveTo(2, Screen(900, 1000));
        if (c.firstMoves) MoveTo(1, Screen(60, 50));
        Frame();
        EXPECT_EQ(button->IsPressed(), c.clicks == 1);
        Release(1, Screen(60, 50));
        Frame();
        Release(2, Screen(900, 1000));
        Frame();
        EXPECT_EQ(back, c.clicks);
    }
}

// A tap made while one scene loads the next reaches the new scene whole: held
// while the load is pending, pressed again when it went down before.
TEST_F(EventSystemTest, ATapWhileTheNextSceneLoadsLandsOnIt) {
    int clicks = 0;
    SceneManager::RegisterScene(0, "Splash", [](Scene&) { UiFixture::Stretch(GameObject::CreateUI("Splash")); });
    SceneManager::RegisterScene(1, "Main", [this, &clicks](Scene&) {
        GameObject* canvas = MakeCanvas("MainCanvas");
        MakeButton("Play", canvas, 0, 0, 400, 400, clicks);
    });
    struct Case {
        const char* name;
        bool pressBeforeTheLoadIsAsked;
    };
    for (const Case& c : {Case{"tap while the load is pending", false}, Case{"finger down on the splash", true}}) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        SceneManager::LoadScene(0);
        Frame();
        if (c.pressBeforeTheLoadIsAsked) {
            Press(1, Screen(100, 100));
            Frame();  // runs on the splash: nothing there takes it
            SceneManager::LoadSceneAsync(1);
            Frame();  // the main scene loads
            Release(1, Screen(100, 100));
            Frame();
        } else {
            SceneManager::LoadSceneAsync(1);
            Press(1, Screen(100, 100));
            Release(1, Screen(100, 100));
            Frame();  // held; the main scene loads
            Frame();
        }
        EXPECT_EQ(clicks, 1);
    }
    SceneManager::ClearRegistrations();
}

class ScrollViewTest : public EventSystemTest {
protected:
    void SetUp() override {
        EventSystemTest::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* view = Box("View", canvas, 0, 0, 400, 400);
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        content = Box("Content", view, 0, -600, 400, 1000)->GetRectTransform();
        scroll->Content = content;
        scroll->Horizontal = false;
        scroll->Inertia = false;
        scroll->Movement = MovementType::Clamped;
        MakeButton("Item", content->GetGameObject(), 0, 700, 400, 100, clicks);
        scroll->OnValueChanged.AddListener([this](Vector2) { ++changes; });
        Frame();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
    int changes = 0;
};

TEST_F(ScrollViewTest, DragsOnlyBeyondTheThreshold) {
    EventSystem::Current().PixelDragThreshold = 10;
    Vector2 start = Screen(200, 150);  // on the item
    Press(1, start);
    Frame();
    MoveTo(1, start + Vector2{0, 9});  // 9 px: below the threshold
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(content->AnchoredPosition().y, -600);
    MoveTo(1, start + Vector2{0, 12});
    Frame();
    EXPECT_TRUE(scroll->IsDragging());
    MoveTo(1, start + Vector2{0, 62});  // 50 px beyond the start of the drag = 100 canvas units
    Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -500);
    EXPECT_GT(changes, 0);
    Release(1, start + Vector2{0, 62});
    Frame();
    EXPECT_EQ(clicks, 0);  // the drag took the press from the button
    EXPECT_FALSE(scroll->IsDragging());

    // Clamped at the content's edge.
    Press(1, start);
    Frame();
    MoveTo(1, start + Vector2{0, 20});
    Frame();
    MoveTo(1, start + Vector2{0, 2000});
    Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    Release(1, start);
    Frame();

    // Small wobbles of a tap stay a tap.
    content->SetAnchoredPosition({0, -600});
    Frame();
    Press(1, start);
    Frame();
    MoveTo(1, start + Vector2{3, 4});
    Frame();
    Release(1, start + Vector2{3, 4});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ThresholdScalesAndSwitchedOffViewIgnoresDrags) {
    EventSystem::Current().PixelDragThreshold = 30;
    Vector2 start = Screen(200, 150);
    Press(1, start);
    Frame();
    MoveTo(1, start + Vector2{0, 25});
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
    Release(1, start + Vector2{0, 25});
    Frame();

    scroll->SetEnabled(false);
    Press(1, start);
    Frame();
    MoveTo(1, start + Vector2{0, 100});
    Frame();
    MoveTo(1, start + Vector2{0, 150});
    Frame();
    EXPECT_EQ(content->AnchoredPosition().y, -600);
    Release(1, start);
    Frame();
}

TEST_F(ScrollViewTest, ElasticOverscrollSpringsBackAndInertiaGlides) {
    scroll->Movement = MovementType::Elastic;
    scroll->Inertia = true;
    Vector2 start = Screen(200, 150);
    Press(1, start);
    Frame();
    MoveTo(1, start + Vector2{0, 20});
    Frame();
    MoveTo(1, start + Vector2{0, 420});  // 800 units up: 200 beyond the top edge
    Frame();
    float pulled = content->AnchoredPosition().y;
    EXPECT_GT(pulled, 0.0f);     // over the edge...
    EXPECT_LT(pulled, 200.0f);   // ...with resistance
    Release(1, start + Vector2{0, 420});
    Frame();
    StepFrames(120);
    UiFrame::Begin();
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);

    // A flick keeps moving after the release and slows down.
    content->SetAnchoredPosition({0, -600});
    Frame();
    Press(1, start);
    Frame();
    for (int i = 1; i <= 4; ++i) {
        MoveTo(1, start + Vector2{0, 20.0f * static_cast<float>(i)});
        Frame();
    }
    Release(1, start + Vector2{0, 80});
    Frame();
    float atRelease = content->AnchoredPosition().y;
    Frame();
    float next = content->AnchoredPosition().y;
    EXPECT_GT(next, atRelease);
    StepFrames(600);
    EXPECT_FLOAT_EQ(scroll->Velocity.y, 0.0f);
}

}  // namespace
}  // namespace Engine::Testing
