// One typed letter on the playing field of a Difficult puzzle of the shipped
// English pool in the shipped light grid style: from the letter key's
// LetterKeyClicked until the field has published CrosswordStateChanged (the
// letter put in, its view redrawn, the cursor moved and repainted, the scroll
// to the cursor restarted). The second case adds what the catalogue does on
// that event, rebuilding and saving the crossword's state, on the in-memory
// store (the commit to disk is measured by bench_model_save_state).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "catalogue/CrosswordsPoolLoader.h"
#include "field/CrosswordField.h"
#include "field/CrosswordSelection.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "frame/TargetGame.h"
#include "look/GridStyleData.h"
#include "look/GridStyleSystem.h"
#include "look/UISettings.h"
#include "model/Crossword.h"
#include "model/CurrentCrosswordData.h"
#include "persistence/GameState.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GridStyleAssets.h"

namespace {

using namespace Assets::Scripts;
using namespace Assets::Scripts::CrosswordModel;

class TypingWorld {
public:
    explicit TypingWorld(bool saveOnChange) {
        Engine::World::Reset();
        Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        GameState::ResetInstanceForTests();

        const auto pool = CrosswordsPoolLoader::LoadFile(Engine::Resources::Root() / "puzzles/english.json");
        const auto record = std::find_if(pool.Crosswords.begin(), pool.Crosswords.end(), [](const CrosswordData& r) {
            return r.Difficulty == Difficulty::Difficult && r.Number == 1;
        });
        if (record == pool.Crosswords.end()) throw std::runtime_error("no Difficult puzzle in the English pool");
        _data.SetCrossword(std::make_shared<Crossword>(*record, pool.IdPostfix));

        Engine::GameObject::Create("UISettings")->AddComponent<Crosswords::UISettings>();
        _styleData.Current =
            &Crosswords::GridStyleSystem::Pick(_assets.LoadAll(), Build::TargetGame::ZorvikCrosswords, false);
        _selection.GridStyleData = &_styleData;

        Engine::GameObject* area = Engine::GameObject::CreateUI("FieldScrollRect");
        area->GetRectTransform()->SetSizeDelta({1080.0f, 1300.0f});
        Engine::RectTransform* content = Engine::GameObject::CreateUI("Field", area)->GetRectTransform();
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        _field = Engine::GameObject::Create("CrosswordField")->AddComponent<CrosswordField>();
        _field->Data = &_data;
        _field->Selection = &_selection;
        _field->GridStyleData = &_styleData;
        _field->FieldScrollRect = area->GetRectTransform();
        _field->Field = content;
        Tick();
        _field->Initialize();

        if (saveOnChange) {
            auto* catalogue = Engine::GameObject::Create("Catalogue")->AddComponent<Crosswords::EventsListener>();
            catalogue->Subscribe(Crosswords::MetagameEvents::CrosswordStateChanged,
                                 [this] { _data.Crossword()->SaveState(); });
        }
        // The longest horizontal word: the cursor runs along it.
        for (LetterCell* cell : _data.Crossword()->GetLetterCells())
            if (cell->HorizontalWord != nullptr &&
                (_word == nullptr || cell->HorizontalWord->Cells.size() > _word->Cells.size()))
                _word = cell->HorizontalWord;
        GameState::Instance().IsSkipCompletedFields = false;
        Restart();
    }

    ~TypingWorld() {
        Engine::World::Reset();
        GameState::ResetInstanceForTests();
        Engine::PlayerPrefs::Install(nullptr);
    }

    // Back to the first cell of the word once the cursor has reached its end,
    // and a frame now and then so the replaced scroll moves are cleared away.
    void Between(int iteration) {
        if (_selection.SelectedCell == _word->Cells.back()) Restart();
        if (iteration % 32 == 0) Tick();
    }

private:
    void Restart() { _selection.SelectLetterCellAndWord(_word->Cells.front(), _word); }
    void Tick() { Engine::FrameDriver::Tick(_now += 1.0 / 60.0); }

    Crosswords::Scenes::GridStyleAssets _assets;
    Crosswords::GridStyleData _styleData;
    Crosswords::CrosswordData _data;
    CrosswordSelection _selection;
    CrosswordField* _field = nullptr;
    Word* _word = nullptr;
    double _now = 0.0;
};

void Type(benchmark::State& state, bool saveOnChange) {
    Engine::Log::SetEchoToStderr(false);
    TypingWorld world(saveOnChange);
    const std::string letters[] = {"A", "E", "R", "S", "T"};
    int iteration = 0;
    for (auto _ : state) {
        Crosswords::MetagameEvents::LetterKeyClicked.Publish(letters[iteration % 5]);
        state.PauseTiming();
        world.Between(++iteration);
        state.ResumeTiming();
    }
}

void BM_TypedLetter(benchmark::State& state) { Type(state, false); }
void BM_TypedLetterWithSave(benchmark::State& state) { Type(state, true); }

}  // namespace

BENCHMARK(BM_TypedLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedLetterWithSave)->Unit(benchmark::kMicrosecond);
