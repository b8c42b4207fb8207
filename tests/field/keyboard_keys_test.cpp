// The keys of the portrait keyboard: what each publishes, by a click and by a
// real tap through the event system, the jump keys' visibility and the letter
// preview while a key is held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/keyboard/Keyboard.h"
#include "field/keyboard/KeyboardKey.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiFrame.h"
#include "scenes/KeyboardBuilder.h"
#include "tests/support/WorldFixture.h"

namespace Assets::Scripts {
namespace {

using Crosswords::MetagameEvents;
using Crosswords::Scenes::KeyboardBuilder;

// Each test gets its own world with a journal that writes every key event it hears into Events as
// a short string, in the order of publication. Tests build a keyboard, press keys either directly
// with Click() or by touches run through whole frames, and compare Events with the exact list they
// expect, so a missing, extra or misplaced event fails alike.
class KeyboardKeysTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // This scale lets the tests pass positions from WorldRect() straight to the touch input
        // without converting them.
        Device().Width = 1080;  // one canvas unit is one pixel
        Device().Height = 1920;
        // UiFrame is reached through static calls and does not belong to the fixture, so it is
        // reset both before and after a test.
        Engine::UiFrame::Reset();
        auto* journal = Engine::GameObject::Create("Journal")->AddComponent<Crosswords::EventsListener>();
        // A letter event is logged as the letter it carries, the other four as fixed words. All
        // handlers share one list, which keeps the order across different events.
        journal->Subscribe(MetagameEvents::LetterKeyClicked, [this](const std::string& letter) { Events.push_back(letter); });
        journal->Subscribe(MetagameEvents::BackKeyClicked, [this] { Events.push_back("Back"); });
        journal->Subscribe(MetagameEvents::RotateKeyClicked, [this] { Events.push_back("Rotate"); });
        journal->Subscribe(MetagameEvents::NextJumpRequested, [this] { Events.push_back("Next"); });
        journal->Subscribe(MetagameEvents::PreviousJumpRequested, [this] { Events.push_back("Previous"); });
    }
    void TearDown() override {
        Engine::UiFrame::Reset();
        WorldFixture::TearDown();
    }

    // Full-stretch anchors with a zero size delta make the canvas fill its parent area. Every call
    // adds another canvas and leaves earlier ones as they are, so a test that builds twice must
    // put the first away itself.
    Keyboard* BuildKeyboard(bool showJumpKeys) {
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::RectTransform* rect = canvas->GetRectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return KeyboardBuilder::BuildVertical(canvas, showJumpKeys);
    }
    static KeyboardKey* FindKey(Keyboard* keyboard, const std::string& name) {
        // Passing true includes inactive objects, so hidden jump keys are found too. The search
        // starts at the given keyboard because key names repeat when a second one is built.
        for (KeyboardKey* key : keyboard->GetGameObject()->GetComponentsInChildren<KeyboardKey>(true))
            if (key->GetGameObject()->Name() == name) return key;
        return nullptr;
    }
    static Engine::Vector2 Centre(const Engine::Component* component) {
        return component->GetRectTransform()->WorldRect().Center();
    }
    void Frame() {
        Engine::UiFrame::Begin();
        Step(1.0 / 60.0);
    }
    // Press and release fall in separate frames under the same finger number, so the press is
    // handled before the release that completes the tap.
    void Tap(Engine::Vector2 screen) {
        Engine::Input::State().TouchDown(1, screen);
        Frame();
        Engine::Input::State().TouchUp(1, screen);
        Frame();
    }

    std::vector<std::string> Events;
};

