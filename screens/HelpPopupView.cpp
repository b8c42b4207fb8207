/*
 * Passes the clicks of the hint popup on to the crossword field and keeps the clue line in step
 * with the selected word. Awake subscribes to two events: a selected word goes through
 * OnWordSelected and QuestionLineText into the text of each layout, and a change of the online
 * status sets the panels again. A hint click hides the popup, publishes its event and then calls
 * the field, in that order. Layouts and their parts may be null and are skipped.
 */
#include "screens/HelpPopupView.h"

#include <cstddef>

#include "field/CrosswordField.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "frame/Static.h"
#include "frame/TargetGame.h"
#include "model/Question.h"
#include "model/Word.h"
#include "platform/core/Log.h"

namespace Assets::Scripts::Views {

using ::Crosswords::MetagameEvents;

namespace {

// Code points of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx, so masking them with 0xC0 gives 0x80 and they are
    // not counted. "BÄR" is the four bytes 42 C3 84 52; 84 is skipped and the count is 3.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// _subscribed is not copied and starts as false: a copy has no subscriptions until its own Awake
// runs, so its OnDestroy must not remove any before that. A new member has to be added to this
// list by hand, or the copy gets its default value.
HelpPopupView::HelpPopupView(const HelpPopupView& other)
    : Engine::Cloneable<HelpPopupView, ViewBase>(other),
      Layouts(other.Layouts),
      DiscardPopup(other.DiscardPopup),
      _crosswordField(other._crosswordField) {}

void HelpPopupView::RemapReferences(const Engine::ObjectRemap& remap) {
    ViewBase::RemapReferences(remap);
    remap(Layouts);
    remap(DiscardPopup);
}

void HelpPopupView::Awake() {
    using Subscriptions = ::Crosswords::ComponentSubscribeExtensions;
    // Both handlers capture this, so they must not outlive the view; OnDestroy removes them.
    Subscriptions::Subscribe(*this, MetagameEvents::WordSelected,
                             [this](CrosswordModel::Word* const& word) { OnWordSelected(word); });
    Subscriptions::Subscribe(*this, MetagameEvents::OnlineStatusChanged, [this] { RefreshHelpPopupPanels(); });
    _subscribed = true;
}

void HelpPopupView::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    // Other components of the object may still listen on other channels.
    if (auto* listener = GetComponent<::Crosswords::EventsListener>()) {
        listener->UnSubscribe(MetagameEvents::WordSelected);
        listener->UnSubscribe(MetagameEvents::OnlineStatusChanged);
    }
}

bool HelpPopupView::HasField() const {
    if (_crosswordField != nullptr) return true;
    Engine::Log::Warning("HelpPopupView. The crossword field is not injected.");
    return false;
}

void HelpPopupView::OnSolveLetterButtonClicked() {
    Hide();
    MetagameEvents::SolveSelectedLetterAsked.Publish();
    // Without a field the event has still gone out and the popup is closed; only the solving is
    // left out, with a warning.
    if (HasField()) _crosswordField->SolveSelectedLetter();
}

void HelpPopupView::OnSolveWordButtonClicked() {
    Hide();
    MetagameEvents::SolveSelectedWordAsked.Publish();
    if (HasField()) _crosswordField->SolveSelectedWord();
}

void HelpPopupView::OnMarkErrorButtonClicked() {
    Hide();
    MetagameEvents::MarkErrorAsked.Publish();
    if (HasField()) _crosswordField->MarkError();
}

void HelpPopupView::OnNextCrosswordButtonClicked() {
    Hide();
    if (DiscardPopup != nullptr)
        DiscardPopup->SetActive(true);
    else
        Engine::Log::Warning("HelpPopupView. The discard popup is not set.");
}

void HelpPopupView::RefreshHelpPopupPanels() {
    for (HelpPopupLayout* layout : Layouts) {
        if (layout == nullptr) continue;
        if (layout->HelpPopupHelpPanel != nullptr) layout->HelpPopupHelpPanel->SetActive(true);
        if (layout->HelpPopupOfflinePanel != nullptr) layout->HelpPopupOfflinePanel->SetActive(false);
    }
}

std::string HelpPopupView::QuestionLineText(const CrosswordModel::Word& word) {
    // A word without a question gives an empty line, with no length in brackets.
    if (word.Question == nullptr) return {};
    return word.Question->GetTextAsLine() + " (" + std::to_string(CharacterCount(word.Question->AnswerWord)) + ")";
}

void HelpPopupView::OnWordSelected(const CrosswordModel::Word* word) {
    const std::string text = word != nullptr ? QuestionLineText(*word) : std::string();
    for (HelpPopupLayout* layout : Layouts)
        if (layout != nullptr && layout->QuestionLine != nullptr) layout->QuestionLine->SetText(text);
}

void HelpPopupView::OnShow() {
    if (::Assets::Scripts::Static::Profile().RefreshesHintPanelsOnShow) RefreshHelpPopupPanels();
}

}  // namespace Assets::Scripts::Views
