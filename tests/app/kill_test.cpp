// The running game killed with SIGKILL at random moments, of start-up and of
// play, on one data folder: started on the Easy puzzle, a replay taps cells of the first puzzle and types
// a known sequence of letters; a reader watches the committed record while the
// game runs. After every kill the store opens as it is (nothing moved aside,
// integrity intact) and holds the state after some step at least as late as
// the last one seen committed: nothing flushed is lost, and at most the letter
// being typed when the kill came is missing.
//
// Kill moments are drawn over the length of one whole run, measured first.
// CW_KILL_COUNT sets the number of kills (4 by default; 200 by hand).
// A second game started on a folder in use leaves at once with a message and
// leaves the store as it is.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/CrosswordsPoolLoader.h"
#include "model/Crossword.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "model/Word.h"
#include "platform/core/Resources.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::QuestionCell;
using Assets::Scripts::CrosswordModel::Word;

const std::string LettersKey = "__entity.CrosswordState.Easy1.Letters";

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "cw-kill-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) Path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!Path.empty()) fs::remove_all(Path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    fs::path Path;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game as a child process; standard error goes to `log`.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const fs::path& log) {
        _pid = fork();
        if (_pid != 0) return;
        std::FILE* err = std::freopen(log.c_str(), "a", stderr);
        std::FILE* out = std::freopen("/dev/null", "w", stdout);
        (void)err;
        (void)out;
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(CW_ZORVIK_EXECUTABLE));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CW_ZORVIK_EXECUTABLE, argv.data());
        _exit(127);
    }
    // The exit code, or -signal.
    int Wait() {
        int status = 0;
        if (waitpid(_pid, &status, 0) != _pid) return -1000;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    bool Exited() {
        int status = 0;
        const pid_t done = waitpid(_pid, &status, WNOHANG);
        if (done == _pid) _code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return done == _pid;
    }
    void Kill() { kill(_pid, SIGKILL); }
    std::optional<int> Code() const { return _code; }

private:
    pid_t _pid = -1;
    std::optional<int> _code;
};

