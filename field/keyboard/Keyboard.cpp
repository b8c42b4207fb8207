/*
 * Connects the on-screen keys to the game's event channels in both directions. Key handlers
 * publish what was tapped, while subscriptions made through the object's listener bring in
 * language changes, which rearrange two keys, and word selections, which rewrite the clue line.
 * The key places must be recorded before the first rearrangement, since every later one is worked
 * out from them.
 */
#include "field/keyboard/Keyboard.h"

#include "frame/ComponentSubscribeExtensions.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "model/Question.h"
#include "model/Word.h"

namespace Assets::Scripts {

using Crosswords::MetagameEvents;

namespace {

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t CharacterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. "FÜR" is
    // four bytes in UTF-8, but the second byte of Ü is skipped, giving 3.
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0u) != 0x80u) ++count;
    return count;
}

}  // namespace

Keyboard::Keyboard(const Keyboard& other)
    : Engine::Cloneable<Keyboard>(other),
      QuestionLine(other.QuestionLine),
      ZButton(other.ZButton),
      YButton(other.YButton),
      zParent(other.zParent),
      zSiblingIndex(other.zSiblingIndex),
      yParent(other.yParent),
      ySiblingIndex(other.ySiblingIndex) {}

void Keyboard::Initialize() {
    // Must run while the keys still stand as authored: the places are recorded on every call,
    // ahead of the subscription check, and a call after a swap would make the swapped places count
    // as the English ones.
    InitializeButtonsData();
    if (_languageSubscribed) return;
    _languageSubscribed = true;
    Crosswords::ComponentSubscribeExtensions::Subscribe(
        *this, MetagameEvents::LanguageChanged,
        [this](const Crosswords::LanguageEnum& language) { LocalizeKeys(language); });
}

void Keyboard::SubscribeToEvents() {
    if (_wordSubscribed) return;
    _wordSubscribed = true;
    Crosswords::ComponentSubscribeExtensions::Subscribe(
        *this, MetagameEvents::WordSelected,
        [this](CrosswordModel::Word* const& word) { OnWordSelected(word); });
}

void Keyboard::OnLetterKeyClicked(const std::string& letter) { MetagameEvents::LetterKeyClicked.Publish(letter); }

void Keyboard::OnBackKeyClicked() { MetagameEvents::BackKeyClicked.Publish(); }

void Keyboard::OnRotateKeyClicked() { MetagameEvents::RotateKeyClicked.Publish(); }

void Keyboard::OnNextJumpButtonClicked() { MetagameEvents::NextJumpRequested.Publish(); }

void Keyboard::OnPreviousJumpButtonClicked() { MetagameEvents::PreviousJumpRequested.Publish(); }

std::string Keyboard::QuestionLineText(const CrosswordModel::Word& word) {
    const CrosswordModel::Question* question = word.Question;
    if (question == nullptr) return {};
    return question->GetTextAsLine() + " (" + std::to_string(CharacterCount(question->AnswerWord)) + ")";
}

void Keyboard::OnWordSelected(const CrosswordModel::Word* word) {
    if (QuestionLine == nullptr) return;
    QuestionLine->SetText(word != nullptr ? QuestionLineText(*word) : std::string());
}

void Keyboard::LocalizeKeys(Crosswords::LanguageEnum language) {
    // A button that was not set leaves its recorded parent null, so this check also keeps Place
    // from being handed a missing key.
    if (zParent == nullptr || yParent == nullptr) return;
    if (language == Crosswords::LanguageEnum::English) {
        Place(ZButton, zParent, zSiblingIndex);
        Place(YButton, yParent, ySiblingIndex);
    } else {
        // With Y recorded at index 5 of the top row and Z at index 0 of the bottom row, Z moves to
        // top index 5 first; that row holds one key more until Y leaves it for bottom index 0.
        Place(ZButton, yParent, ySiblingIndex);
        Place(YButton, zParent, zSiblingIndex);
    }
}

void Keyboard::InitializeButtonsData() {
    if (ZButton != nullptr) {
        zParent = ZButton->GetGameObject()->Parent();
        zSiblingIndex = ZButton->GetGameObject()->SiblingIndex();
    }
    if (YButton != nullptr) {
        yParent = YButton->GetGameObject()->Parent();
        ySiblingIndex = YButton->GetGameObject()->SiblingIndex();
    }
}

void Keyboard::Place(Engine::RectTransform* key, Engine::GameObject* parent, std::size_t siblingIndex) {
    Engine::GameObject* object = key->GetGameObject();
    if (object->Parent() != parent) object->SetParent(parent);
    // The index counts among the children of the current parent, so it has to be set after any
    // change of parent. It is set even when the parent stays the same, which makes repeated calls
    // for one language harmless.
    object->SetSiblingIndex(siblingIndex);
}

void Keyboard::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(QuestionLine);
    remap(ZButton);
    remap(YButton);
    // The recorded parents are copied along with the buttons and need remapping too; otherwise a
    // copied keyboard would move its keys into the template's rows.
    remap(zParent);
    remap(yParent);
}

void Keyboard::OnDestroy() {
    // The object's listener may already be gone; it then took the subscriptions with it.
    auto* listener = GetComponent<Crosswords::EventsListener>();
    if (listener == nullptr) return;
    if (_languageSubscribed) listener->UnSubscribe(MetagameEvents::LanguageChanged);
    if (_wordSubscribed) listener->UnSubscribe(MetagameEvents::WordSelected);
}

}  // namespace Assets::Scripts
