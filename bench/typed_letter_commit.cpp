// One typed letter in the running game, from LetterKeyClicked until the
// crossword's state is committed to the SQLite store: the field puts the
// letter in, the cursor moves and repaints, the grid's scroll is aimed, the
// catalogue rebuilds both state strings and the store commits them, and the
// progress looks for a solved crossword. Next to it, a bare commit of the same
// record through the preference mapper on the same database. The main scene
// of ZorvikCrosswords is built headlessly, as the game builds it, on an Easy
// puzzle. A third run types while another process holds the database's write
// lock: what one letter costs the frame then (the store waits a few
// milliseconds, keeps the letter pending and tries again at the next flush).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchTemporaryFolder.h"
#include "field/CrosswordSelection.h"
#include "field/keyboard/Keyboard.h"
#include "frame/BuildTargetsPool.h"
#include "look/LayoutData.h"
#include "model/Crossword.h"
#include "model/CrosswordState.h"
#include "model/CurrentCrosswordData.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "model/Word.h"
#include "persistence/GameState.h"
#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/Device.h"
#include "platform/core/FakeDeviceInfo.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/ui/UiFrame.h"
#include "scenes/GamePipeline.h"
#include "scenes/MainScene.h"

namespace {

using Assets::Scripts::GameState;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::CrosswordState;
using Assets::Scripts::CrosswordModel::LetterCell;

using Bench::TemporaryFolder;

// The game on a fresh SQLite store, its first frame run: Easy 1 is open.
class RunningGame {
public:
    RunningGame() {
        Engine::Log::SetEchoToStderr(false);
        _file = _folder.File();
        auto store = std::make_unique<Engine::SqlitePreferenceStore>(_file);
        Persistent = store->IsPersistent();
        _previousStore = Engine::PlayerPrefs::Install(std::move(store));
        Engine::World::Reset();
        Engine::Device::Install(std::make_unique<Engine::FakeDeviceInfo>());
        GameState::ResetInstanceForTests();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::Build::BuildTargetsPool::SetResourceFolder("targets/ZorvikCrosswords");
        Engine::SceneManager::RegisterScene(Crosswords::Scenes::MainScene::BuildIndex, "Main", [](Engine::Scene& scene) {
            Crosswords::Scenes::MainScene::Build(scene, Assets::Scripts::Build::TargetGame::ZorvikCrosswords,
                                                 Assets::Scripts::Difficulty::Easy);
        });
        Engine::SceneManager::LoadScene(Crosswords::Scenes::MainScene::BuildIndex);
        Engine::UiFrame::Begin(1080, 1920);
        Engine::FrameDriver::Tick(1.0 / 60.0);
        Injector = Engine::FindObjectOfType<Crosswords::GamePipeline>()->GetInjector();
    }
    ~RunningGame() {
        Engine::World::Reset();
        GameState::ResetInstanceForTests();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Engine::Device::Install(nullptr);
        Engine::UiFrame::Reset();
        Engine::PlayerPrefs::Install(std::move(_previousStore));
        Engine::Log::SetEchoToStderr(true);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    Crossword* Open() const { return Injector->Get<Crosswords::CrosswordData>()->Crossword(); }
    Assets::Scripts::Keyboard* Keyboard() const { return Injector->Get<Crosswords::LayoutData>()->Keyboards.front(); }
    Assets::Scripts::CrosswordSelection* Selection() const { return Injector->Get<Assets::Scripts::CrosswordSelection>(); }

    const std::filesystem::path& File() const { return _file; }

    bool Persistent = false;
    Injection::Injector* Injector = nullptr;

private:
    TemporaryFolder _folder;
    std::filesystem::path _file;
    std::unique_ptr<Engine::IPreferenceStore> _previousStore;
};

void TypedLetterUntilCommitted(benchmark::State& state) {
    RunningGame game;
    Crossword* crossword = game.Open();
    if (!game.Persistent || crossword == nullptr) {
        state.SkipWithError("no game on a database file");
        return;
    }
    auto* word = crossword->Questions.front()->Word;
    LetterCell* cell = word->Cells.front();
    // A letter other than the answer, so the crossword never becomes solved.
    const std::string letters[2] = {cell->CorrectLetter == "X" ? "Y" : "X", cell->CorrectLetter == "Q" ? "W" : "Q"};
    std::size_t i = 0;
    double now = 1.0 / 60.0;
    for (auto _ : state) {
        // A frame between two taps (the scroll aimed by the last letter runs there), and the cell chosen again.
        state.PauseTiming();
        now += 1.0 / 60.0;
        Engine::UiFrame::Begin(1080, 1920);
        Engine::FrameDriver::Tick(now);
        game.Selection()->SelectLetterCellAndWord(cell, word);
        state.ResumeTiming();
        game.Keyboard()->OnLetterKeyClicked(letters[i++ & 1]);
    }
    if (cell->State != Assets::Scripts::CrosswordModel::LetterCellState::Answered) state.SkipWithError("no letter typed");
}
BENCHMARK(TypedLetterUntilCommitted)->UseRealTime();

void TypedLetterWhileAnotherProcessHoldsTheLock(benchmark::State& state) {
    RunningGame game;
    Crossword* crossword = game.Open();
    if (!game.Persistent || crossword == nullptr) {
        state.SkipWithError("no game on a database file");
        return;
    }
    sqlite3* other = nullptr;
    if (sqlite3_open(game.File().c_str(), &other) != SQLITE_OK ||
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(other);
        state.SkipWithError("cannot hold the write lock");
        return;
    }
    auto* word = crossword->Questions.front()->Word;
    LetterCell* cell = word->Cells.front();
    const std::string letters[2] = {cell->CorrectLetter == "X" ? "Y" : "X", cell->CorrectLetter == "Q" ? "W" : "Q"};
    std::size_t i = 0;
    double now = 1.0 / 60.0;
    for (auto _ : state) {
        state.PauseTiming();
        now += 1.0 / 60.0;
        Engine::UiFrame::Begin(1080, 1920);
        Engine::FrameDriver::Tick(now);
        game.Selection()->SelectLetterCellAndWord(cell, word);
        state.ResumeTiming();
        game.Keyboard()->OnLetterKeyClicked(letters[i++ & 1]);
    }
    const bool pending = Engine::PlayerPrefs::Store().Status().Problem == Engine::StoreProblem::Busy;
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    if (!pending) state.SkipWithError("the lock did not hold the letters back");
}
BENCHMARK(TypedLetterWhileAnotherProcessHoldsTheLock)->UseRealTime();

void BareCommitOfTheSameRecord(benchmark::State& state) {
    RunningGame game;
    Crossword* crossword = game.Open();
    if (!game.Persistent || crossword == nullptr) {
        state.SkipWithError("no game on a database file");
        return;
    }
    // The record as the game stores it for the open crossword.
    CrosswordState record;
    record.Id = crossword->Id;
    for (const LetterCell* cell : crossword->GetLetterCells()) {
        record.Letters += "A";
        record.LettersState += std::string(CrosswordState::Answered);
        (void)cell;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        record.Letters[0] = (i++ & 1) ? 'X' : 'Q';
        Assets::Plugins::EntityToPlayerPrefs::PlayerPrefsMapper::Save(record);
    }
}
BENCHMARK(BareCommitOfTheSameRecord)->UseRealTime();

}  // namespace
