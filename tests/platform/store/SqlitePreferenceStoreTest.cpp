#include "platform/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "StoreTestSupport.h"

namespace {

using Engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return _folder.Path() / "PlayerPrefs.sqlite3"; }

    StoreTests::TemporaryFolder _folder;
    StoreTests::LogCapture _log;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningAndTheJournalIsWal) {
    {
        SqlitePreferenceStore store(File());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("i", 42);
        store.SetFloat("f", 1.5f);
        store.SetString("s", "text");
        store.Flush();
        store.SetString("closed", "committed when the store is closed");
        EXPECT_TRUE(store.HasPendingWrites());
    }
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("i"), 42);
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_EQ(store.GetString("s"), "text");
    EXPECT_EQ(store.GetString("closed"), "committed when the store is closed");
    EXPECT_FALSE(store.HasPendingWrites());

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_EQ(_log.Count(Engine::LogType::Error), 0) << _log.All();
}

TEST_F(SqliteStoreTest, WritesStayInOneTransactionUntilFlush) {
    SqlitePreferenceStore writer(File());
    writer.SetInt("committed", 1);
    writer.Flush();
    EXPECT_FALSE(writer.HasPendingWrites());
    writer.SetInt("pending", 2);
    writer.SetInt("committed", 10);
    writer.DeleteKey("committed");
    EXPECT_TRUE(writer.HasPendingWrites());
    EXPECT_FALSE(writer.HasKey("committed"));  // the writer sees its own pending writes

    SqlitePreferenceStore reader(File());  // another connection sees only what was committed
    EXPECT_EQ(reader.GetInt("committed"), 1);
    EXPECT_FALSE(reader.HasKey("pending"));

    writer.Flush();
    EXPECT_FALSE(reader.HasKey("committed"));
    EXPECT_EQ(reader.GetInt("pending"), 2);
}

// A process killed between two flushes leaves every flushed value and none of the pending ones.
TEST_F(SqliteStoreTest, KillBetweenFlushesKeepsEveryCommittedValue) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SqlitePreferenceStore store(File());
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 100; ++i) store.SetInt("flushed." + std::to_string(i), round * 1000 + i);
            store.SetString("round", std::to_string(round));
            store.Flush();
        }
        store.SetInt("flushed.5", -5);
        store.DeleteKey("flushed.6");
        // Enough pending data to spill pages into the write-ahead log before any commit.
        const std::string filler(200, 'x');
        for (int i = 0; i < 20000; ++i) store.SetString("pending." + std::to_string(i), filler);
        if (write(ready[1], "k", 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    SqlitePreferenceStore store(File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.MovedAsideTo());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(store.GetInt("flushed." + std::to_string(i), -1), 2000 + i) << i;
    EXPECT_EQ(store.GetString("round"), "2");
    EXPECT_FALSE(store.HasKey("pending.0"));
    EXPECT_FALSE(store.HasKey("pending.19999"));
    EXPECT_EQ(_log.Count(Engine::LogType::Error), 0) << _log.All();
}

TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideAndAFreshStoreOpens) {
    struct Case {
        const char* Name;
        std::function<void(const fs::path&)> Damage;
    };
    const std::vector<Case> cases{
        {"not a database", [](const fs::path& f) { WriteFile(f, std::string(4096, '\x5A')); }},
        {"cut short", [](const fs::path& f) {
             {
                 SqlitePreferenceStore store(f);
                 for (int i = 0; i < 2000; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"another program's database", [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, other INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreTests::TemporaryFolder folder;
        StoreTests::LogCapture log;
        const fs::path file = folder.Path() / "PlayerPrefs.sqlite3";
        c.Damage(file);
        const std::string damaged = ReadFile(file);

        {
            SqlitePreferenceStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            ASSERT_TRUE(store.MovedAsideTo());
            EXPECT_EQ(store.MovedAsideTo()->parent_path(), folder.Path());
            EXPECT_TRUE(ReadFile(*store.MovedAsideTo()) == damaged);  // kept byte for byte
            EXPECT_GE(log.Count(Engine::LogType::Error), 1);
            EXPECT_NE(log.All().find("PlayerPrefs.sqlite3"), std::string::npos) << log.All();
            EXPECT_FALSE(store.HasKey("k0"));
            store.SetInt("fresh", 1);
            store.Flush();
        }
        SqlitePreferenceStore reopened(file);
        EXPECT_FALSE(reopened.MovedAsideTo());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST_F(SqliteStoreTest, UnusableLocationFallsBackToMemory) {
    WriteFile(_folder.Path() / "plain-file", "x");
    SqlitePreferenceStore store(_folder.Path() / "plain-file" / "PlayerPrefs.sqlite3");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_GE(_log.Count(Engine::LogType::Error), 1);
    store.SetInt("still", 3);
    store.Flush();
    EXPECT_EQ(store.GetInt("still"), 3);
}

TEST_F(SqliteStoreTest, DatabaseHeldByAnotherProcessIsNotMovedAside) {
    {
        SqlitePreferenceStore store(File());
        store.SetInt("kept", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqlitePreferenceStore store(File());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.MovedAsideTo());
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("kept"), 1);
}

}  // namespace
