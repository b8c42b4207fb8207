/*
 * Tests the SQLite store against real files: what is committed and when, what survives a killed
 * process, and how the store reacts to damage, locks and failing disks. A typical test prepares a
 * file, lets one store work on it in an inner scope, and then opens a second store to see what
 * reached the disk. The scope matters, since closing a store commits its pending writes. Damaged
 * files must be moved aside with their bytes intact, while every other error must leave the file
 * in place and keep the session's values readable in memory. Some tests also use SQLite directly
 * to inspect a file, hold locks or build broken databases.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <iterator>
#include <string>

#include "FaultyFileLayer.h"
#include "StoreTestSupport.h"

namespace {

using Engine::SqlitePreferenceStore;
using Engine::StoreProblem;
namespace fs = std::filesystem;

// Reads in binary so that the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held before; the stream closes on return, so the bytes are written
// before the caller goes on.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Gives each test its own folder and log capture. Stores are locals of the tests, so they close
// before either of these is destroyed.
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
        // Left unflushed on purpose of the check below: only the closing of the store can commit
        // it.
        store.SetString("closed", "committed when the store is closed");
        EXPECT_TRUE(store.HasPendingWrites());
    }
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("i"), 42);
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_EQ(store.GetString("s"), "text");
    EXPECT_EQ(store.GetString("closed"), "committed when the store is closed");
    EXPECT_FALSE(store.HasPendingWrites());

    // The journal mode is recorded in the database file, so a plain SQLite connection can read
    // what the store chose.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first.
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
    // Three steps on one key must collapse within the transaction: committed as 1, changed to 10,
    // then deleted. Until the flush the reader still gets 1, and afterwards it finds no key.
    writer.DeleteKey("committed");
    EXPECT_TRUE(writer.HasPendingWrites());
    EXPECT_FALSE(writer.HasKey("committed"));  // the writer sees its own pending writes

    SqlitePreferenceStore reader(File());  // another connection sees only what was committed
    EXPECT_EQ(reader.GetInt("committed"), 1);
    EXPECT_FALSE(reader.HasKey("pending"));

    writer.Flush();
    // The reader was opened before this commit and still sees it, so a store must not keep serving
    // values it loaded at opening.
    EXPECT_FALSE(reader.HasKey("committed"));
    EXPECT_EQ(reader.GetInt("pending"), 2);
}

// A process killed between two flushes leaves every flushed value and none of the pending ones.
TEST_F(SqliteStoreTest, KillBetweenFlushesKeepsEveryCommittedValue) {
    // The pipe tells the parent when the child has all its pending writes in place, so the kill
    // cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // Opened after the fork because an SQLite connection must not be carried from one process
        // into another.
        SqlitePreferenceStore store(File());
        for (int round = 0; round < 3; ++round) {
            // Each round overwrites the same 100 keys. The last round is 2, so flushed.7 ends as 2
            // * 1000 + 7 = 2007.
            for (int i = 0; i < 100; ++i) store.SetInt("flushed." + std::to_string(i), round * 1000 + i);
            store.SetString("round", std::to_string(round));
            store.Flush();
        }
        // These two touch committed keys without a flush. After the kill they must be back at 2005
        // and 2006, which the loop over all 100 keys checks.
        store.SetInt("flushed.5", -5);
        store.DeleteKey("flushed.6");
        // Enough pending data to spill pages into the write-ahead log before any commit.
        const std::string filler(200, 'x');
        // 20000 values of 200 bytes make about 4 MB of text in a single transaction.
        for (int i = 0; i < 20000; ++i) store.SetString("pending." + std::to_string(i), filler);
        // _exit runs no destructors, so the child neither commits its store nor tears down its
        // copy of the fixture.
        if (write(ready[1], "k", 1) != 1) _exit(2);
        // Waiting here keeps the store open with its transaction unfinished; leaving the block
        // would close it and commit.
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 and the
    // test fail instead of hanging.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so the child gets no chance to flush or close.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    SqlitePreferenceStore store(File());
    EXPECT_TRUE(store.IsPersistent());
    // Leftovers of an unfinished transaction are normal after a crash and must not count as
    // damage.
    EXPECT_FALSE(store.MovedAsideTo());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(store.GetInt("flushed." + std::to_string(i), -1), 2000 + i) << i;
    EXPECT_EQ(store.GetString("round"), "2");
    // The first and the last pending key stand for the whole batch: neither its early, spilled
    // part nor its end may appear.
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
                 // The inner scope closes the store before the cut, which commits the 2000 entries
                 // and leaves the file large enough to lose whole pages.
                 SqlitePreferenceStore store(f);
                 for (int i = 0; i < 2000; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"cut to one byte", [](const fs::path& f) {
             {
                 SqlitePreferenceStore store(f);
                 store.SetString("k0", "v");
             }
             // One byte is too short for the SQLite header, but the file is not empty either, so
             // it must not pass for a new database.
             fs::resize_file(f, 1);
         }},
        {"another program's database", [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // This database is intact, but its prefs table has other columns. It must be treated
             // like damage, not written into.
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
        // Taken before the store touches the file, as the reference for the copy that is moved
        // aside.
        const std::string damaged = ReadFile(file);

        {
            SqlitePreferenceStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            ASSERT_TRUE(store.MovedAsideTo());
            // The copy stays in the same folder, next to the new database.
            EXPECT_EQ(store.MovedAsideTo()->parent_path(), folder.Path());
            EXPECT_TRUE(ReadFile(*store.MovedAsideTo()) == damaged);  // kept byte for byte
            EXPECT_GE(log.Count(Engine::LogType::Error), 1);
            EXPECT_NE(log.All().find("PlayerPrefs.sqlite3"), std::string::npos) << log.All();
            // Two of the cases stored k0 in the old file; nothing from it may leak into the fresh
            // store.
            EXPECT_FALSE(store.HasKey("k0"));
            store.SetInt("fresh", 1);
            store.Flush();
        }
        SqlitePreferenceStore reopened(file);
        // The replacement must be a sound database: if it were moved aside again, each start would
        // lose the progress.
        EXPECT_FALSE(reopened.MovedAsideTo());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST_F(SqliteStoreTest, UnusableLocationFallsBackToMemory) {
    // A regular file stands where the folder should be, so neither the folder nor the database can
    // be created.
    WriteFile(_folder.Path() / "plain-file", "x");
    SqlitePreferenceStore store(_folder.Path() / "plain-file" / "PlayerPrefs.sqlite3");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_GE(_log.Count(Engine::LogType::Error), 1);
    store.SetInt("still", 3);
    // Without a file a flush must still be harmless and keep the value.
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
    // In WAL mode BEGIN EXCLUSIVE alone still admits readers. The exclusive locking mode shuts out
    // other connections entirely, so the store below cannot even read the file.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqlitePreferenceStore store(File());
        EXPECT_FALSE(store.IsPersistent());
        // A locked file looks unusable for the moment but is healthy; moving it would take the
        // database away from the process that holds it.
        EXPECT_FALSE(store.MovedAsideTo());
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("kept"), 1);
}


// The folder's files by name and content (the store, its side files and anything moved aside).
std::map<std::string, std::string> FolderContent(const fs::path& folder) {
    std::map<std::string, std::string> content;
    // Keyed by name, so comparing two maps also reveals files that were added or removed.
    for (const auto& entry : fs::directory_iterator(folder)) content[entry.path().filename().string()] = ReadFile(entry.path());
    return content;
}

// A store holding one committed value, closed (so its log is folded into the file).
void MakeStore(const fs::path& file) {
    SqlitePreferenceStore store(file);
    store.SetString("progress", "kept");
}

// Errors that are not damage never move the file: the store runs on memory,
// keeps every write readable, leaves the file byte for byte as it was, says why,
// and saves again once the error is gone.
TEST_F(SqliteStoreTest, WriteErrorsKeepTheFileAndTheWritesUntilAFlushSucceeds) {
    // Code is the SQLite result that writes fail with, and Problem is what the store must report
    // for it. Read-only and no permission share one problem.
    struct Case {
        const char* Name;
        int Code;
        StoreProblem Problem;
    };
    const std::vector<Case> cases{
        {"disk full", SQLITE_FULL, StoreProblem::DiskFull},
        {"write error", SQLITE_IOERR_WRITE, StoreProblem::Other},
        {"read-only", SQLITE_READONLY, StoreProblem::NoPermission},
        {"no permission", SQLITE_PERM, StoreProblem::NoPermission},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreTests::TemporaryFolder folder;
        StoreTests::LogCapture log;
        // Declared before the store so that it is destroyed after it; the store depends on the
        // layer until it has closed.
        StoreTests::FaultyFileLayer layer;
        const fs::path file = folder.Path() / "PlayerPrefs.sqlite3";
        MakeStore(file);
        const auto before = FolderContent(folder.Path());
        {
            SqlitePreferenceStore store(file, StoreTests::FaultyFileLayer::Name);
            ASSERT_TRUE(store.Status().CanSave());
            // Faults start only after a clean opening, so this test is about flushes alone.
            layer.FailWrites(c.Code);
            store.SetString("letters", "AB");
            store.Flush();
            // The second write replaces "AB" while it is still waiting, so both the reads and the
            // later commit must give "ABC".
            store.SetString("letters", "ABC");
            store.SetInt("number", 2);
            store.Flush();
            EXPECT_EQ(store.Status().Problem, c.Problem);
            // Two flushes fail, but the status changes just once, from no problem to c.Problem.
            // Repeating the same problem does not count.
            EXPECT_EQ(store.Status().Changes, 1);
            EXPECT_TRUE(store.HasPendingWrites());
            EXPECT_EQ(store.GetString("letters"), "ABC");
            EXPECT_EQ(store.GetString("progress"), "kept");
            EXPECT_FALSE(store.MovedAsideTo());
            EXPECT_EQ(log.All().find("damaged"), std::string::npos) << log.All();
            EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.All();  // one line per outage, not per flush
            // Only the database file is compared, since an open WAL store may have side files
            // beside it.
            EXPECT_TRUE(ReadFile(file) == before.at("PlayerPrefs.sqlite3")) << ReadFile(file).size();

            layer.FailWrites(SQLITE_OK);
            // No value is set again: this single flush has to commit everything collected during
            // the outage.
            store.Flush();
            EXPECT_TRUE(store.Status().CanSave());
            EXPECT_FALSE(store.HasPendingWrites());
        }
        SqlitePreferenceStore reopened(file);
        EXPECT_EQ(reopened.GetString("progress"), "kept");
        EXPECT_EQ(reopened.GetString("letters"), "ABC");
        EXPECT_EQ(reopened.GetInt("number"), 2);
    }
}

// A file that cannot be opened for writing at start is left as it is. When it
// can still be read, the session starts with its progress and saves into it
// once the error is gone; when it cannot be read either, the session runs on
// memory, never writes over the progress it did not load, and the next start
// finds that progress.
TEST_F(SqliteStoreTest, OpenErrorsKeepTheFileForTheNextStart) {
    // SQLITE_OK in OpenCode or WriteCode means that this kind of call does not fail. Readable says
    // whether the progress can be loaded, which decides most of the expectations below.
    struct Case {
        const char* Name;
        int OpenCode;
        int WriteCode;
        StoreProblem Problem;
        bool Readable;
    };
    const std::vector<Case> cases{
        {"cannot open", SQLITE_CANTOPEN, SQLITE_OK, StoreProblem::NoPermission, false},
        {"permission", SQLITE_PERM, SQLITE_OK, StoreProblem::NoPermission, false},
        {"disk full", SQLITE_OK, SQLITE_FULL, StoreProblem::DiskFull, true},
        {"I/O error", SQLITE_OK, SQLITE_IOERR_WRITE, StoreProblem::Other, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreTests::TemporaryFolder folder;
        StoreTests::LogCapture log;
        StoreTests::FaultyFileLayer layer;
        const fs::path file = folder.Path() / "PlayerPrefs.sqlite3";
        MakeStore(file);
        // A store whose file is not in WAL mode yet must switch it at opening: a write.
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        const auto before = FolderContent(folder.Path());
        // Set before the store is constructed, so the constructor itself runs into the error.
        layer.FailOpens(c.OpenCode);
        layer.FailWrites(c.WriteCode);
        {
            SqlitePreferenceStore store(file, StoreTests::FaultyFileLayer::Name);
            EXPECT_FALSE(store.MovedAsideTo());
            EXPECT_EQ(store.Status().Problem, c.Problem);
            // An unreadable file yields the empty default, as if the key did not exist.
            EXPECT_EQ(store.GetString("progress"), c.Readable ? "kept" : "");
            EXPECT_EQ(log.All().find("damaged"), std::string::npos) << log.All();
            store.SetString("session", "in memory");
            store.Flush();
            EXPECT_EQ(store.Status().Problem, c.Problem);  // the same error, found again by the flush
            EXPECT_EQ(store.GetString("session"), "in memory");
            // The whole folder is compared here, so a failed opening or flush may not leave side
            // files behind either.
            const auto during = FolderContent(folder.Path());
            EXPECT_TRUE(during == before) << during.size() << " files during, " << before.size() << " before";

            layer.FailOpens(SQLITE_OK);
            layer.FailWrites(SQLITE_OK);
            store.Flush();
            // In the unreadable cases the store stays on memory even though the disk works again,
            // and RestartNeeded says so. In the readable ones this flush commits "session" next to
            // the old progress.
            EXPECT_EQ(store.Status().Problem, c.Readable ? StoreProblem::None : StoreProblem::RestartNeeded);
            EXPECT_EQ(store.GetString("session"), "in memory");
        }
        SqlitePreferenceStore next(file);
        EXPECT_TRUE(next.Status().CanSave());
        EXPECT_EQ(next.GetString("progress"), "kept");
        // Values of a session that ended in RestartNeeded are gone; only the untouched progress
        // remains.
        EXPECT_EQ(next.GetString("session"), c.Readable ? "in memory" : "");
    }
}

// Without a store on a full disk nothing is taken for damage, and the writes
// reach a file once there is room.
TEST_F(SqliteStoreTest, FullDiskWithoutAStoreMakesNoDamagedCopy) {
    StoreTests::FaultyFileLayer layer;
    // Writes fail before any database exists, so the store cannot even create one. A half-made
    // file must not be mistaken for a damaged store.
    layer.FailWrites(SQLITE_FULL);
    {
        SqlitePreferenceStore store(File(), StoreTests::FaultyFileLayer::Name);
        EXPECT_EQ(store.Status().Problem, StoreProblem::DiskFull);
        store.SetInt("number", 3);
        store.Flush();
        for (const auto& [name, bytes] : FolderContent(_folder.Path()))
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        layer.FailWrites(SQLITE_OK);
        // This flush has to create the database as well as write the number.
        store.Flush();
        EXPECT_TRUE(store.Status().CanSave());
    }
    SqlitePreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("number"), 3);
    EXPECT_EQ(_log.All().find("damaged"), std::string::npos) << _log.All();
}

// Another process holding the write lock costs a flush a short wait; the writes
// stay pending and the next flush after the lock is gone commits them.
TEST_F(SqliteStoreTest, WriteLockHeldElsewhereKeepsTheWritesForTheNextFlush) {
    MakeStore(File());
    SqlitePreferenceStore store(File());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once but leaves reading possible, so the store is hindered only when
    // it commits.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetString("letters", "A");
    store.Flush();
    EXPECT_EQ(store.Status().Problem, StoreProblem::Busy);
    // A write after a failed flush must join those already waiting, so the final value is "AB".
    store.SetString("letters", "AB");
    store.Flush();
    EXPECT_EQ(store.GetString("letters"), "AB");
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    store.Flush();
    EXPECT_TRUE(store.Status().CanSave());
    // A separate connection shows that the value was committed; the store itself would also return
    // a pending one.
    SqlitePreferenceStore reader(File());
    EXPECT_EQ(reader.GetString("letters"), "AB");
}

// A damaged file goes aside together with its write-ahead log and shared-memory
// file, byte for byte, so that the kept copy opens with the saves of its log.
TEST_F(SqliteStoreTest, MovedAsideCopyOpensAsItWas) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // Closing the last connection normally folds the log into the database and deletes it.
        // This setting keeps the log on disk, which the test needs.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // After the switch to WAL the tables and the row are written to the log, so 'in.log' can
        // be read only when the log stays with its database.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) "
                               "WITHOUT ROWID; CREATE TABLE other (x); INSERT INTO prefs VALUES ('in.log', 1);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // An index entry that points nowhere: the quick check fails, the log still opens.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // The setting belongs to the connection, not the file, so it is needed again to keep the
        // log through this close.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Page 1 holds the schema and prefs, created first, normally has its root on page 2.
        // Pointing other there makes two tables claim one page, while a lookup in prefs still
        // works.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET rootpage = 2 WHERE name = 'other';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const auto before = FolderContent(_folder.Path());
    ASSERT_TRUE(before.contains("PlayerPrefs.sqlite3-wal"));
    std::optional<fs::path> kept;
    {
        SqlitePreferenceStore store(File());
        kept = store.MovedAsideTo();
    }
    ASSERT_TRUE(kept);
    const auto after = FolderContent(_folder.Path());
    for (const auto& [name, bytes] : before) {
        if (name == "PlayerPrefs.sqlite3") continue;
        // The part after the database name is carried over: "PlayerPrefs.sqlite3-wal" becomes the
        // kept name followed by "-wal". SQLite finds a log by exactly this rule, so any other name
        // would cut the copy off from its saves.
        const std::string movedName = kept->filename().string() + name.substr(std::string("PlayerPrefs.sqlite3").size());
        ASSERT_TRUE(after.contains(movedName)) << name;
        // The shared-memory index is rebuilt from the log by whoever opens it next; its bytes may differ.
        if (!name.ends_with("-shm")) {
            EXPECT_TRUE(after.at(movedName) == bytes) << name;
        }
    }
    sqlite3* db = nullptr;
    // The database file was skipped in the loop; opening it and finding the row checks it together
    // with its log.
    ASSERT_EQ(sqlite3_open(kept->c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'in.log'", -1, &statement, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// The same on a real full disk, where the test may mount a small tmpfs (as root).
TEST_F(SqliteStoreTest, RealFullDiskKeepsTheStoreAndSavesOnceThereIsRoom) {
    const fs::path disk = _folder.Path() / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        fs::path Path;
        // Runs on failed assertions too, and before the fixture's folder goes. MNT_DETACH detaches
        // the mount even if something still has a file open on it.
        ~Unmount() { umount2(Path.c_str(), MNT_DETACH); }
    } unmount{disk};
    const fs::path file = disk / "PlayerPrefs.sqlite3";
    MakeStore(file);
    const std::string before = ReadFile(file);
    {
        SqlitePreferenceStore store(file);
        // Fill the disk to the last byte.
        {
            std::ofstream filler(disk / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            // Stops when a write fails, which on this 256 KB disk happens quickly.
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
        }
        // 200 values of 200 bytes come to 40000 bytes, far more than could fit into leftover
        // space.
        for (int i = 0; i < 200; ++i) store.SetString("letters." + std::to_string(i), std::string(200, 'A'));
        store.Flush();
        EXPECT_FALSE(store.Status().CanSave());
        EXPECT_TRUE(store.HasPendingWrites());
        EXPECT_FALSE(store.MovedAsideTo());
        EXPECT_EQ(store.GetString("progress"), "kept");
        EXPECT_EQ(store.GetString("letters.199"), std::string(200, 'A'));
        // The failed commit may not have changed the database file in part.
        EXPECT_TRUE(ReadFile(file) == before);
        EXPECT_EQ(_log.All().find("damaged"), std::string::npos) << _log.All();

        // Frees the room that the waiting writes need, while the same store is still open.
        fs::remove(disk / "filler");
        store.Flush();
        EXPECT_TRUE(store.Status().CanSave()) << store.Status().Detail;
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("progress"), "kept");
    EXPECT_EQ(reopened.GetString("letters.199"), std::string(200, 'A'));
}

// A data folder on a disk that became read-only: the store opens with what it
// holds, keeps the writes, and saves them once the disk may be written again.
TEST_F(SqliteStoreTest, ReadOnlyDiskKeepsTheStoreReadableAndSavesOnceWritable) {
    const fs::path disk = _folder.Path() / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        fs::path Path;
        ~Unmount() { umount2(Path.c_str(), MNT_DETACH); }
    } unmount{disk};
    const fs::path file = disk / "PlayerPrefs.sqlite3";
    MakeStore(file);
    const auto before = FolderContent(disk);
    // The remount comes after MakeStore has closed its store, since the kernel refuses it while a
    // file is open for writing.
    ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    {
        SqlitePreferenceStore store(file);
        EXPECT_FALSE(store.MovedAsideTo());
        EXPECT_EQ(store.GetString("progress"), "kept");
        store.SetString("letters", "AB");
        store.Flush();
        EXPECT_FALSE(store.Status().CanSave());
        EXPECT_EQ(store.GetString("letters"), "AB");
        // Reading must work without creating a log or shared-memory file, which this disk would
        // not allow.
        EXPECT_TRUE(FolderContent(disk) == before);

        // A remount without MS_RDONLY makes the disk writable again; the open store must notice
        // this at its next flush, without being reopened.
        ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT, "size=256k"), 0);
        store.Flush();
        EXPECT_TRUE(store.Status().CanSave()) << store.Status().Detail;
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("progress"), "kept");
    EXPECT_EQ(reopened.GetString("letters"), "AB");
}

}  // namespace
