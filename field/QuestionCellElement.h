#pragma once
// The view of one clue cell: one of six text layouts (one clue, or two clues
// split at one of five line positions), the arrows of its clues and, for two
// clues, the fitter that gives both texts one font size. A tap on it publishes
// QuestionCellSelected.

#include <memory>
#include <string_view>

#include "field/QuestionCellFontSizeFitter.h"
#include "model/IQuestionCellView.h"
#include "model/QuestionCell.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::Views {

class QuestionCellElement : public Engine::Cloneable<QuestionCellElement>,
                            public CrosswordModel::IQuestionCellView,
                            public Engine::IPointerClickHandler {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.QuestionCellElement";

    // The model cell shown; set by SetQuestionCell. Not owned.
    CrosswordModel::QuestionCell* QuestionCell = nullptr;

    // Template values: the arrows. The parent of RightMiddleArrow is the
    // arrows' container, which holds the other arrows too.
    Engine::GameObject* RightMiddleArrow = nullptr;
    Engine::GameObject* RightTopArrow = nullptr;
    Engine::GameObject* RightBottomArrow = nullptr;
    Engine::GameObject* UpRightArrow = nullptr;
    Engine::GameObject* DownRightArrow = nullptr;
    Engine::GameObject* RightDownArrow = nullptr;
    Engine::GameObject* DownArrow = nullptr;
    Engine::GameObject* LeftDownArrow = nullptr;

    // Template values: the text layouts. "Text1" shows the top clue, "Text2" the bottom one.
    Engine::GameObject* OneQuestion = nullptr;
    Engine::Text* OneQuestionText = nullptr;
    Engine::GameObject* TwoAbove1Div4 = nullptr;
    Engine::Text* TwoAbove1Div4Text1 = nullptr;
    Engine::Text* TwoAbove1Div4Text2 = nullptr;
    Engine::GameObject* TwoAbove1Div3 = nullptr;
    Engine::Text* TwoAbove1Div3Text1 = nullptr;
    Engine::Text* TwoAbove1Div3Text2 = nullptr;
    Engine::GameObject* TwoMiddle = nullptr;
    Engine::Text* TwoMiddleText1 = nullptr;
    Engine::Text* TwoMiddleText2 = nullptr;
    Engine::GameObject* TwoBelow1Div3 = nullptr;
    Engine::Text* TwoBelow1Div3Text1 = nullptr;
    Engine::Text* TwoBelow1Div3Text2 = nullptr;
    Engine::GameObject* TwoBelow1Div4 = nullptr;
    Engine::Text* TwoBelow1Div4Text1 = nullptr;
    Engine::Text* TwoBelow1Div4Text2 = nullptr;

    // Binds the cell, then shows its texts and its arrows.
    void SetQuestionCell(CrosswordModel::QuestionCell* questionCell);
    // Colours every graphic under the arrows' container that is active now;
    // inactive arrows keep their colour.
    void SetArrowsColor(Engine::Color color);

    // Switches on the layout of the bound cell and fills its texts. Throws
    // std::invalid_argument "Not supported position: <name>" for an unknown
    // separation position.
    void UpdateText();
    // Switches the arrows of the bound cell's clues on (the bent ones also off).
    void UpdateArrows();

    // The running fitter, or null.
    const QuestionCellFontSizeFitter* Fitter() const { return _fitter.Fitter.get(); }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Update() override;

private:
    // Holds the running fitter; a copy of the view starts without one.
    struct FitterSlot {
        std::unique_ptr<QuestionCellFontSizeFitter> Fitter;
        FitterSlot() = default;
        FitterSlot(const FitterSlot&) {}
        FitterSlot& operator=(const FitterSlot&) = delete;
    };
    FitterSlot _fitter;
};

}  // namespace Assets::Scripts::Views
