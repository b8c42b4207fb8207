// Buttons' state pictures, sliders, animators, fitted texts, audio sources and
// the per-frame touch view.
#include <gtest/gtest.h>

#include "platform/ui/Animator.h"
#include "platform/ui/Audio.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/FixedAdvanceTextMeasurer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecordingAudioDevice.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "tests/platform/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

class WidgetsTest : public UiFixture {};

TEST_F(WidgetsTest, ButtonShowsPressedAndDisabledStates) {
    GameObject* canvas = MakeCanvas();
    GameObject* object = Box("Button", canvas, 0, 0, 100, 100);
    auto* image = object->AddComponent<Image>();
    // The sprites are compared by pointer below; their single pixels only need to exist.
    Sprite* normal = Sprite::Create("test/normal", 1, 1, {1, 2, 3, 255});
    Sprite* pressed = Sprite::Create("test/pressed", 1, 1, {4, 5, 6, 255});
    image->SetSprite(normal);
    auto* button = object->AddComponent<Button>();
    button->Transition = SelectableTransition::SpriteSwap;
    button->PressedSprite = pressed;
    Frame();

    Press(1, Screen(50, 50));
    Frame();
    EXPECT_EQ(image->GetSprite(), pressed);
    Release(1, Screen(50, 50));
    Frame();
    EXPECT_EQ(image->GetSprite(), normal);

    button->Transition = SelectableTransition::ColorTint;
    button->Interactable = false;
    // The button's state and tint are read after a frame, once the new settings have been taken
    // up.
    Frame();
    EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
    EXPECT_EQ(image->GetStateTint(), button->DisabledColor);
    EXPECT_EQ(image->GetColor(), Color::White());  // the graphic's own colour stays
    button->Interactable = true;
    Frame();
    EXPECT_EQ(image->GetStateTint(), button->NormalColor);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndClamps) {
    GameObject* canvas = MakeCanvas();
    GameObject* object = Box("Slider", canvas, 100, 100, 400, 50);
    object->AddComponent<Image>();
    GameObject* fillArea = Box("FillArea", object, 0, 0, 400, 50);
    // Has no size of its own: the slider stretches it by moving its anchors, which is what the
    // check of AnchorMax looks at.
    GameObject* fill = Box("Fill", fillArea, 0, 0, 0, 0);
    auto* slider = object->AddComponent<Slider>();
    slider->FillRect = fill->GetRectTransform();
    slider->MinValue = 0;
    slider->MaxValue = 10;
    slider->WholeNumbers = true;
    std::vector<float> heard;
    slider->OnValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Frame();

    // The slider starts at 100 and is 400 wide, so 120 units along is 0.3 of the range 0 to 10, a
    // value of 3.
    Press(1, Screen(100 + 120, 120));  // 30 % along
    Frame();
    EXPECT_EQ(slider->GetValue(), 3);
    // 125 / 400 x 10 = 3.125, which WholeNumbers rounds back to 3, so the listener must hear
    // nothing new.
    MoveTo(1, Screen(100 + 125, 120));  // tiny moves drag at once (no threshold)
    Frame();
    // 900 lies far past the right end at 500; the value stops at MaxValue.
    MoveTo(1, Screen(900, 120));
    Frame();
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_FLOAT_EQ(fill->GetRectTransform()->AnchorMax().x, 1.0f);
    Release(1, Screen(900, 120));
    Frame();
    // Only real changes are heard: 3 once in spite of the small move, 10 once in spite of the
    // release at the same place.
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));
    // Clamped to MinValue like any other value, but without a call to the listener.
    slider->SetValueWithoutNotify(-5);
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(WidgetsTest, AnimatorPlaysUntilItsBooleanSwitchesState) {
    GameObject* object = Box("Menu", MakeCanvas(), 0, 0, 10, 10);
    auto* animator = object->AddComponent<Animator>();
    std::vector<std::pair<std::string, float>> samples;
    // Makes a callback that notes the state's name and the time it is given. The name is kept as a
    // bare pointer, which is fine for the literals passed here.
    auto record = [&samples](const char* name) {
        return [&samples, name](Animator&, float t) { samples.emplace_back(name, t); };
    };
    animator->AddState({"Intro", 1.0f, false, record("Intro")});
    animator->AddState({"Finished", 1.0f, false, record("Finished")});
    animator->AddTransition({"", "Finished", "Done", true});
    animator->AddTransition({"", "Intro", "Done", false});
    // Three half seconds run past the state's length of 1, so the last sample shows what happens
    // after the end.
    Frame(0.5);
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(animator->CurrentState(), "Intro");
    EXPECT_FLOAT_EQ(samples.back().second, 1.0f);  // held at its end
    animator->SetBool("Done", true);
    // One frame is enough for the transition to be taken and the new state to be sampled.
    Frame(0.25);
    EXPECT_EQ(animator->CurrentState(), "Finished");
    EXPECT_EQ(samples.back().first, "Finished");
    EXPECT_TRUE(animator->GetBool("Done"));
    // A name that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("Unknown"));
}

