// The keystroke path to disk: one crossword SaveState (both state strings
// rebuilt, two upserts, one commit) on the SQLite preference store, next to
// a bare one-row upsert with its commit on the same database file, the
// physical floor of any save. The same SaveState on the in-memory store shows
// the part that is not the commit.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchTemporaryFolder.h"
#include "model/Crossword.h"
#include "platform/core/Log.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

using namespace Assets::Scripts::CrosswordModel;

using Bench::TemporaryFolder;

// A grid of the Difficult size, 10x14: a clue cell at the start of every row
// and one answer across the rest, 126 letter cells.
CrosswordData DifficultSizedRecord() {
    CrosswordData record;
    record.Number = 1;
    record.Difficulty = Assets::Scripts::Difficulty::Difficult;
    record.Width = 10;
    record.Height = 14;
    for (int y = 1; y <= record.Height; ++y) {
        QuestionData clue;
        clue.X = 1;
        clue.Y = y;
        clue.Question = "Row";
        clue.Answer = std::string(static_cast<std::size_t>(record.Width - 1), static_cast<char>('A' + y));
        clue.Direction = QuestionDirection::Right;
        record.Questions.push_back(clue);
    }
    return record;
}

void TypeAndSave(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const CrosswordData record = DifficultSizedRecord();
    Crossword crossword(record, "");
    auto cells = crossword.GetLetterCells();
    std::size_t i = 0;
    for (auto _ : state) {
        cells[i % cells.size()]->PutLetter((i & 1) ? "X" : "Y");
        crossword.SaveState();
        ++i;
    }
    Engine::Log::SetEchoToStderr(true);
}

void SaveStateOnSqlite(benchmark::State& state) {
    TemporaryFolder folder;
    auto store = std::make_unique<Engine::SqlitePreferenceStore>(folder.File());
    if (!store->IsPersistent()) state.SkipWithError("no database file");
    auto previous = Engine::PlayerPrefs::Install(std::move(store));
    TypeAndSave(state);
    Engine::PlayerPrefs::Install(std::move(previous));
}
BENCHMARK(SaveStateOnSqlite)->UseRealTime();

void SaveStateInMemory(benchmark::State& state) {
    auto previous = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
    TypeAndSave(state);
    Engine::PlayerPrefs::Install(std::move(previous));
}
BENCHMARK(SaveStateInMemory);

// One row written and committed straight through SQLite, on a table of its own
// in the store's database file, with the store's journal settings.
void BareOneRowCommit(benchmark::State& state) {
    TemporaryFolder folder;
    Engine::SqlitePreferenceStore store(folder.File());  // creates the file with its settings
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(folder.File().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the store's database");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS bench_floor (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO bench_floor (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    const std::string key = "__entity.CrosswordState.Difficult1.Letters";
    const std::string value(126, 'A');
    int failures = 0;
    for (auto _ : state) {
        failures += sqlite3_step(begin) != SQLITE_DONE;
        sqlite3_reset(begin);
        sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_STATIC);
        failures += sqlite3_step(upsert) != SQLITE_DONE;
        sqlite3_reset(upsert);
        failures += sqlite3_step(commit) != SQLITE_DONE;
        sqlite3_reset(commit);
    }
    if (failures > 0) state.SkipWithError("a step failed");
    sqlite3_finalize(begin);
    sqlite3_finalize(upsert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}
BENCHMARK(BareOneRowCommit)->UseRealTime();

// The same floor through the store: one entry set, one flush.
void StoreOneRowCommit(benchmark::State& state) {
    TemporaryFolder folder;
    Engine::SqlitePreferenceStore store(folder.File());
    if (!store.IsPersistent()) state.SkipWithError("no database file");
    const std::string value(126, 'A');
    for (auto _ : state) {
        store.SetString("__entity.CrosswordState.Difficult1.Letters", value);
        store.Flush();
    }
}
BENCHMARK(StoreOneRowCommit)->UseRealTime();

}  // namespace
