// Input through the same road as SDL's events: pushed finger, mouse, wheel and
// key events reach the scene as taps, drags, two-finger gestures and keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

// What the game sees of the input in each frame.
struct FrameInput {
    std::vector<Touch> Touches;
    bool EscapeDown = false, EscapeUp = false, BackspaceDown = false;
    std::string Text;
};

// Sits in the scene as a component, so its Update sees the input as game code does in that frame.
// Frames has to be set before the first Update, which appends to it without a check.
class InputRecorder : public Cloneable<InputRecorder> {
public:
    std::vector<FrameInput>* Frames = nullptr;

protected:
    void Update() override {
        FrameInput frame;
        for (int i = 0; i < Input::TouchCount(); ++i) frame.Touches.push_back(Input::GetTouch(i));
        frame.EscapeDown = Input::GetKeyDown(KeyCode::Escape);
        frame.EscapeUp = Input::GetKeyUp(KeyCode::Escape);
        frame.BackspaceDown = Input::GetKeyDown(KeyCode::Backspace);
        frame.Text = Input::InputString();
        Frames->push_back(frame);
    }
};

// The recognition rule of the zoom: a spread when the fingers moved apart and
// both previous points lie in the circle over the current ones (a pinch: the
// reverse). Returns +1, -1 or 0.
int PinchDirection(const FrameInput& frame) {
    if (frame.Touches.size() != 2) return 0;
    Vector2 p0 = frame.Touches[0].Position, p1 = frame.Touches[1].Position;
    // DeltaPosition is the way moved since the last frame, so taking it off gives the point where
    // each finger was before.
    Vector2 q0 = p0 - frame.Touches[0].DeltaPosition, q1 = p1 - frame.Touches[1].DeltaPosition;
    // True when t lies in the circle that has the line from a to b as its diameter: m is the
    // centre and h the radius as a vector. Squared lengths spare the roots, and 1e-3 lets points
    // on the rim pass despite rounding. With a and b at x = 210 and 330 the radius is 60; a
    // previous point at 220 is 50 from the centre, and 2500 <= 3600 holds.
    auto within = [](Vector2 t, Vector2 a, Vector2 b) {
        Vector2 m = (a + b) * 0.5f;
        Vector2 d = t - m, h = (a - b) * 0.5f;
        return d.x * d.x + d.y * d.y <= h.x * h.x + h.y * h.y + 1e-3f;
    };
    float now = Vector2::Distance(p0, p1), before = Vector2::Distance(q0, q1);
    if (now - before > 0 && within(q0, p0, p1) && within(q1, p0, p1)) return 1;
    // For a pinch the circle spans the previous points and the current ones must lie inside it. An
    // unchanged distance meets neither condition and gives 0.
    if (now - before < 0 && within(p0, q0, q1) && within(p1, q0, q1)) return -1;
    return 0;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = StartHeadless(data, [this](Scene&) { Build(); });
        ASSERT_TRUE(app);
        // One frame is run and its record dropped, so that frames[0] in a test is the first frame
        // after its own events.
        app->RunFrame();
        frames.clear();
    }

    // Both anchors and the pivot are the lower left corner, so x and y place the box's lower left
    // corner relative to that of its parent, and w and h are its plain size in canvas units.
    static GameObject* Box(const char* name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* box = GameObject::CreateUI(name, parent);
        RectTransform* r = box->GetRectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({0, 0});
        r->SetPivot({0, 0});
        r->SetAnchoredPosition({x, y});
        r->SetSizeDelta({w, h});
        return box;
    }
    void Build() {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<InputRecorder>()->Frames = &frames;
        canvas->GetRectTransform()->SetAnchorMin({0, 0});
        canvas->GetRectTransform()->SetAnchorMax({1, 1});
        canvas->GetRectTransform()->SetSizeDelta({0, 0});
        // 1080 x 1920 canvas units on 540 x 960 window pixels.
        GameObject* below = Box("Below", canvas, 0, 1520, 400, 400);  // window pixels (0..200, 0..200)
        below->AddComponent<Image>();
        below->AddComponent<Button>()->OnClick.AddListener([this] { ++belowClicks; });
        // Added after Below and so lying over it where they overlap. Window point (100, 100) is
        // inside both, (20, 180) only inside Below; the tap tests depend on this.
        GameObject* above = Box("Above", canvas, 100, 1620, 200, 200);  // window pixels (50..150, 50..150)
        above->AddComponent<Image>();
        above->AddComponent<Button>()->OnClick.AddListener([this] { ++aboveClicks; });

        GameObject* view = Box("View", canvas, 0, 0, 1080, 1000);  // the lower half of the window
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        // Twice the height of the view. At y = -1000 its top is at -1000 + 2000 = 1000, level with
        // the top of the view, so the list starts at its beginning and scrolling on raises y
        // towards 0.
        GameObject* content = Box("Content", view, 0, -1000, 1080, 2000);
        scroll->Content = content->GetRectTransform();
        scroll->Horizontal = false;
        // Without inertia the content moves only as far as the finger takes it, which lets a test
        // expect an exact position.
        scroll->Inertia = false;
    }

    // Takes window pixels counted from the top left. SDL finger events carry positions as
    // fractions of the window, hence the division: x = 270 in a window 540 wide becomes 0.5. All
    // fingers share one touch device and differ by id.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) const {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 77;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / static_cast<float>(app->Width());
        e.tfinger.y = y / static_cast<float>(app->Height());
        return e;
    }
    void Frame() { ASSERT_TRUE(app->RunFrame()); }
    void Push(SDL_Event e) { app->Push(e); }

    // Declared before the application, so it is destroyed after it and the folder is not removed
    // while the application still exists.
    TemporaryFolder data;
    std::unique_ptr<SdlApplication> app;
    std::vector<FrameInput> frames;
    ScrollRect* scroll = nullptr;
    int belowClicks = 0, aboveClicks = 0;
};

