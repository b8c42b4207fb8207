/*
 * Keeps preferences in one SQLite table with a map of pending writes in front of it. Setters and
 * deletes touch only that map, reads look there first and then in the file, and Flush writes the
 * map in one transaction and clears it once the commit has succeeded. Opening checks the file
 * before changing it, moves a damaged one aside and falls back to a reading connection when the
 * file cannot be written. A session that started without the file tries to open it at later
 * flushes, but does not write over entries it never loaded.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/PlayerDataFolder.h"

namespace Engine {
namespace {

constexpr std::string_view LogPrefix = "SqlitePreferenceStore. ";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a cached statement when a use of it ends, so that it holds no lock.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        // Reset returns the error of the last step again, so its result is dropped; users of this
        // class take the code from the step itself.
        sqlite3_reset(_statement);
        // Drops the bound values, so that a later use cannot run with a leftover parameter.
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call. The explicit
// length means that it needs no terminating zero either.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The only errors that say the file itself is bad; everything else leaves it where it is.
bool IsDamage(int code) {
    // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xFF is 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Expects a code that is an error: SQLITE_OK would come out as Other, as damage codes do.
StoreProblem ProblemOf(int code) {
    switch (code & 0xFF) {
        case SQLITE_FULL: return StoreProblem::DiskFull;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH: return StoreProblem::NoPermission;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreProblem::Busy;
        default: return StoreProblem::Other;
    }
}

// Local time as 15 characters, eight for the day, a hyphen and six for the time, made to go into a
// file name. Two calls within one second give the same text, which MoveAside allows for.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    auto copy = file;
    // Appends to the name itself where the / operator would add a path component: "data.db" with
    // "-wal" becomes "data.db-wal".
    copy += suffix;
    return copy;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    // Looks at the link and not at its target, so a dangling symbolic link still counts as
    // existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

// One open database file with its cached statements.
class SqlitePreferenceStore::Connection {
public:
    ~Connection() {
        // The statements go before the database, because sqlite3_close_v2 keeps a connection alive
        // in the background until its last statement is finalized. Left to the member destructors,
        // they would go after the close.
        _upsert.reset();
        _select.reset();
        _delete.reset();
        _begin.reset();
        _commit.reset();
        _rollback.reset();
        if (_db) sqlite3_close_v2(_db);
    }

    // Opens and checks the database; on failure returns the error code and fills `error`.
    int Open(const std::string& path, const std::string& vfs, std::string& error) {
        // Even a failed open usually leaves a handle behind; Fail reads the message from it and
        // the destructor closes it.
        int code = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   vfs.empty() ? nullptr : vfs.c_str());
        if (code != SQLITE_OK) return Fail(code, error);
        // From here on codes may be extended ones, which is why the helpers above mask them before
        // comparing.
        sqlite3_extended_result_codes(_db, 1);
        SetBusyWait(BusyWait);
        // Until the file has passed its checks, closing must not fold the
        // write-ahead log into it: a file moved aside keeps its log as it was.
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Read-only checks first, so that a file which is not ours is left exactly as it was.
        std::string check;
        if ((code = QueryText("PRAGMA quick_check", check)) != SQLITE_OK) return Fail(code, error);
        if (check != "ok") {
            error = "integrity check: " + check;
            return SQLITE_CORRUPT;
        }
        std::string tables;
        if ((code = QueryText("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", tables)) != SQLITE_OK)
            return Fail(code, error);
        // Preparing the query reads no row but fails when the table lacks either column.
        // SQLITE_NOTADB counts as damage, so OpenFile moves such a file aside and does not add
        // entries to it.
        if (tables != "0") {
            Statement probe;
            if (Prepare("SELECT key, value FROM prefs", probe) != SQLITE_OK) {
                error = "its prefs table is another program's (" + Message() + ")";
                return SQLITE_NOTADB;
            }
        }
        // SQLite may open a write-protected file for reading although writing was asked for, so a
        // successful open does not show that saving will work.
        if (IsReadOnly()) {
            // Readable as it is: the session starts with what it holds, and writes wait.
            if (tables == "0") {
                error = "the file is read-only";
                return SQLITE_READONLY;
            }
            if ((code = PrepareStatements()) != SQLITE_OK) return Fail(code, error);
            sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return SQLITE_OK;
        }
        std::string mode;
        if ((code = QueryText("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return Fail(code, error);
        if (mode != "wal") {
            error = "the journal mode stays " + mode;
            return SQLITE_CANTOPEN;
        }
        // A commit reaches the operating system before Flush returns, so killing the
        // process loses nothing committed; only a power loss may lose the last commits.
        if ((code = Execute("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return Fail(code, error);
        // The value column has no declared type, so SQLite stores numbers and text as they were
        // bound. Find relies on this to tell types apart: a float 3.0 comes back as a real and not
        // as the integer 3.
        if ((code = Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) !=
            SQLITE_OK)
            return Fail(code, error);
        // Has to follow the creation of the table, since preparing against a missing table fails.
        if ((code = PrepareStatements()) != SQLITE_OK) return Fail(code, error);
        // The file has passed its checks, so closing may fold the log into it again.
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return SQLITE_OK;
    }

    // The call gives 1 for read-only, 0 for writable and -1 for an unknown database name.
    bool IsReadOnly() const { return sqlite3_db_readonly(_db, "main") == 1; }

    // Opens the file for reading only, for a session that cannot write it; when
    // no log file lies beside it, as immutable, which needs no shared-memory file
    // (a read-only disk cannot take one).
    int OpenForReading(const std::string& path, const std::string& vfs, bool withoutLog) {
        const char* layer = vfs.empty() ? nullptr : vfs.c_str();
        int code = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READONLY, layer);
        // Opening alone may not read the file, so the probe brings out errors that would otherwise
        // appear at the first query.
        if (code == SQLITE_OK) code = Probe();
        // With a log beside the file the second try is skipped, since the newest commits may still
        // be in that log. The failed handle is closed first because the next open overwrites _db.
        if (code != SQLITE_OK && withoutLog) {
            sqlite3_close_v2(_db);
            _db = nullptr;
            char* uri = sqlite3_mprintf("file:%q?immutable=1", path.c_str());
            code = sqlite3_open_v2(uri, &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, layer);
            sqlite3_free(uri);
            if (code == SQLITE_OK) code = Probe();
        }
        if (code != SQLITE_OK) return code;
        sqlite3_extended_result_codes(_db, 1);
        return PrepareStatements();
    }

    void SetBusyWait(std::chrono::milliseconds wait) { sqlite3_busy_timeout(_db, static_cast<int>(wait.count())); }

    // Autocommit is off between BEGIN and the end of the transaction. SQLite may end one by itself
    // after some errors, so this is asked before a rollback.
    bool InTransaction() const { return sqlite3_get_autocommit(_db) == 0; }

    // Every key stored in the file.
    int SelectKeys(std::vector<std::string>& keys) const {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v2(_db, "SELECT key FROM prefs", -1, &raw, nullptr);
        // Takes ownership before the code is checked, so each return finalizes the statement;
        // after a failed prepare it is null.
        Statement statement(raw);
        if (code != SQLITE_OK) return code;
        while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
            // The text is fetched before its length, so that the length counts the UTF-8 bytes.
            // Passing the length keeps zero bytes inside a key.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        }
        // Keys read before an error stay in the list, and the caller decides whether to use them.
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    // Whether the file holds any entry; a read error counts as holding some.
    bool HoldsEntries() {
        std::string count;
        return QueryText("SELECT count(*) FROM prefs", count) != SQLITE_OK || count != "0";
    }

    // Runs a cached statement to its end; the result code, SQLITE_OK on success.
    static int Run(sqlite3_stmt* statement) {
        // The guard resets the statement after the code has been taken, so BEGIN, COMMIT and
        // ROLLBACK can each be run again.
        StatementUse use(statement);
        const int code = sqlite3_step(statement);
        return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
    }

    // Describes the latest failed call on this connection, so it has to be read before another
    // call replaces it.
    std::string Message() const { return sqlite3_errmsg(_db); }

    sqlite3_stmt* Upsert() const { return _upsert.get(); }
    sqlite3_stmt* Select() const { return _select.get(); }
    sqlite3_stmt* Delete() const { return _delete.get(); }
    sqlite3_stmt* Begin() const { return _begin.get(); }
    sqlite3_stmt* CommitStatement() const { return _commit.get(); }
    sqlite3_stmt* Rollback() const { return _rollback.get(); }

private:
    int Fail(int code, std::string& error) const {
        // There is no handle when SQLite could not allocate one; the general text for the code
        // then serves.
        error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        return code;
    }

    int Execute(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

    // Gives the first column of the first row as text, so a count arrives as "0" or "12" and is
    // compared as a string. A query without rows succeeds and leaves the text as it was.
    int QueryText(const char* sql, std::string& text) {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v2(_db, sql, -1, &raw, nullptr);
        Statement statement(raw);
        if (code != SQLITE_OK) return code;
        code = sqlite3_step(raw);
        if (code == SQLITE_ROW) {
            const auto* value = sqlite3_column_text(raw, 0);
            text = value ? reinterpret_cast<const char*>(value) : "";
            return SQLITE_OK;
        }
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    // Whether the prefs table can be read.
    int Probe() {
        // Preparing makes SQLite read the schema and look up both columns, which is enough to show
        // a file that cannot be read or has no such table.
        Statement probe;
        const int code = Prepare("SELECT key, value FROM prefs", probe);
        return code == SQLITE_OK ? SQLITE_OK : code;
    }

    int PrepareStatements() {
        int code = SQLITE_OK;
        // The chain stops at the first statement that fails and leaves its error in code. The
        // upsert replaces the value of an existing key, so a key has one row at most.
        if ((code = Prepare(
                 "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 _upsert)) != SQLITE_OK ||
            (code = Prepare("SELECT value FROM prefs WHERE key = ?1", _select)) != SQLITE_OK ||
            (code = Prepare("DELETE FROM prefs WHERE key = ?1", _delete)) != SQLITE_OK ||
            (code = Prepare("BEGIN", _begin)) != SQLITE_OK || (code = Prepare("COMMIT", _commit)) != SQLITE_OK ||
            (code = Prepare("ROLLBACK", _rollback)) != SQLITE_OK)
            return code;
        return SQLITE_OK;
    }

    int Prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        // The persistent flag tells SQLite that the statement will be kept for long and used
        // often.
        int code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code;
    }

    sqlite3* _db = nullptr;
    Statement _upsert, _select, _delete, _begin, _commit, _rollback;
};

// One value with its type, whether it came from the pending map or the file. Only the field that
// matches Type is filled.
struct SqlitePreferenceStore::Entry {
    PreferenceType Type = PreferenceType::None;
    std::int64_t Integer = 0;
    double Real = 0.0;
    std::string Text;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, std::string vfs)
    : _file(std::move(file)), _vfs(std::move(vfs)) {
    // Remembers whether this session began with the file's contents, a newly created file
    // included. Flush depends on it before writing to a file that opens later.
    _loadedFromFile = OpenFile();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Without pending writes nothing has to be saved, so closing neither waits nor opens the file.
    if (_pending.empty()) return;
    // Closing has a wait of its own for a database locked by another program. Flush gets one last
    // try, and what is still pending after it is lost with the object.
    if (_connection) _connection->SetBusyWait(ClosingBusyWait);
    Flush();
    if (!_pending.empty())
        Log::Error(std::string(LogPrefix) + std::to_string(_pending.size()) +
                   " preferences could not be saved before closing: " + _status.Detail);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenForGame(
    std::string_view game, const std::optional<std::filesystem::path>& folderOverride) {
    // The folder is prepared first because SQLite creates a missing file but not a missing folder.
    return std::make_unique<SqlitePreferenceStore>(PlayerDataFolder::Prepare(game, folderOverride) / FileName);
}

// True means that there is a connection to read from, even if it cannot write; false leaves the
// store with its pending map alone.
bool SqlitePreferenceStore::OpenFile() {
    auto attempt = [this](std::string& error) {
        // Each attempt has its own connection, and a failed one is closed when the lambda returns,
        // before MoveAside renames the file.
        auto connection = std::make_unique<Connection>();
        const int code = connection->Open(_file.string(), _vfs, error);
        if (code == SQLITE_OK) _connection = std::move(connection);
        else error += " (" + std::string(sqlite3_errstr(code)) + ")";
        return code;
    };
    std::string error;
    int code = SQLITE_OK;
    // A database file is written in whole pages of 512 bytes or more (a new one
    // in WAL mode may stay empty); SQLite would take a shorter one for a new
    // database and write over it.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(_file, sizeError);
    // A file of 300 bytes is treated as damaged without being opened. An empty one goes on to
    // SQLite, as does a missing one, for which file_size reports an error.
    if (!sizeError && size > 0 && size < 512) {
        code = SQLITE_NOTADB;
        error = "the file is cut short to " + std::to_string(size) + " bytes";
    } else {
        code = attempt(error);
    }
    if (code != SQLITE_OK && IsDamage(code) && Exists(_file)) {
        Log::Error(std::string(LogPrefix) + "The preference database " + _file.string() + " is damaged: " + error);
        MoveAside();
        // A second attempt is made only once the place is empty; if the file could not be moved,
        // the damage code stands and is reported below.
        if (_movedAsideTo && !Exists(_file)) {
            error.clear();
            code = attempt(error);
        }
    }
    if (code != SQLITE_OK) {
        Report(code, error);
        // Not damage: the session may still start with what the file holds.
        if (!IsDamage(code) && Exists(_file)) {
            auto reader = std::make_unique<Connection>();
            if (reader->OpenForReading(_file.string(), _vfs, !Exists(WithSuffix(_file, "-wal"))) == SQLITE_OK) {
                _connection = std::move(reader);
                // Reads work now, but writing needs another connection, so the next Flush tries
                // for one.
                _reopen = true;
                return true;
            }
        }
        return false;
    }
    if (_connection->IsReadOnly()) Report(SQLITE_READONLY, "the file is read-only");
    return true;
}

int SqlitePreferenceStore::Reopen(std::string& error) {
    // The new connection is built beside the old one and takes its place only if it can write, so
    // reads go on undisturbed when this fails. Damage found here is returned like any other error,
    // since only OpenFile moves files aside.
    auto connection = std::make_unique<Connection>();
    int code = connection->Open(_file.string(), _vfs, error);
    // Open accepts a read-only file, but swapping one reading connection for another would gain
    // nothing here.
    if (code == SQLITE_OK && connection->IsReadOnly()) {
        code = SQLITE_READONLY;
        error = "the file is read-only";
    }
    if (code != SQLITE_OK) {
        error += " (" + std::string(sqlite3_errstr(code)) + ")";
        return code;
    }
    _connection = std::move(connection);
    return SQLITE_OK;
}

void SqlitePreferenceStore::MoveAside() {
    const std::string stamp = ".damaged-" + TimeStamp();
    auto target = WithSuffix(_file, stamp);
    // Rename would silently replace an existing file, so a free name is sought: the plain stamp,
    // then the stamp with "-2", "-3" and so on.
    for (int n = 2; Exists(target); ++n) target = WithSuffix(_file, stamp + "-" + std::to_string(n));
    std::error_code error;
    std::filesystem::rename(_file, target, error);
    // The database is renamed first, so a failure here leaves it and its journal files together as
    // they were.
    if (error) {
        Log::Error(std::string(LogPrefix) + "Cannot move the damaged database aside: " + error.message());
        return;
    }
    // Its journal files go with it, named so that the moved copy still opens as it was.
    for (std::string_view side : {"-wal", "-shm", "-journal"}) {
        // SQLite finds a journal by the database's name plus the suffix, so "-wal" has to follow
        // the complete new name, stamp included.
        const auto from = WithSuffix(_file, side);
        if (!Exists(from)) continue;
        std::filesystem::rename(from, WithSuffix(target, side), error);
        if (error) {
            Log::Error(std::string(LogPrefix) + "Cannot move " + from.string() + " aside: " + error.message());
            std::filesystem::remove(from, error);  // a stale log must not be replayed into the fresh file
        }
    }
    // Set once the database itself has moved, even if a journal file could not follow; OpenFile
    // reads it before trying again.
    _movedAsideTo = target;
    Log::Error(std::string(LogPrefix) + "Moved the damaged database to " + target.string() +
               "; starting with an empty store.");
}

void SqlitePreferenceStore::Report(int code, const std::string& error) {
    const StoreProblem problem = ProblemOf(code);
    // Logs and counts only a change of kind. After a working state, DiskFull, DiskFull and Busy
    // raise Changes by 2 and log twice, while Detail follows the latest error each time.
    if (problem != _status.Problem) {
        ++_status.Changes;
        Log::Error(std::string(LogPrefix) + "Cannot save the preferences to " + _file.string() + ": " + error +
                   "; they are kept in memory and saved at the next flush that succeeds.");
    }
    _status.Problem = problem;
    _status.Detail = error;
}

// An empty value stands for a delete. A key has one pending entry and the last call wins: setting
// "a" and then deleting it leaves just the delete.
void SqlitePreferenceStore::Put(std::string_view key, std::optional<Value> value) {
    auto it = _pending.find(key);
    if (it == _pending.end())
        _pending.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) { Put(key, Value(value)); }
// SQLite has a single real type, the 64-bit one. Widening loses nothing, so GetFloat can narrow
// the value back.
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { Put(key, Value(static_cast<double>(value))); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Value(std::string(value)));
}
// Recorded without a look at the file; deleting a row that does not exist is no error at the
// flush.
void SqlitePreferenceStore::DeleteKey(std::string_view key) { Put(key, std::nullopt); }

// Shared by the getters, HasKey and TypeOf, so they all see unflushed writes in the same way. An
// error while reading is logged and then looks like a missing key.
std::optional<SqlitePreferenceStore::Entry> SqlitePreferenceStore::Find(std::string_view key) const {
    if (auto it = _pending.find(key); it != _pending.end()) {
        // A pending delete hides the row that the file still holds.
        if (!it->second) return std::nullopt;
        Entry entry;
        if (const auto* integer = std::get_if<std::int32_t>(&*it->second)) {
            entry.Type = PreferenceType::Int;
            entry.Integer = *integer;
        } else if (const auto* real = std::get_if<double>(&*it->second)) {
            entry.Type = PreferenceType::Float;
            entry.Real = *real;
        } else {
            entry.Type = PreferenceType::String;
            entry.Text = std::get<std::string>(*it->second);
        }
        return entry;
    }
    if (!_connection) return std::nullopt;
    // Resets the shared statement on each way out; left in the middle of a row, it would keep a
    // read lock on the file.
    StatementUse statement(_connection->Select());
    int code = BindText(statement.get(), 1, key);
    if (code == SQLITE_OK) code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) {
        Log::Error(std::string(LogPrefix) + "Cannot read " + std::string(key) + ": " + _connection->Message());
        return std::nullopt;
    }
    Entry entry;
    switch (sqlite3_column_type(statement.get(), 0)) {
        case SQLITE_INTEGER:
            entry.Integer = sqlite3_column_int64(statement.get(), 0);
            entry.Type = PreferenceType::Int;
            break;
        case SQLITE_FLOAT:
            entry.Real = sqlite3_column_double(statement.get(), 0);
            entry.Type = PreferenceType::Float;
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
            // Copied at once, because the pointer belongs to the statement and ends with its
            // reset.
            entry.Text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0)));
            entry.Type = PreferenceType::String;
            break;
        }
        default:  // NULL or BLOB: nothing this store writes
            break;
    }
    // For a NULL or BLOB the type is still None: HasKey says yes, while the getters give their
    // fallback.
    return entry;
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    auto entry = Find(key);
    if (!entry || entry->Type != PreferenceType::Int) return fallback;
    // The file can hold 64-bit integers. A stored 3000000000 is above 2147483647, so it gives the
    // fallback and not a wrapped number.
    if (entry->Integer < std::numeric_limits<std::int32_t>::min() ||
        entry->Integer > std::numeric_limits<std::int32_t>::max()) {
        Log::Warning(std::string(LogPrefix) + "The stored integer " + std::string(key) + " is out of range.");
        return fallback;
    }
    return static_cast<std::int32_t>(entry->Integer);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float fallback) const {
    auto entry = Find(key);
    return entry && entry->Type == PreferenceType::Float ? static_cast<float>(entry->Real) : fallback;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto entry = Find(key);
    return entry && entry->Type == PreferenceType::String ? std::move(entry->Text) : std::string(fallback);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return Find(key).has_value(); }

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::vector<std::string> stored;
    if (_connection && _connection->SelectKeys(stored) != SQLITE_OK)
        Log::Error(std::string(LogPrefix) + "Cannot list the keys: " + _connection->Message());
    std::set<std::string, std::less<>> keys(stored.begin(), stored.end());
    // Lays the pending map over the stored keys: with "a" and "b" in the file, a pending set of
    // "c" and a pending delete of "a", the result is "b" and "c".
    for (const auto& [key, value] : _pending) {
        if (value)
            keys.insert(key);
        else
            keys.erase(key);
    }
    return {keys.begin(), keys.end()};
}

PreferenceType SqlitePreferenceStore::TypeOf(std::string_view key) const {
    auto entry = Find(key);
    return entry ? entry->Type : PreferenceType::None;
}

// Writes the whole pending map or nothing, and leaves the map itself to the caller. Needs a
// connection that can write.
int SqlitePreferenceStore::Commit(std::string& error) {
    // A plain BEGIN takes no lock yet, so a busy database may show only at the first write in the
    // loop.
    int code = Connection::Run(_connection->Begin());
    for (auto it = _pending.begin(); code == SQLITE_OK && it != _pending.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* raw = value ? _connection->Upsert() : _connection->Delete();
        // Ends with each round, since SQLite refuses to bind to a statement that has been stepped
        // and not reset.
        StatementUse statement(raw);
        code = BindText(raw, 1, key);
        // A delete has the key as its only parameter.
        if (code == SQLITE_OK && value) {
            if (const auto* integer = std::get_if<std::int32_t>(&*value))
                code = sqlite3_bind_int(raw, 2, *integer);
            else if (const auto* real = std::get_if<double>(&*value))
                code = sqlite3_bind_double(raw, 2, *real);
            else
                code = BindText(raw, 2, std::get<std::string>(*value));
        }
        if (code == SQLITE_OK) {
            code = sqlite3_step(raw);
            if (code == SQLITE_DONE) code = SQLITE_OK;
        }
    }
    if (code == SQLITE_OK) code = Connection::Run(_connection->CommitStatement());
    if (code != SQLITE_OK) {
        // The message is taken before the rollback, which would replace it.
        error = _connection->Message() + " (" + sqlite3_errstr(code) + ")";
        // A commit refused by a lock leaves the transaction open, and the next BEGIN would then
        // fail. After errors such as a full disk SQLite may have rolled back already, hence the
        // question.
        if (_connection->InTransaction()) Connection::Run(_connection->Rollback());
    }
    return code;
}

void SqlitePreferenceStore::Flush() {
    // Nothing leaves this state during a session: writes stay in memory and readable, and the file
    // is not touched again.
    if (_status.Problem == StoreProblem::RestartNeeded) return;
    if (!_connection) {
        if (_pending.empty() && _loadedFromFile) return;
        if (!OpenFile()) return;
        // An empty or newly created file is taken into use, and the pending writes go into it
        // below.
        if (!_loadedFromFile && _connection->HoldsEntries()) {
            // Writing this session's values over progress it never loaded could take that progress back.
            _connection.reset();
            ++_status.Changes;
            _status.Problem = StoreProblem::RestartNeeded;
            _status.Detail = "the saved progress is readable again and is used at the next start";
            Log::Error(std::string(LogPrefix) + _file.string() + " can be used again; it holds progress this session " +
                       "did not load, so it is left as it is until the next start.");
            return;
        }
        _loadedFromFile = true;
    }
    // After an error of the file (not a lock held elsewhere), a fresh connection
    // may succeed where the old one cannot (a file that became writable); the old
    // one keeps serving reads until then.
    if (_reopen) {
        std::string error;
        const int code = Reopen(error);
        // A new connection that can write is used at once for the pending writes. If none is to be
        // had, a writable old one still tries its commit, while a read-only one ends the flush
        // here.
        if (code == SQLITE_OK) {
            _reopen = false;
        } else if (_connection->IsReadOnly()) {
            if (!_pending.empty()) Report(code, error);
            return;
        }
    }
    if (!_pending.empty()) {
        std::string error;
        const int code = _connection->IsReadOnly() ? SQLITE_READONLY : Commit(error);
        if (code != SQLITE_OK) {
            Report(code, error.empty() ? "the file is read-only" : error);
            // A lock held elsewhere passes by itself, so the connection is kept; after other
            // errors the next flush tries a new one.
            _reopen = !IsBusy(code);
            return;
        }
        // Not before the commit, so that a failed flush loses no write. From here Find takes these
        // values from the file.
        _pending.clear();
    }
    if (_status.Problem != StoreProblem::None) {
        Log::Info(std::string(LogPrefix) + "Saving to " + _file.string() + " works again.");
        ++_status.Changes;
        // The count is carried over, because replacing the whole status would otherwise set it
        // back to zero.
        _status = {StoreProblem::None, {}, _status.Changes};
    }
}

}  // namespace Engine
