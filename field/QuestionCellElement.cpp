/*
 * Shows a clue cell by switching prepared template objects on and off instead of building any.
 * SetQuestionCell binds the model cell, then picks one text layout and the arrows from its clues.
 * With two clues it also starts a font size fitter, which Update drives frame by frame and drops
 * once it is done. SetArrowsColor paints only arrows that are already on, so it belongs after the
 * arrows have been updated.
 */
#include "field/QuestionCellElement.h"

#include <stdexcept>

#include "frame/MetagameEvents.h"
#include "model/Question.h"
#include "platform/core/EnumNames.h"
#include "platform/ui/Graphic.h"

namespace Assets::Scripts::Views {

using CrosswordModel::QuestionDirection;
using Crosswords::SeparationLinePosition;

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The text is tested but the clue is not: a caller that has a text must also have a clue to put in
// it.
void Show(Engine::Text* text, const CrosswordModel::Question* question) {
    if (text != nullptr) text->SetText(question->GetFormatedText());
}

// Colours the graphics of `object` and of its descendants whose own active
// flags are set all the way up to it (whatever the ancestors above it say, so a
// view laid out under a hidden screen is coloured all the same).
void ColorActiveGraphics(const Engine::GameObject& object, Engine::Color color) {
    if (!object.ActiveSelf()) return;
    for (Engine::Graphic* graphic : object.GetComponents<Engine::Graphic>()) graphic->SetColor(color);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ColorActiveGraphics(*object.GetChild(i), color);
}

}  // namespace

void QuestionCellElement::SetQuestionCell(CrosswordModel::QuestionCell* questionCell) {
    QuestionCell = questionCell;
    UpdateText();
    UpdateArrows();
}

void QuestionCellElement::UpdateText() {
    // Every layout goes off first, so binding another cell never leaves two on, and an unbound
    // cell or one without clues shows no text at all.
    for (Engine::GameObject* layout : {OneQuestion, TwoAbove1Div4, TwoAbove1Div3, TwoMiddle, TwoBelow1Div3, TwoBelow1Div4})
        SetActive(layout, false);
    if (QuestionCell == nullptr || QuestionCell->Questions.empty()) return;

    // Without a separation line only the first clue is shown, in the undivided layout.
    if (!QuestionCell->HasSeparationLine()) {
        SetActive(OneQuestion, true);
        Show(OneQuestionText, QuestionCell->Questions.front());
        return;
    }

    Engine::GameObject* layout = nullptr;
    Engine::Text* text1 = nullptr;
    Engine::Text* text2 = nullptr;
    const SeparationLinePosition position = QuestionCell->GetSeparationLinePosition();
    switch (position) {
        case SeparationLinePosition::Above1Div4:
            layout = TwoAbove1Div4, text1 = TwoAbove1Div4Text1, text2 = TwoAbove1Div4Text2;
            break;
        case SeparationLinePosition::Above1Div3:
            layout = TwoAbove1Div3, text1 = TwoAbove1Div3Text1, text2 = TwoAbove1Div3Text2;
            break;
        case SeparationLinePosition::Middle:
            layout = TwoMiddle, text1 = TwoMiddleText1, text2 = TwoMiddleText2;
            break;
        case SeparationLinePosition::Below1Div3:
            layout = TwoBelow1Div3, text1 = TwoBelow1Div3Text1, text2 = TwoBelow1Div3Text2;
            break;
        case SeparationLinePosition::Below1Div4:
            layout = TwoBelow1Div4, text1 = TwoBelow1Div4Text1, text2 = TwoBelow1Div4Text2;
            break;
        default:
            // Thrown after all layouts were switched off and before one is switched on, so the
            // cell is left without text.
            throw std::invalid_argument("Not supported position: " + Engine::EnumToString(position));
    }
    SetActive(layout, true);
    Show(text1, QuestionCell->GetTopQuestion());
    Show(text2, QuestionCell->GetBottomQuestion());
    // The fitter uses both texts unchecked, hence the test. It is made after the texts are filled,
    // and assigning it frees a fitter still running from an earlier call.
    if (text1 != nullptr && text2 != nullptr) _fitter.Fitter = std::make_unique<QuestionCellFontSizeFitter>(text1, text2);
}

void QuestionCellElement::UpdateArrows() {
    if (QuestionCell == nullptr) return;
    // The four bent arrows take the cell's answer directly, so each call can switch them off as
    // well as on.
    SetActive(LeftDownArrow, QuestionCell->HasLeftDownArrow());
    SetActive(RightDownArrow, QuestionCell->HasRightDownArrow());
    SetActive(UpRightArrow, QuestionCell->HasUpRightArrow());
    SetActive(DownRightArrow, QuestionCell->HasDownRightArrow());

    for (const CrosswordModel::Question* question : QuestionCell->Questions) {
        if (question->Direction == QuestionDirection::Right) {
            // A clue pointing right has three possible arrows, chosen by its place in the cell:
            // one in the lower part gets the bottom arrow, one in the upper part the top arrow,
            // and one that is neither gets the middle arrow.
            if (question->IsBottom())
                SetActive(RightBottomArrow, true);
            else if (question->IsTop())
                SetActive(RightTopArrow, true);
            else
                SetActive(RightMiddleArrow, true);
        } else if (question->Direction == QuestionDirection::Down) {
            SetActive(DownArrow, true);
        }
    }
}

void QuestionCellElement::SetArrowsColor(Engine::Color color) {
    // The container is reached through the middle arrow, which serves for this even while it is
    // switched off itself. If the container's own flag is off, nothing is coloured.
    if (RightMiddleArrow == nullptr || RightMiddleArrow->Parent() == nullptr) return;
    ColorActiveGraphics(*RightMiddleArrow->Parent(), color);
}

void QuestionCellElement::Update() {
    // As long as both sizes agree the fitter stays and checks again next frame; the first
    // difference makes it align the texts, and it is released in that same frame.
    if (!_fitter.Fitter) return;
    _fitter.Fitter->Check();
    if (_fitter.Fitter->IsDone()) _fitter.Fitter.reset();
}

void QuestionCellElement::OnPointerClick(Engine::PointerEventData&) {
    if (QuestionCell == nullptr) return;
    Crosswords::MetagameEvents::QuestionCellSelected.Publish(QuestionCell);
}

void QuestionCellElement::RemapReferences(const Engine::ObjectRemap& remap) {
    // The list holds the members' addresses so that remap works on the members themselves and not
    // on copies in the list.
    for (Engine::GameObject** arrow : {&RightMiddleArrow, &RightTopArrow, &RightBottomArrow, &UpRightArrow,
                                       &DownRightArrow, &RightDownArrow, &DownArrow, &LeftDownArrow})
        remap(*arrow);
    for (Engine::GameObject** layout : {&OneQuestion, &TwoAbove1Div4, &TwoAbove1Div3, &TwoMiddle, &TwoBelow1Div3,
                                        &TwoBelow1Div4})
        remap(*layout);
    for (Engine::Text** text : {&OneQuestionText, &TwoAbove1Div4Text1, &TwoAbove1Div4Text2, &TwoAbove1Div3Text1,
                                &TwoAbove1Div3Text2, &TwoMiddleText1, &TwoMiddleText2, &TwoBelow1Div3Text1,
                                &TwoBelow1Div3Text2, &TwoBelow1Div4Text1, &TwoBelow1Div4Text2})
        remap(*text);
}

}  // namespace Assets::Scripts::Views