TEST_F(SdlInputTest, FingerTapHitsTheTopmostTarget) {
    Push(Finger(SDL_FINGERDOWN, 5, 100, 100));
    Frame();
    Push(Finger(SDL_FINGERUP, 5, 100, 100));
    Frame();
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    // Down and up arrive within one frame here; such a quick tap must still click.
    Push(Finger(SDL_FINGERDOWN, 5, 20, 180));
    Push(Finger(SDL_FINGERUP, 5, 20, 180));
    Frame();
    EXPECT_EQ(belowClicks, 1);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].Touches.size(), 1u);
    EXPECT_EQ(frames[0].Touches[0].Phase, TouchPhase::Began);
    // Window pixels from the top become screen pixels from the bottom.
    EXPECT_FLOAT_EQ(frames[0].Touches[0].Position.y, 860.0f);
}

TEST_F(SdlInputTest, MouseIsOneTouch) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 100;
    Push(down);
    Frame();
    ASSERT_EQ(frames.back().Touches.size(), 1u);
    // The same button and place as the press, so that the release completes a click on the upper
    // button.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    Push(up);
    Frame();
    EXPECT_EQ(aboveClicks, 1);
}

TEST_F(SdlInputTest, DragScrollsOnlyBeyondTheThreshold) {
    RectTransform* content = scroll->Content;
    // The distances below are chosen around this value: 8 pixels stay under it, 20 go beyond it.
    ASSERT_EQ(EventSystem::Current().PixelDragThreshold, 10);
    Push(Finger(SDL_FINGERDOWN, 1, 270, 700));
    Frame();
    Push(Finger(SDL_FINGERMOTION, 1, 270, 692));  // 8 px
    Frame();
    EXPECT_EQ(content->AnchoredPosition().y, -1000.0f);
    Push(Finger(SDL_FINGERMOTION, 1, 270, 680));  // 20 px: the drag starts here
    Frame();
    Push(Finger(SDL_FINGERMOTION, 1, 270, 630));  // 50 px further = 100 canvas units
    Frame();
    // The way up to the start of the drag is not made up for: only the 50 pixels after it count.
    // At two canvas units a pixel that is 100, so -1000 becomes -900.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -900.0f);
    Push(Finger(SDL_FINGERUP, 1, 270, 630));
    Frame();
}

