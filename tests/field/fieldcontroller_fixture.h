/*
 * Builds a small running world in which field behaviour can be driven and observed without shipped
 * assets. Set-up swaps global state for test doubles, then a test opens a puzzle from clue records
 * and gives it a scroll area, before working through the selection, the field or the published
 * events. The style holder, puzzle holder and selection are members shared by pointer, so a change
 * made in a test reaches every object wired to them. Published events collect in a journal that
 * tests drain step by step, and tear-down undoes the global changes in a fixed order.
 */
#pragma once
// Shared set-up of the selection, field and jump tests: a headless world with
// an in-memory preference store and a fresh game state, one grid style with
// plain cell templates, the selection and the holder, a journal of the field's
// events, and hand-made puzzles built from records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/CrosswordField.h"
#include "field/CrosswordSelection.h"
#include "field/LetterCellElement.h"
#include "field/QuestionCellElement.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/UISettings.h"
#include "model/Crossword.h"
#include "model/CurrentCrosswordData.h"
#include "persistence/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "tests/support/WorldFixture.h"

namespace FieldTests {

using Assets::Scripts::CrosswordField;
using Assets::Scripts::CrosswordSelection;
using Assets::Scripts::GameState;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::LetterCell;
using Assets::Scripts::CrosswordModel::LetterCellState;
using Assets::Scripts::CrosswordModel::QuestionCell;
using Assets::Scripts::CrosswordModel::QuestionData;
using Assets::Scripts::CrosswordModel::QuestionDirection;
using Assets::Scripts::CrosswordModel::Word;
using Assets::Scripts::Views::LetterCellElement;
using Assets::Scripts::Views::QuestionCellElement;
using Crosswords::MetagameEvents;

// The position is that of the clue cell, and the answer starts in the next cell: "ABCDEFGHI" to
// the right of (1, 1) fills x 2 to 10 of row 1.
inline QuestionData Clue(int x, int y, QuestionDirection direction, std::string answer) {
    QuestionData q;
    q.X = x;
    q.Y = y;
    q.Direction = direction;
    q.Answer = std::move(answer);
    // Reads q.Answer, not the parameter, which has already been moved from.
    q.Question = "Clue for " + q.Answer;
    return q;
}

// Derived fixtures that override SetUp must call this one first, since it prepares the stores, the
// style and the journal they build on.
class FieldWorld : public Engine::Testing::WorldFixture {
protected:
    // The four colours all differ, so comparing a background tells the cell states apart.
    static constexpr Engine::Color Default = Engine::Color::FromRgba8(250, 250, 250);
    static constexpr Engine::Color Highlighted = Engine::Color::FromRgba8(200, 220, 255);
    static constexpr Engine::Color Selected = Engine::Color::FromRgba8(100, 160, 255);
    static constexpr Engine::Color Error = Engine::Color::FromRgba8(230, 80, 80);

    void SetUp() override {
        WorldFixture::SetUp();
        // Install hands back the store it replaces, which is kept for TearDown. This comes before
        // the game state is reset, so that state created from here on meets the empty store.
        _previousStore = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        GameState::ResetInstanceForTests();

        // The error colour lives outside the style, so a test that switches to another style still
        // finds Error behind a wrong letter.
        Engine::GameObject::Create("UISettings")->AddComponent<Crosswords::UISettings>()->errorColor = Error;
        Style.Name = "Test";
        Style.DefaultColor = Default;
        Style.HighlightedColor = Highlighted;
        Style.SelectedColor = Selected;
        StyleData.Current = &Style;
        // The selection gets the holder, not the style itself, so replacing StyleData.Current
        // later also changes the colours it paints with.
        Selection.GridStyleData = &StyleData;

        auto* journal = Engine::GameObject::Create("Journal")->AddComponent<Crosswords::EventsListener>();
        journal->Subscribe(MetagameEvents::WordSelected, [this](Word* const& word) {
            Events.push_back("WordSelected");
            // Keeps the pointer beside the name, so a test can check which word was announced and
            // not just that one was.
            AnnouncedWords.push_back(word);
        });
        journal->Subscribe(MetagameEvents::CrosswordStateChanged,
                           [this] { Events.push_back("CrosswordStateChanged"); });
        journal->Subscribe(MetagameEvents::WordFilled, [this] { Events.push_back("WordFilled"); });
    }

    // The world goes first, while the members its components point to and the in-memory store
    // still exist. The previous store returns last, after the test's game state has been dropped.
    void TearDown() override {
        WorldFixture::TearDown();
        GameState::ResetInstanceForTests();
        Engine::PlayerPrefs::Install(std::move(_previousStore));
    }

    // Builds a puzzle from its clues and puts it into the holder.
    Crossword& Open(int width, int height, std::vector<QuestionData> clues) {
        CrosswordData record;
        record.Number = 1;
        record.Width = width;
        record.Height = height;
        record.Questions = std::move(clues);
        auto crossword = std::make_shared<Crossword>(record, "_fieldtest");
        Data.SetCrossword(crossword);
        // The reference stays valid only while the puzzle is held elsewhere, as the local shared
        // pointer ends here.
        return *crossword;
    }

