#pragma once
// One on-screen keyboard of the gameplay screen (portrait, tablet landscape or
// phone landscape). Its keys only announce events; above them a line shows the
// selected clue with the length of its answer. The keys are laid out as
// authored (QWERTY) for English; for any other language the Y and Z keys
// change places (QWERTZ).

#include <cstddef>
#include <string>
#include <string_view>

#include "model/LanguageEnum.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::CrosswordModel {
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts {

class Keyboard final : public Engine::Cloneable<Keyboard> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Keyboard";

    Keyboard() = default;
    // A copy keeps the editor values and the recorded key places, not the subscriptions.
    Keyboard(const Keyboard& other);

    // The clue line above the keys.
    Engine::Text* QuestionLine = nullptr;
    Engine::RectTransform* ZButton = nullptr;
    Engine::RectTransform* YButton = nullptr;

    // Records where the Z and Y keys stand as authored and lays the keys out
    // anew on every LanguageChanged. Called once at start-up.
    void Initialize();
    // Shows the clue of every selected word. Called once by the keyboards system.
    void SubscribeToEvents();

    // The key handlers; each publishes its event.
    void OnLetterKeyClicked(const std::string& letter);
    void OnBackKeyClicked();
    void OnRotateKeyClicked();
    void OnNextJumpButtonClicked();
    void OnPreviousJumpButtonClicked();

    // The clue on one line, then its answer's length in parentheses: "Fest (5)".
    // No word (or one without a clue) empties the line.
    void OnWordSelected(const CrosswordModel::Word* word);
    // English puts the Z and Y keys back where they were authored; any other
    // language swaps them. Always starts from the recorded places. Does nothing
    // before Initialize.
    void LocalizeKeys(Crosswords::LanguageEnum language);

    // The text OnWordSelected shows for a word.
    static std::string QuestionLineText(const CrosswordModel::Word& word);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void OnDestroy() override;

private:
    void InitializeButtonsData();
    static void Place(Engine::RectTransform* key, Engine::GameObject* parent, std::size_t siblingIndex);

    Engine::GameObject* zParent = nullptr;
    std::size_t zSiblingIndex = 0;
    Engine::GameObject* yParent = nullptr;
    std::size_t ySiblingIndex = 0;
    bool _languageSubscribed = false;
    bool _wordSubscribed = false;
};

}  // namespace Assets::Scripts
