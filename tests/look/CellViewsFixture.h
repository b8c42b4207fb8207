#pragma once
// A headless UI world for the cell view tests: the scene's UISettings with
// colours of its own, a test grid style record, its templates under an
// inactive holder, views copied from them onto a canvas at the top-left
// corner, and hand-made model cells.

#include <memory>
#include <string>
#include <vector>

#include "field/LetterCellElement.h"
#include "field/QuestionCellElement.h"
#include "look/GridStyleRecord.h"
#include "look/UISettings.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "model/Word.h"
#include "platform/core/Objects.h"
#include "scenes/LetterCellTemplate.h"
#include "scenes/QuestionCellTemplate.h"
#include "tests/platform/ui/UiFixture.h"

namespace Crosswords::Testing {

namespace Model = Assets::Scripts::CrosswordModel;
using Assets::Scripts::Views::LetterCellElement;
using Assets::Scripts::Views::QuestionCellElement;

// One clue cell with its clues and their words, owned together.
struct ClueCellModel {
    std::unique_ptr<Model::QuestionCell> Cell = std::make_unique<Model::QuestionCell>(1, 1);
    std::vector<std::unique_ptr<Model::Question>> Questions;
    std::vector<std::unique_ptr<Model::Word>> Words;

    Model::Question* Add(std::string text, Model::QuestionDirection direction) {
        auto question = std::make_unique<Model::Question>();
        auto word = std::make_unique<Model::Word>();
        question->QuestionText = std::move(text);
        question->Direction = direction;
        question->Word = word.get();
        question->QuestionCell = Cell.get();
        word->Question = question.get();
        Cell->Questions.push_back(question.get());
        Questions.push_back(std::move(question));
        Words.push_back(std::move(word));
        return Questions.back().get();
    }
};

class CellViewsFixture : public Engine::Testing::UiFixture {
protected:
    static constexpr Engine::Color Solved = Engine::Color(0.1f, 0.6f, 0.3f);
    static constexpr Engine::Color ErrorText = Engine::Color(0.9f, 0.9f, 0.1f);
    static constexpr Engine::Color ErrorBackground = Engine::Color(0.8f, 0.2f, 0.2f);
    static constexpr Engine::Color CellBackground = Engine::Color(0.95f, 0.95f, 0.9f);
    static constexpr Engine::Color LetterColor = Engine::Color(0.2f, 0.2f, 0.4f);
    static constexpr Engine::Color ClueText = Engine::Color(0.3f, 0.3f, 0.3f);
    static constexpr Engine::Color MarkedText = Engine::Color(1.0f, 1.0f, 1.0f);
    static constexpr Engine::Color MarkColor = Engine::Color(0.2f, 0.4f, 0.9f);

    void SetUp() override {
        UiFixture::SetUp();
        auto* settings = Engine::GameObject::Create("UISettings")->AddComponent<UISettings>();
        settings->solvedCellTextColor = Solved;
        settings->errorCellTextColor = ErrorText;
        settings->errorColor = ErrorBackground;
        _canvas = MakeCanvas();
        _templates = Engine::GameObject::CreateUI("Templates");
        _templates->SetActive(false);
    }

    static GridStyleRecord Record(bool withSelection) {
        GridStyleRecord record;
        record.Name = "Test";
        record.DefaultColor = CellBackground;
        for (int i = 0; i < GridStyleRecord::StyleCount; ++i) {
            record.LetterCells.push_back({Engine::FontFace::Light, 90, LetterColor});
            QuestionCellLook clue;
            clue.TextColor = ClueText;
            clue.MinFontSize = 10;
            clue.MaxFontSize = 30;
            if (withSelection) clue.Selection = ClueSelectionLook{MarkColor, MarkedText, ClueText};
            record.QuestionCells.push_back(clue);
        }
        return record;
    }

    // A new letter view on the canvas, covering canvas units (0, 1770)..(150, 1920).
    LetterCellElement* LetterView() {
        GridStyleRecord record = Record(false);
        auto* tmpl = Scenes::LetterCellTemplate::Build(record, record.LetterCells[0], _templates, "LetterCell");
        return Engine::Instantiate(*tmpl, _canvas);
    }
    // A new clue view on the canvas at the same place.
    QuestionCellElement* ClueView(bool withSelection = false) {
        GridStyleRecord record = Record(withSelection);
        auto* tmpl = Scenes::QuestionCellTemplate::Build(record, record.QuestionCells[0], _templates, "QuestionCell");
        return Engine::Instantiate(*tmpl, _canvas);
    }
    // The screen point of the middle of the view placed by LetterView/ClueView.
    static Engine::Vector2 ViewCentre() { return Screen(75.0f, 1920.0f - 75.0f); }

    Engine::GameObject* _canvas = nullptr;
    Engine::GameObject* _templates = nullptr;
};

}  // namespace Crosswords::Testing