    // Plain views for the letter cells, without the field (selection and jump tests).
    void AttachViews(Crossword& crossword) {
        Engine::GameObject* root = Engine::GameObject::CreateUI("Views");
        for (LetterCell* cell : crossword.GetLetterCells()) {
            LetterCellElement* view = MakeLetterView(root);
            // The link is set in both directions: the view knows its cell, and the cell its view,
            // which Background() relies on.
            view->SetLetterCell(cell);
            cell->CellElement = view;
        }
    }

    // One letter-cell template and one clue-cell template per style option, under
    // an inactive parent.
    void AddTemplates() {
        Engine::GameObject* templates = Engine::GameObject::CreateUI("Templates");
        templates->SetActive(false);
        // Option numbers start at 1 but the lists at 0, so option 1 uses entry 0 and option 3
        // entry 2.
        for (int option = 1; option <= 3; ++option) {
            LetterCellElement* letter = MakeLetterView(templates);
            letter->BackgroundImage->SetColor(Default);
            Style.LetterCellTemplates.push_back(letter);
            Engine::GameObject* clue = Engine::GameObject::CreateUI("Clue" + std::to_string(option), templates);
            Style.QuestionCellTemplates.push_back(clue->AddComponent<QuestionCellElement>());
        }
    }

    // The scroll area (width x height) with the grid content anchored at its
    // top-left corner, and the field controller wired to both.
    CrosswordField& CreateField(float areaWidth, float areaHeight) {
        // Adds templates only to the fixture's own style and only once; a style the test supplied
        // keeps its own.
        if (StyleData.Current == &Style && Style.LetterCellTemplates.empty()) AddTemplates();
        Engine::GameObject* area = Engine::GameObject::CreateUI("FieldScrollRect");
        area->GetRectTransform()->SetSizeDelta({areaWidth, areaHeight});
        Engine::GameObject* content = Engine::GameObject::CreateUI("Field", area);
        Engine::RectTransform* rect = content->GetRectTransform();
        // With anchors and pivot at the top left, (0, 0) lines up both corners. Scrolling right
        // makes x negative and scrolling down makes y positive: at scale 1, cell (3, 4) sits in
        // the area's top-left corner at (-300, 450).
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        auto* field = Engine::GameObject::Create("CrosswordField")->AddComponent<CrosswordField>();
        field->Data = &Data;
        field->Selection = &Selection;
        field->GridStyleData = &StyleData;
        field->FieldScrollRect = area->GetRectTransform();
        field->Field = rect;
        Field = field;
        // The field is wired but not initialized, so a test can still place or scale the content
        // first.
        return *field;
    }

    static LetterCellElement* MakeLetterView(Engine::GameObject* parent) {
        Engine::GameObject* cell = Engine::GameObject::CreateUI("Letter", parent);
        Engine::RectTransform* rect = cell->GetRectTransform();
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        // Matches the field's cell size of 150 at scale 1.
        rect->SetSizeDelta({150.0f, 150.0f});
        auto* background = Engine::GameObject::CreateUI("Background", cell)->AddComponent<Engine::Image>();
        auto* view = cell->AddComponent<LetterCellElement>();
        view->BackgroundImage = background;
        return view;
    }

    LetterCell* At(int x, int y) const {
        // Cells is indexed column first, counting from 1. The cast gives null for a clue cell,
        // which is reported but still returned, because a fatal assertion cannot be used in a
        // function that returns a value.
        auto* cell = dynamic_cast<LetterCell*>(Data.Crossword()->Cells[x][y]);
        EXPECT_NE(cell, nullptr) << "no letter cell at (" << x << ", " << y << ")";
        return cell;
    }
    QuestionCell* ClueAt(int x, int y) const {
        auto* cell = dynamic_cast<QuestionCell*>(Data.Crossword()->Cells[x][y]);
        EXPECT_NE(cell, nullptr) << "no clue cell at (" << x << ", " << y << ")";
        return cell;
    }
    static Engine::Color Background(const LetterCell* cell) {
        // The cast is unchecked, so the cell's element must be a LetterCellElement.
        const auto* view = cell != nullptr ? static_cast<const LetterCellElement*>(cell->CellElement) : nullptr;
        if (view == nullptr || view->BackgroundImage == nullptr) {
            ADD_FAILURE() << "the cell has no view with a background";
            return Engine::Color::Clear();
        }
        return view->BackgroundImage->GetColor();
    }
    // The events published since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    Crosswords::GridStyle Style;
    Crosswords::GridStyleData StyleData;
    Crosswords::CrosswordData Data;
    CrosswordSelection Selection;
    // Null until CreateField has run.
    CrosswordField* Field = nullptr;
    std::vector<std::string> Events;
    // Not emptied by TakeEvents, so it grows over the whole test. The words belong to the puzzle.
    std::vector<Word*> AnnouncedWords;

private:
    std::unique_ptr<Engine::IPreferenceStore> _previousStore;
};

}  // namespace FieldTests