TEST_F(KeyboardKeysTest, EveryLetterKeySendsItsCapitalLetterOnce) {
    Keyboard* keyboard = BuildKeyboard(true);
    std::vector<std::string> letters;
    for (KeyboardKey* key : keyboard->GetGameObject()->GetComponentsInChildren<KeyboardKey>(true)) {
        if (key->Kind != KeyboardKeyKind::Letter) continue;
        EXPECT_EQ(key->GetGameObject()->Name(), "Key" + key->Letter);
        letters.push_back(key->Letter);
        key->Click();
    }
    // Equal lists mean one event per click, in click order.
    EXPECT_EQ(Events, letters);
    std::string sorted;
    for (const std::string& letter : letters) sorted += letter;
    std::sort(sorted.begin(), sorted.end());
    // Sorting removes the layout's order from the comparison; a duplicate or missing letter would
    // still change the string.
    EXPECT_EQ(sorted, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST_F(KeyboardKeysTest, TheOtherKeysPublishTheirEvents) {
    Keyboard* keyboard = BuildKeyboard(true);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"BackKey", "Back"}, {"RotateKey", "Rotate"}, {"NextJumpKey", "Next"}, {"PreviousJumpKey", "Previous"}};
    for (const auto& [name, event] : cases) {
        SCOPED_TRACE(name);
        Events.clear();
        KeyboardKey* key = FindKey(keyboard, name);
        ASSERT_NE(key, nullptr);
        key->Click();
        EXPECT_EQ(Events, std::vector<std::string>{event});
    }
}

TEST_F(KeyboardKeysTest, TapsReachTheKeyUnderTheFingerAndNothingElse) {
    Keyboard* keyboard = BuildKeyboard(true);
    Frame();
    KeyboardKey* q = FindKey(keyboard, "KeyQ");
    KeyboardKey* w = FindKey(keyboard, "KeyW");
    Tap(Centre(q));
    // Between two caps: the gap belongs to the cell of the key on its side.
    const Engine::Rect qCell = q->GetRectTransform()->WorldRect();
    // One pixel inside the right edge of Q's cell: if the cell ended at x = 108, the tap would
    // land at 107. It must count as a second Q.
    Tap({qCell.XMax() - 1.0f, qCell.Center().y});
    Tap(Centre(w));
    Tap(Centre(FindKey(keyboard, "BackKey")));
    Tap(Centre(FindKey(keyboard, "NextJumpKey")));
    // The clue line and the keyboard's background take taps without sending anything.
    Tap(Centre(keyboard->QuestionLine));
    Tap({keyboard->GetRectTransform()->WorldRect().XMin() + 2.0f, keyboard->GetRectTransform()->WorldRect().YMin() + 2.0f});
    // Seven taps give five events: two for Q, then W, Back and Next; the last two taps add
    // nothing.
    EXPECT_EQ(Events, (std::vector<std::string>{"Q", "Q", "W", "Back", "Next"}));
}

TEST_F(KeyboardKeysTest, JumpKeysExistInEveryBuildButAreShownOnlyWhenAsked) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Events.clear();
        Keyboard* keyboard = BuildKeyboard(shown);
        for (const char* name : {"NextJumpKey", "PreviousJumpKey"}) {
            KeyboardKey* key = FindKey(keyboard, name);
            ASSERT_NE(key, nullptr) << name;
            EXPECT_EQ(key->GetGameObject()->ActiveInHierarchy(), shown) << name;
            // A hidden key is clicked as well: Click() must publish nothing while the key is
            // inactive, hence two events when shown and none otherwise.
            key->Click();
        }
        EXPECT_EQ(Events.size(), shown ? 2u : 0u);
        Engine::GameObject* canvas = keyboard->GetGameObject()->Parent();
        canvas->SetActive(false);  // out of the way of the next keyboard
    }
}

TEST_F(KeyboardKeysTest, HoldingALetterKeyShowsItsPreviewUntilReleased) {
    Keyboard* keyboard = BuildKeyboard(true);
    Frame();
    KeyboardKey* key = FindKey(keyboard, "KeyG");
    ASSERT_NE(key->Preview, nullptr);
    EXPECT_FALSE(key->Preview->ActiveSelf());
    Engine::Input::State().TouchDown(1, Centre(key));
    Frame();
    EXPECT_TRUE(key->Preview->ActiveSelf());
    // The press alone only opens the preview; the letter is published on release, in the same
    // frame that hides the preview again.
    EXPECT_TRUE(Events.empty());
    Engine::Input::State().TouchUp(1, Centre(key));
    Frame();
    EXPECT_FALSE(key->Preview->ActiveSelf());
    EXPECT_EQ(Events, std::vector<std::string>{"G"});
}

}  // namespace
}  // namespace Assets::Scripts