// The committed value of a key, read beside the running game; nothing while none is committed.
std::optional<std::string> Committed(const fs::path& file, const std::string& key) {
    if (!fs::exists(file)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 50);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

bool IntegrityOk(const fs::path& file) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return ok;
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Folder.Path.empty());
        _previous = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        const auto pool = Assets::Scripts::CrosswordsPoolLoader::LoadFile(Engine::Resources::Root() / "puzzles" / "english.json");
        for (const auto& record : pool.Crosswords)
            if (record.Difficulty == Difficulty::Easy && record.Number == 1)
                Puzzle = std::make_unique<Crossword>(record, pool.IdPostfix);
        ASSERT_NE(Puzzle, nullptr);
    }
    void TearDown() override { Engine::PlayerPrefs::Install(std::move(_previous)); }

    std::vector<std::string> Headless(std::vector<std::string> more) const {
        std::vector<std::string> arguments{"--headless", "--data-dir", Data().string(), "--difficulty", "Easy"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    fs::path Data() const { return Folder.Path / "data"; }
    fs::path Store() const { return Data() / std::string(Engine::SqlitePreferenceStore::FileName); }
    fs::path Log() const { return Folder.Path / "stderr.txt"; }

    TemporaryFolder Folder;
    std::unique_ptr<Crossword> Puzzle;
    int RunMilliseconds = 0;
    Engine::Testing::LogCapture Capture;

private:
    std::unique_ptr<Engine::IPreferenceStore> _previous;
};

TEST_F(KillTest, EveryKillLeavesAStoreThatOpensWithEveryCommittedLetter) {
    // Where the cells are: the scene the game reports after its first frames.
    const fs::path sceneFile = Folder.Path / "scene.json";
    GameProcess look(Headless({"--frames", "4", "--dump-scene", sceneFile.string()}), Log());
    ASSERT_EQ(look.Wait(), 0) << ReadFile(Log());
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(sceneFile), nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    std::optional<nlohmann::json> field;
    for (const auto& object : dump["objects"]) {
        const std::string path = object.value("path", "");
        if (path.size() >= 23 && path.ends_with("/FieldScrollRect/Field")) field = object["rect"];
    }
    ASSERT_TRUE(field);

    // The cells of the first word of an odd length, typed over in turn with a
    // sequence of four letters: with an odd length a record comes back only
    // after several passes over the word, so records are told apart by their
    // order (each is looked for from the last one seen on).
    const Word* word = nullptr;
    for (const auto& question : Puzzle->Questions)
        if (!word && question->Word->Letters.size() % 2 == 1) word = question->Word;
    ASSERT_NE(word, nullptr);
    const auto letterCells = Puzzle->GetLetterCells();
    std::vector<std::size_t> indexes;
    std::vector<std::pair<int, int>> positions;
    for (std::size_t i = 0; i < letterCells.size(); ++i)
        for (const auto* cell : word->Cells)
            if (cell == letterCells[i]) indexes.push_back(i);
    for (int y = 1; y <= Puzzle->Height; ++y)
        for (int x = 1; x <= Puzzle->Width; ++x)
            for (const auto* cell : word->Cells)
                if (Puzzle->Cells[x][y] == cell) positions.emplace_back(x, y);
    ASSERT_GE(indexes.size(), 2u);
    const float w = (*field)["width"].get<float>() / static_cast<float>(Puzzle->Width);
    const float h = (*field)["height"].get<float>() / static_cast<float>(Puzzle->Height);
    constexpr int Steps = 24;
    // Two replays with letters of their own, taken in turn, so that every run changes every cell it reaches.
    const std::string alphabets[2] = {"QWXZ", "JKVY"};
    fs::path replayFiles[2];
    for (int r = 0; r < 2; ++r) {
        std::ostringstream replay;
        replay << "frames 4\n";
        for (int step = 0; step < Steps; ++step) {
            const auto [x, y] = positions[static_cast<std::size_t>(step) % positions.size()];
            replay << "tap " << (*field)["x"].get<float>() + w * (static_cast<float>(x) - 0.5f) << " "
                   << (*field)["y"].get<float>() + h * (static_cast<float>(y) - 0.5f) << "\nframes 2\n";
            replay << "key " << alphabets[r][static_cast<std::size_t>(step) % 4] << "\nframes 2\n";
        }
        replay << "key Escape\nframes 2\n";
        replayFiles[r] = Folder.Path / ("type" + std::to_string(r) + ".txt");
        std::ofstream(replayFiles[r]) << replay.str();
    }

    // The record after each step of replay `r`, from the record the run starts with.
    auto statesFrom = [&](std::string start, int r) {
        if (start.empty()) start.assign(letterCells.size(), ' ');
        std::vector<std::string> states{start};
        for (int step = 0; step < Steps; ++step) {
            const std::size_t cell = indexes[static_cast<std::size_t>(step) % positions.size()];
            start[cell] = alphabets[r][static_cast<std::size_t>(step) % 4];
            states.push_back(start);
        }
        return states;
    };
    auto stepOf = [](const std::vector<std::string>& states, const std::string& value, std::size_t from) {
        for (std::size_t i = from; i < states.size(); ++i)
            if (states[i] == value) return static_cast<int>(i);
        return -1;
    };

    // One whole run first: it commits every step, and the moment of its first
    // letter and its end set the ranges of the kill moments (start-up, play).
    int firstLetterMilliseconds = 0;
    {
        const auto states = statesFrom("", 0);
        const auto started = std::chrono::steady_clock::now();
        auto elapsed = [&] {
            return static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
        };
        GameProcess whole(Headless({"--replay", replayFiles[0].string()}), Log());
        while (!whole.Exited()) {
            if (firstLetterMilliseconds == 0 && Committed(Store(), LettersKey)) firstLetterMilliseconds = elapsed();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        RunMilliseconds = elapsed();
        ASSERT_EQ(whole.Code(), 0) << ReadFile(Log());
        ASSERT_EQ(Committed(Store(), LettersKey).value_or(""), states.back());
        ASSERT_GT(firstLetterMilliseconds, 0);
    }

    const char* countText = std::getenv("CW_KILL_COUNT");
    const int kills = countText != nullptr ? std::max(1, std::atoi(countText)) : 4;
    std::mt19937 random(20261224u);
    int killedInPlay = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const std::string before = Committed(Store(), LettersKey).value_or("");
        const int r = (kill + 1) % 2;
        const auto states = statesFrom(before, r);
        // A third of the kills in start-up; the rest while letters are typed,
        // a random time after the first letter of the run is seen committed.
        const bool inPlay = kill % 3 != 0;
        std::uniform_int_distribution<int> delay(0, inPlay ? std::max(1, (RunMilliseconds - firstLetterMilliseconds) / 2)
                                                           : firstLetterMilliseconds);
        const int wait = delay(random);
        GameProcess game(Headless({"--replay", replayFiles[r].string()}), Log());
        int seen = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(inPlay ? 600000 : wait);
        while (std::chrono::steady_clock::now() < deadline && !game.Exited()) {
            if (const auto value = Committed(Store(), LettersKey)) {
                const int step = stepOf(states, *value, static_cast<std::size_t>(seen));
                if (step >= 0) {
                    if (inPlay && seen == 0 && step > 0)
                        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait);
                    seen = step;
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        if (!game.Code()) {
            game.Kill();
            game.Wait();
            killedInPlay += seen > 0 ? 1 : 0;
        }
        ASSERT_TRUE(IntegrityOk(Store()) || !fs::exists(Store())) << "store damaged";
        {
            Engine::SqlitePreferenceStore store(Store());
            ASSERT_TRUE(store.IsPersistent());
            ASSERT_FALSE(store.MovedAsideTo());
            const std::string after = store.GetString(LettersKey);
            const int step =
                after.empty() && before.empty() ? 0 : stepOf(states, after, static_cast<std::size_t>(seen));
            ASSERT_GE(step, seen) << "committed \"" << states[static_cast<std::size_t>(seen)] << "\", found \"" << after
                                  << "\"";
        }
    }
    EXPECT_EQ(ReadFile(Log()).find("damaged"), std::string::npos) << ReadFile(Log());
    // Some kills must land in play, not all in start-up.
    EXPECT_GT(killedInPlay, 0);
    RecordProperty("kills", kills);
    RecordProperty("killed_in_play", killedInPlay);
    std::printf("%d kills, %d of them after letters were committed; one run takes %d ms\n", kills, killedInPlay,
                RunMilliseconds);
}

TEST_F(KillTest, ASecondGameOnAFolderInUseLeavesWithAMessage) {
    fs::create_directories(Data());
    {
        Engine::SqlitePreferenceStore store(Store());
        store.SetString(LettersKey, "kept");
    }
    std::string error;
    auto held = Engine::DataFolderLock::TryTake(Data(), error);  // as a running game holds it
    ASSERT_NE(held, nullptr) << error;
    const std::string storeBefore = ReadFile(Store());

    GameProcess second(Headless({"--frames", "2"}), Log());
    EXPECT_NE(second.Wait(), 0);
    EXPECT_NE(ReadFile(Log()).find("another instance of the game is using"), std::string::npos) << ReadFile(Log());
    EXPECT_TRUE(ReadFile(Store()) == storeBefore);
    EXPECT_FALSE(fs::exists(Store().string() + "-wal"));
}

}  // namespace