TEST_F(SdlInputTest, TwoFingersGiveThePinchOfTheZoom) {
    // The fingers start 100 pixels apart on one height, with the middle at x = 270.
    Push(Finger(SDL_FINGERDOWN, 1, 220, 500));
    Push(Finger(SDL_FINGERDOWN, 2, 320, 500));
    Frame();
    EXPECT_EQ(PinchDirection(frames.back()), 0);  // resting fingers do not zoom
    // Each finger moves 10 pixels outwards a frame: 210 and 330 after the first step, 190 and 350
    // after the third.
    for (int i = 1; i <= 3; ++i) {
        Push(Finger(SDL_FINGERMOTION, 1, 220.0f - 10.0f * i, 500));
        Push(Finger(SDL_FINGERMOTION, 2, 320.0f + 10.0f * i, 500));
        Frame();
        ASSERT_EQ(frames.back().Touches.size(), 2u);
        EXPECT_EQ(PinchDirection(frames.back()), 1) << "frame " << i;
        // The delta covers one frame, so it stays at -10 although the finger is 30 pixels from its
        // start in the end.
        EXPECT_FLOAT_EQ(frames.back().Touches[0].DeltaPosition.x, -10.0f);
    }
    // From 190 and 350 back to 200 and 340: the distance shrinks from 160 to 140 and the new
    // points lie between the old ones.
    Push(Finger(SDL_FINGERMOTION, 1, 200, 500));
    Push(Finger(SDL_FINGERMOTION, 2, 340, 500));
    Frame();
    EXPECT_EQ(PinchDirection(frames.back()), -1);
    // Both fingers moving the same way: no zoom.
    Push(Finger(SDL_FINGERMOTION, 1, 200, 450));
    Push(Finger(SDL_FINGERMOTION, 2, 340, 450));
    Frame();
    // The distance is still 140, so the rule sees neither a spread nor a pinch.
    EXPECT_EQ(PinchDirection(frames.back()), 0);
    Push(Finger(SDL_FINGERUP, 1, 200, 450));
    Frame();
    EXPECT_EQ(frames.back().Touches.size(), 2u);  // one ended, shown this frame
    // The ended touch is shown for a single frame; the next one has only the finger still down.
    Frame();
    EXPECT_EQ(frames.back().Touches.size(), 1u);
}

TEST_F(SdlInputTest, CtrlWheelGivesTheSamePinch) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 100;  // over the buttons: the made-up fingers must not tap them
    Push(motion);
    SDL_Event ctrl{};
    ctrl.type = SDL_KEYDOWN;
    ctrl.key.keysym.sym = SDLK_LCTRL;
    Push(ctrl);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    Push(wheel);
    // One wheel step is played as a gesture over several frames. Thirty leave it time to finish,
    // which the check for no touches below relies on.
    for (int i = 0; i < 30; ++i) Frame();
    int spreads = 0, pinches = 0;
    for (const auto& f : frames) {
        int d = PinchDirection(f);
        // The comparison adds 1 or 0, so these count the frames recognised as a spread or a pinch.
        spreads += d > 0;
        pinches += d < 0;
    }
    // A lower bound only, so that the length of the gesture can change without breaking the test.
    EXPECT_GE(spreads, 5);
    EXPECT_EQ(pinches, 0);
    EXPECT_EQ(frames.back().Touches.size(), 0u);  // the gesture ended
    EXPECT_EQ(aboveClicks + belowClicks, 0);

    frames.clear();
    // The whole and the precise step are both set, as SDL fills them, so the test does not depend
    // on which one is read.
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    Push(wheel);
    for (int i = 0; i < 30; ++i) Frame();
    pinches = 0;
    for (const auto& f : frames) pinches += PinchDirection(f) < 0;
    EXPECT_GE(pinches, 5);

    // Without Ctrl the wheel scrolls the view under the pointer.
    SDL_Event release = ctrl;
    // Ctrl has to be released before the wheel turns again, or the step would zoom instead of
    // scrolling.
    release.type = SDL_KEYUP;
    Push(release);
    // 700 from the top lies in the lower half of the window, which the scroll view covers.
    motion.motion.y = 700;
    Push(motion);
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    Push(wheel);
    Frame();
    Frame();
    // Any move up from the start at -1000 will do; the distance for a wheel step is left open.
    EXPECT_GT(scroll->Content->AnchoredPosition().y, -1000.0f);
}

TEST_F(SdlInputTest, BackKeyAndTypedText) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The back key has to reach the game as Escape, for the press here and for the release below.
    key.key.keysym.sym = SDLK_AC_BACK;  // the Android back key
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The two UTF-8 bytes of one character, "ä", which must arrive together and unchanged.
    std::strcpy(text.text.text, "\xC3\xA4");
    Push(text);
    Frame();
    EXPECT_TRUE(frames.back().EscapeDown);
    EXPECT_EQ(frames.back().Text, "\xC3\xA4");
    key.type = SDL_KEYUP;
    Push(key);
    Frame();
    EXPECT_TRUE(frames.back().EscapeUp);
    // Typed text belongs to the frame it arrived in; were it kept, the game would take the same
    // letter again.
    EXPECT_EQ(frames.back().Text, "");
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Push(key);
    Frame();
    EXPECT_TRUE(frames.back().BackspaceDown);
}

}  // namespace
}  // namespace Engine::Testing