TEST_F(WidgetsTest, TextFitsOnceAndRefitsOnChange) {
    // Passes everything on to a fixed-advance measurer and counts the width queries, which makes a
    // repeated fitting visible.
    class CountingMeasurer final : public ITextMeasurer {
    public:
        explicit CountingMeasurer(int& calls) : _calls(calls) {}
        float LineWidth(FontFace face, int size, std::string_view text) override {
            ++_calls;
            return _inner.LineWidth(face, size, text);
        }
        float LineHeight(FontFace face, int size) override { return _inner.LineHeight(face, size); }

    private:
        int& _calls;
        FixedAdvanceTextMeasurer _inner{0.5f, 1.0f};
    };
    int calls = 0;
    // The measurer is shared by the whole process and this one refers to the local counter, so the
    // previous one must be back in place before the test ends.
    auto previous = TextMeasurer::Install(std::make_unique<CountingMeasurer>(calls));
    auto* text = Box("Clue", MakeCanvas(), 0, 0, 200, 100)->AddComponent<Text>();
    text->BestFit = true;
    text->MinSize = 10;
    text->MaxSize = 80;
    text->SetText("ABCD");  // 2 x size wide: fits 200 up to 100, height caps at 100 -> 80
    // Width and height would both allow 100; MaxSize is what holds it at 80.
    EXPECT_EQ(text->FittedFontSize(), 80);
    // How many queries a search takes is left open; what matters is that asking again adds none.
    int afterFirst = calls;
    EXPECT_EQ(text->FittedFontSize(), 80);
    EXPECT_EQ(calls, afterFirst);  // cached
    text->SetText("ABCDEFGH");      // 4 x size: 50
    EXPECT_EQ(text->FittedFontSize(), 50);
    // A new box size must make the kept result stale just as a new text does: at 4 x size wide,
    // 100 units now allow 25.
    text->GetRectTransform()->SetSizeDelta({100, 100});
    EXPECT_EQ(text->FittedFontSize(), 25);
    text->BestFit = false;
    text->FontSize = 33;
    // Without BestFit the set size comes back as it is, though 33 would be too wide for the box.
    EXPECT_EQ(text->FittedFontSize(), 33);
    TextMeasurer::Install(std::move(previous));
}

TEST_F(WidgetsTest, AudioSourcePlaysOneShotsAtItsVolume) {
    auto device = std::make_unique<RecordingAudioDevice>();
    // Taken before ownership moves to Audio. It may be used only until the previous device is
    // installed again at the end, as this one is destroyed then.
    RecordingAudioDevice* recorder = device.get();
    auto previous = Audio::Install(std::move(device));
    auto* source = GameObject::Create("Audio")->AddComponent<AudioSource>();
    source->Volume = 0.5f;
    source->PlayOneShot(AudioClip::Get("sounds/key"));
    source->PlayOneShot(AudioClip::Get("sounds/key"), 0.5f);
    source->Volume = 0.0f;
    source->PlayOneShot(AudioClip::Get("sounds/key"));  // silent: not played at all
    // Back to full volume, so that only the disabled component can be the reason for silence in
    // the next call.
    source->Volume = 1.0f;
    source->SetEnabled(false);
    source->PlayOneShot(AudioClip::Get("sounds/key"));
    // Four calls, two plays: the silent and the disabled one never reach the device.
    ASSERT_EQ(recorder->Plays.size(), 2u);
    EXPECT_EQ(recorder->Plays[0].Clip, "sounds/key");
    EXPECT_FLOAT_EQ(recorder->Plays[0].Volume, 0.5f);
    // The source's volume times the call's own scale: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(recorder->Plays[1].Volume, 0.25f);
    EXPECT_EQ(AudioClip::Get("sounds/key")->Path(), "sounds/key.wav");
    Audio::Install(std::move(previous));
}

TEST(InputState, TouchesShowPhasesAndMovementSinceTheLastFrame) {
    InputState input;
    // The back end's finger numbers may be anything; touches carry small ids given out from 0, so
    // finger 200 shows up as 1.
    input.TouchDown(100, {10, 10});
    input.TouchDown(200, {50, 50});
    // What has come in becomes visible to readers with BeginFrame, so each step below calls it
    // before looking.
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[1].FingerId, 1);

    input.TouchMove(100, {13, 14});
    input.TouchMove(100, {15, 20});
    EXPECT_TRUE(input.BeginFrame());
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Moved);
    // Both moves of the frame add up: from (10, 10) to (15, 20), not just the last step from (13,
    // 14).
    EXPECT_EQ(input.Touches()[0].DeltaPosition, (Vector2{5, 10}));
    EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Stationary);

    input.TouchUp(100, {15, 20});
    input.BeginFrame();
    // An ended touch stays in the list for this one frame, so that its end can be seen.
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Ended);
    EXPECT_FALSE(input.BeginFrame());
    ASSERT_EQ(input.Touches().size(), 1u);  // the ended one is gone; ids are reused
    // Finger 100 has freed id 0, while finger 200 still holds 1; the lowest free id is given out.
    EXPECT_EQ(input.TouchDown(300, {0, 0}), 0);

    input.KeyDown(KeyCode::Escape);
    input.TextTyped("a");
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(input.InputString(), "a");
    input.KeyUp(KeyCode::Escape);
    // Key presses and typed text last a single frame: this call clears both and shows the release
    // instead.
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(input.InputString(), "");
}

}  // namespace
}  // namespace Engine::Testing
