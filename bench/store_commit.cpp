// The cost of making a change durable on the SQLite preference store: a bare
// one-row upsert with its commit (the floor of every save), next to a whole
// game-state save (eleven settings and three numbers, two commits).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchTemporaryFolder.h"
#include "frame/Injector.h"
#include "model/LanguageData.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

using Bench::TemporaryFolder;

void OneRowUpsertAndCommit(benchmark::State& state) {
    TemporaryFolder folder;
    Engine::SqlitePreferenceStore store(folder.File());
    if (!store.IsPersistent()) state.SkipWithError("no database file");
    std::int32_t value = 0;
    for (auto _ : state) {
        store.SetInt("__entity.Bench.__single.Value", ++value);
        store.Flush();
    }
}
BENCHMARK(OneRowUpsertAndCommit)->UseRealTime();

void GameStateSave(benchmark::State& state) {
    TemporaryFolder folder;
    auto previous = Engine::PlayerPrefs::Install(std::make_unique<Engine::SqlitePreferenceStore>(folder.File()));
    Assets::Scripts::GameState::ResetInstanceForTests();
    Crosswords::LanguageData language;
    Engine::Log::SetEchoToStderr(false);
    Injection::Injector injector;
    injector.Bind<Crosswords::LanguageData>(&language);
    auto& gameState = Assets::Scripts::GameState::Instance();
    injector.InjectTo(&gameState);
    Engine::Log::SetEchoToStderr(true);
    float zoom = 0.0f;
    for (auto _ : state) {
        gameState.ZoomLevel = (zoom += 0.01f);
        gameState.Save();
    }
    Assets::Scripts::GameState::ResetInstanceForTests();
    Engine::PlayerPrefs::Install(std::move(previous));
}
BENCHMARK(GameStateSave)->UseRealTime();

}  // namespace
