#pragma once
// Marks the part of a clue cell whose word is selected: shows that part's
// objects and recolours its texts. It listens to WordSelected from its first
// frame until the view is destroyed.

#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::CrosswordModel {
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Views::Zorvik {

class QuestionCellSelection : public Engine::Cloneable<QuestionCellSelection> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.Zorvik.QuestionCellSelection";

    QuestionCellSelection() = default;
    // A copy takes the template values only; it finds its words when it starts.
    QuestionCellSelection(const QuestionCellSelection& other);

    // Template values: shown while the top (or only), respectively the bottom, word is selected.
    std::vector<Engine::GameObject*> Top;
    std::vector<Engine::GameObject*> Bottom;
    // Template values: coloured DefaultTextColor while their word is selected, else InvertedTextColor.
    std::vector<Engine::Text*> TopTexts;
    std::vector<Engine::Text*> BottomTexts;
    Engine::Color DefaultTextColor = Engine::Color::White();
    Engine::Color InvertedTextColor = Engine::Color::Black();

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnWordSelected(const CrosswordModel::Word* word);

    const CrosswordModel::Word* _word1 = nullptr;
    const CrosswordModel::Word* _word2 = nullptr;
    bool _subscribed = false;
};

}  // namespace Assets::Scripts::Views::Zorvik
