#pragma once
// The hint popup: three free hints (solve the selected letter, solve the
// selected word, mark the wrong letters) carried out by the field, and the way
// to skip to the next crossword through the discard popup. It also shows the
// clue of the selected word as one line with the answer's length; that line
// follows every selected word, also while the popup is hidden.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Cloneable.h"
#include "screens/HelpPopupLayout.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts {
class CrosswordField;
}  // namespace Assets::Scripts

namespace Assets::Scripts::CrosswordModel {
class Word;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Views {

class HelpPopupView final : public Engine::Cloneable<HelpPopupView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.HelpPopupView";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&HelpPopupView::_crosswordField);
    }

    HelpPopupView() = default;
    HelpPopupView(const HelpPopupView& other);

    // Editor values: the popup's layouts (every change goes to all of them) and
    // the confirmation popup of the skip, shared with the gameplay view.
    std::vector<HelpPopupLayout*> Layouts;
    Engine::GameObject* DiscardPopup = nullptr;

    // The buttons. Each hint hides the popup and announces the hint before the field acts.
    void OnSolveLetterButtonClicked();
    void OnSolveWordButtonClicked();
    void OnMarkErrorButtonClicked();
    void OnNextCrosswordButtonClicked();

    // In every layout: the help panel shown, the alternative panel hidden.
    void RefreshHelpPopupPanels();
    // Sets the question line of every layout; no word empties it.
    void OnWordSelected(const CrosswordModel::Word* word);
    // "<clue on one line> (<answer length>)".
    static std::string QuestionLineText(const CrosswordModel::Word& word);

    // ZorvikCrosswords refreshes the panels on every show.
    void OnShow() override;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasField() const;

    CrosswordField* _crosswordField = nullptr;
    bool _subscribed = false;
};

}  // namespace Assets::Scripts::Views
