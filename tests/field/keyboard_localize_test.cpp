// The Y and Z keys change places for German and return for English, in any
// order of language changes, and the rows move them on screen (also on a
// keyboard that is hidden while the language changes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/keyboard/Keyboard.h"
#include "field/keyboard/KeyboardKey.h"
#include "frame/MetagameEvents.h"
#include "model/LanguageEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "scenes/KeyboardBuilder.h"
#include "tests/support/WorldFixture.h"

namespace Assets::Scripts {
namespace {

using Crosswords::LanguageEnum;
using Crosswords::MetagameEvents;
using Crosswords::Scenes::KeyboardBuilder;

// Drives real keyboards built by KeyboardBuilder through LanguageChanged and checks the result in
// two ways. Rows reads the keys' sibling order out of the object tree, while Place reads their
// world rectangles once layout has run. Both start from the key pointers that Keyboard holds, and
// these follow a key wherever it moves. A keyboard reacts to a language only after Initialize,
// which is why the tests call it before they publish; the last test covers the time before that
// call.
constexpr LanguageEnum English = LanguageEnum::English;
constexpr LanguageEnum German = LanguageEnum::German;

class KeyboardLocalizeTest : public Engine::Testing::WorldFixture {
protected:
    Engine::GameObject* Canvas() {
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        Engine::RectTransform* rect = canvas->GetRectTransform();
        // Anchors from 0 to 1 together with a zero size delta stretch the canvas over its whole
        // parent area.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return canvas;
    }
    // The keys of each row in sibling order: letters, '<' rotate, '>' delete.
    static std::vector<std::string> Rows(const Keyboard& keyboard) {
        // Two parents up from the Z key is the object that holds the rows. This works in both
        // layouts, because Z only changes its row, never the container.
        Engine::GameObject* rows = keyboard.ZButton->GetGameObject()->Parent()->Parent();
        std::vector<std::string> out;
        for (std::size_t r = 0; r < rows->ChildCount(); ++r) {
            std::string keys;
            Engine::GameObject* row = rows->GetChild(r);
            for (std::size_t k = 0; k < row->ChildCount(); ++k) {
                // Assumes that each child of a row carries a KeyboardKey, so a plain spacer object
                // in a row would break this read.
                const auto* key = row->GetChild(k)->GetComponent<KeyboardKey>();
                keys += key->Kind == KeyboardKeyKind::Letter ? key->Letter
                        : key->Kind == KeyboardKeyKind::Rotate ? "<"
                                                               : ">";
            }
            out.push_back(keys);
        }
        return out;
    }
    static Engine::Rect Place(const Engine::RectTransform* key) { return key->WorldRect(); }
};

// The layouts differ in two places only: index 5 of the first row and index 1 of the third, right
// after the rotate key.
const std::vector<std::string> Qwerty{"QWERTYUIOP", "ASDFGHJKL", "<ZXCVBNM>"};
const std::vector<std::string> Qwertz{"QWERTZUIOP", "ASDFGHJKL", "<YXCVBNM>"};

TEST_F(KeyboardLocalizeTest, EachLanguageChangeLaysTheKeysOutFromTheAuthoredPlaces) {
    struct Case {
        std::vector<LanguageEnum> Languages;
        const std::vector<std::string>* Expected;
    };
    // The repeated languages rule out a plain toggle: two swaps for German, German would end in
    // Qwerty, and three for English, German, English in Qwertz.
    const std::vector<Case> cases{
        {{German}, &Qwertz},
        {{German, English}, &Qwerty},
        {{English, German, English}, &Qwerty},
        {{German, German}, &Qwertz},
        {{English, English}, &Qwerty},
        {{German, English, German}, &Qwertz},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A new keyboard for each case, so that the languages of one case cannot influence the
        // start of the next.
        Keyboard* keyboard = KeyboardBuilder::BuildVertical(Canvas(), true);
        keyboard->Initialize();
        ASSERT_EQ(Rows(*keyboard), Qwerty);
        for (LanguageEnum language : cases[i].Languages) MetagameEvents::LanguageChanged.Publish(language);
        EXPECT_EQ(Rows(*keyboard), *cases[i].Expected);
        // Removing the parent takes the keyboard with it, and the step runs a frame before the
        // next case builds and publishes.
        Engine::Destroy(keyboard->GetGameObject()->Parent());
        Step(0.1);
    }
}

TEST_F(KeyboardLocalizeTest, SwappedKeysTakeEachOthersPlaceOnScreen) {
    Keyboard* keyboard = KeyboardBuilder::BuildVertical(Canvas(), true);
    keyboard->Initialize();
    Step(0.1);
    const Engine::Rect y = Place(keyboard->YButton), z = Place(keyboard->ZButton);
    // Index 6 of the first row is U, the right neighbour of Y. After the change to German the same
    // row is reached through Z, which then stands in it.
    const Engine::Rect u = Place(keyboard->YButton->GetGameObject()->Parent()->GetChild(6)->GetRectTransform());

    MetagameEvents::LanguageChanged.Publish(German);
    Step(0.1);
    EXPECT_EQ(Place(keyboard->ZButton), y);
    EXPECT_EQ(Place(keyboard->YButton), z);
    // Everything else stays where it was.
    EXPECT_EQ(Place(keyboard->ZButton->GetGameObject()->Parent()->GetChild(6)->GetRectTransform()), u);

    MetagameEvents::LanguageChanged.Publish(English);
    Step(0.1);
    EXPECT_EQ(Place(keyboard->ZButton), z);
    EXPECT_EQ(Place(keyboard->YButton), y);
}

TEST_F(KeyboardLocalizeTest, AHiddenKeyboardShowsTheLanguagesLayoutWhenItAppears) {
    Keyboard* keyboard = KeyboardBuilder::BuildHorizontalMobile(Canvas(), true);
    ASSERT_FALSE(keyboard->GetGameObject()->ActiveSelf());
    // Shown for one step only to record the authored places, then hidden again before it is
    // initialized.
    keyboard->GetGameObject()->SetActive(true);
    Step(0.1);
    const Engine::Rect y = Place(keyboard->YButton), z = Place(keyboard->ZButton);
    keyboard->GetGameObject()->SetActive(false);

    keyboard->Initialize();
    MetagameEvents::LanguageChanged.Publish(German);
    keyboard->GetGameObject()->SetActive(true);
    // No step runs between activation and this read, so the keys must already be in place when the
    // keyboard appears.
    EXPECT_EQ(Place(keyboard->ZButton), y);
    EXPECT_EQ(Place(keyboard->YButton), z);
}

TEST_F(KeyboardLocalizeTest, NothingMovesBeforeTheKeyboardIsInitialized) {
    Keyboard* keyboard = KeyboardBuilder::BuildVertical(Canvas(), true);
    // Tries both ways in, the direct call and the event; neither may move a key yet.
    keyboard->LocalizeKeys(German);
    MetagameEvents::LanguageChanged.Publish(German);
    EXPECT_EQ(Rows(*keyboard), Qwerty);
}

}  // namespace
}  // namespace Assets::Scripts
