// The clue line above the keys: the selected word's clue on one line followed
// by its answer's length, emptied when no word is selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/keyboard/Keyboard.h"
#include "frame/MetagameEvents.h"
#include "model/Question.h"
#include "model/Word.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "scenes/KeyboardBuilder.h"
#include "tests/support/WorldFixture.h"

namespace Assets::Scripts {
namespace {

using Crosswords::MetagameEvents;
using CrosswordModel::Question;
using CrosswordModel::Word;

// Publishes words through WordSelected and reads back the text of each keyboard's QuestionLine. A
// keyboard follows the selection only after SubscribeToEvents, so the tests call it before
// publishing. The clue is reached from the published Word through its Question pointer, and the
// fixture owns both objects. The later tests also compare subscription counts, since a doubled or
// leftover subscription would not show in the text.
class KeyboardQuestionLineTest : public Engine::Testing::WorldFixture {
protected:
    Keyboard* BuildKeyboard() {
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        return Crosswords::Scenes::KeyboardBuilder::BuildVertical(canvas, true);
    }
    // Kept in the fixture: the keyboard may be asked about them until teardown.
    std::vector<Question> Questions = std::vector<Question>(8);
    // Both vectors get their full size up front because the tests keep pointers to elements;
    // growing them could move the elements. Eight entries are also the upper limit for the case
    // table below, which uses one per case.
    std::vector<Word> Words = std::vector<Word>(8);
};

TEST_F(KeyboardQuestionLineTest, ShowsTheSelectedClueOnOneLineWithItsAnswerLength) {
    struct Case {
        const char* Clue;
        const char* Answer;
        const char* Shown;
    };
    // The marker "-+" disappears completely, joining the two halves, while a lone "+" disappears
    // and leaves the space before it. ÄRGER takes six bytes in UTF-8 but has to count as 5.
    const std::vector<Case> cases{
        {"Fest", "FEIER", "Fest (5)"},
        {"Nudel-+auflauf", "LASAGNE", "Nudelauflauf (7)"},
        {"Watering +place", "OASIS", "Watering place (5)"},
        {"Haupt-+stadt von Frank-+reich", "PARIS", "Hauptstadt von Frankreich (5)"},
        {"Verrückt", "IRRE", "Verrückt (4)"},
        {"Ärger", "ÄRGER", "Ärger (5)"},  // characters, not bytes
    };
    Keyboard* keyboard = BuildKeyboard();
    keyboard->SubscribeToEvents();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Clue);
        Questions[i].QuestionText = cases[i].Clue;
        Questions[i].AnswerWord = cases[i].Answer;
        Words[i].Question = &Questions[i];
        // The line does not depend on this back link: the other tests leave it out and still get
        // their clue.
        Questions[i].Word = &Words[i];
        MetagameEvents::WordSelected.Publish(&Words[i]);
        EXPECT_EQ(keyboard->QuestionLine->GetText(), cases[i].Shown);
    }
}

TEST_F(KeyboardQuestionLineTest, NoWordEmptiesTheLine) {
    Keyboard* keyboard = BuildKeyboard();
    keyboard->SubscribeToEvents();
    Questions[0].QuestionText = "Fest";
    Questions[0].AnswerWord = "FEIER";
    Words[0].Question = &Questions[0];
    MetagameEvents::WordSelected.Publish(&Words[0]);
    ASSERT_EQ(keyboard->QuestionLine->GetText(), "Fest (5)");
    // Null stands for no selection. It has to clear the old clue and must not leave a bare length
    // behind.
    MetagameEvents::WordSelected.Publish(nullptr);
    EXPECT_EQ(keyboard->QuestionLine->GetText(), "");
    MetagameEvents::WordSelected.Publish(&Words[1]);  // a word without a clue
    EXPECT_EQ(keyboard->QuestionLine->GetText(), "");
}

TEST_F(KeyboardQuestionLineTest, OnlySubscribedKeyboardsFollowTheSelectionAndOnlyOnce) {
    Keyboard* subscribed = BuildKeyboard();
    Keyboard* other = BuildKeyboard();
    // Taken after both keyboards are built, so the difference below comes from the
    // SubscribeToEvents calls alone.
    const std::size_t before = MetagameEvents::WordSelected.SubscriptionCount();
    subscribed->SubscribeToEvents();
    // The second call must add nothing, or each selection would be handled twice.
    subscribed->SubscribeToEvents();
    EXPECT_EQ(MetagameEvents::WordSelected.SubscriptionCount(), before + 1);
    Questions[0].QuestionText = "Fest";
    Questions[0].AnswerWord = "FEIER";
    Words[0].Question = &Questions[0];
    MetagameEvents::WordSelected.Publish(&Words[0]);
    EXPECT_EQ(subscribed->QuestionLine->GetText(), "Fest (5)");
    EXPECT_EQ(other->QuestionLine->GetText(), "");
}

TEST_F(KeyboardQuestionLineTest, ADestroyedKeyboardNoLongerFollowsTheSelection) {
    Keyboard* keyboard = BuildKeyboard();
    // Taken before Initialize, so that whatever the next two calls add to WordSelected has to be
    // gone at the end.
    const std::size_t before = MetagameEvents::WordSelected.SubscriptionCount();
    keyboard->Initialize();
    keyboard->SubscribeToEvents();
    Engine::Destroy(keyboard);
    // Gives the destruction a frame to complete before the subscriptions are counted.
    Step(0.1);
    EXPECT_EQ(MetagameEvents::WordSelected.SubscriptionCount(), before);
    MetagameEvents::WordSelected.Publish(&Words[0]);  // must not reach the destroyed keyboard
    // Initialize makes a keyboard follow the language as well, so that event must not reach the
    // destroyed one either.
    MetagameEvents::LanguageChanged.Publish(Crosswords::LanguageEnum::German);
}

}  // namespace
}  // namespace Assets::Scripts
