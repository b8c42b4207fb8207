/*
 * Highlights the half of a clue cell whose word is selected. Start looks up the words of the
 * cell's clues, subscribes to WordSelected and applies the unselected look; after that each event
 * compares the new word with the two stored ones and repaints both halves. OnDestroy takes the
 * subscription back.
 */
#include "field/QuestionCellSelection.h"

#include "field/QuestionCellElement.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "model/Question.h"
#include "model/QuestionCell.h"

namespace Assets::Scripts::Views::Zorvik {

using Crosswords::MetagameEvents;

namespace {

void Apply(const std::vector<Engine::GameObject*>& objects, const std::vector<Engine::Text*>& texts, bool selected,
           Engine::Color selectedColor, Engine::Color otherColor) {
    for (Engine::GameObject* object : objects)
        if (object != nullptr) object->SetActive(selected);
    for (Engine::Text* text : texts)
        if (text != nullptr) text->SetColor(selected ? selectedColor : otherColor);
}

}  // namespace

// The two words and the subscription flag are not copied, because a copy finds its own words and
// subscribes for itself in Start.
QuestionCellSelection::QuestionCellSelection(const QuestionCellSelection& other)
    : Engine::Cloneable<QuestionCellSelection>(other),
      Top(other.Top),
      Bottom(other.Bottom),
      TopTexts(other.TopTexts),
      BottomTexts(other.BottomTexts),
      DefaultTextColor(other.DefaultTextColor),
      InvertedTextColor(other.InvertedTextColor) {}

void QuestionCellSelection::Start() {
    // The words are read here once, so the view must have its cell bound before Start; a cell
    // bound later would not change which words this reacts to.
    const auto* view = GetComponent<QuestionCellElement>();
    const CrosswordModel::QuestionCell* cell = view != nullptr ? view->QuestionCell : nullptr;
    if (cell != nullptr && !cell->Questions.empty()) {
        if (cell->HasSeparationLine()) {
            _word1 = cell->GetTopQuestion()->Word;
            _word2 = cell->GetBottomQuestion()->Word;
        } else {
            _word1 = cell->Questions.front()->Word;
            _word2 = nullptr;
        }
    }
    for (Engine::GameObject* object : Top)
        if (object != nullptr) object->SetActive(false);
    for (Engine::GameObject* object : Bottom)
        if (object != nullptr) object->SetActive(false);
    Crosswords::ComponentSubscribeExtensions::Subscribe(
        *this, MetagameEvents::WordSelected, [this](CrosswordModel::Word* const& word) { OnWordSelected(word); });
    _subscribed = true;
    // No word is passed, so both halves begin unselected: marks off, texts in InvertedTextColor.
    // DefaultTextColor is the one a selected half gets.
    OnWordSelected(nullptr);
}

void QuestionCellSelection::OnWordSelected(const CrosswordModel::Word* word) {
    // Compared by identity; a missing word (no selection, no bottom clue) is never selected.
    Apply(Top, TopTexts, word != nullptr && word == _word1, DefaultTextColor, InvertedTextColor);
    Apply(Bottom, BottomTexts, word != nullptr && word == _word2, DefaultTextColor, InvertedTextColor);
}

void QuestionCellSelection::OnDestroy() {
    // An object destroyed before Start ran has no subscription to remove.
    if (!_subscribed) return;
    _subscribed = false;
    // The object's listener may already be gone; it then took the subscription with it.
    if (auto* listener = GetComponent<Crosswords::EventsListener>()) listener->UnSubscribe(MetagameEvents::WordSelected);
}

void QuestionCellSelection::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Top);
    remap(Bottom);
    remap(TopTexts);
    remap(BottomTexts);
}

}  // namespace Assets::Scripts::Views::Zorvik
