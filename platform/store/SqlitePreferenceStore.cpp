#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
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
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* operator->() const { return _statement; }
    sqlite3_stmt* get() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Opening problems that say nothing about the file itself: never move the file for these.
bool IsTransient(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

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
    copy += suffix;
    return copy;
}

}  // namespace

// One open database with its cached statements.
class SqlitePreferenceStore::Connection {
public:
    ~Connection() {
        _upsert.reset();
        _select.reset();
        _delete.reset();
        _begin.reset();
        _commit.reset();
        if (_db) sqlite3_close_v2(_db);
    }

    // Opens and checks the database; on failure returns the error code and fills `error`.
    int Open(const std::string& path, bool inMemory, std::string& error) {
        int code = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) return Fail(code, error);
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, 1000);
        if (!inMemory) {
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
            if (tables != "0") {
                Statement probe;
                if ((code = Prepare("SELECT key, value FROM prefs", probe)) != SQLITE_OK) return Fail(code, error);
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
        }
        if ((code = Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) !=
            SQLITE_OK)
            return Fail(code, error);
        if ((code = Prepare(
                 "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 _upsert)) != SQLITE_OK ||
            (code = Prepare("SELECT value FROM prefs WHERE key = ?1", _select)) != SQLITE_OK ||
            (code = Prepare("DELETE FROM prefs WHERE key = ?1", _delete)) != SQLITE_OK ||
            (code = Prepare("BEGIN", _begin)) != SQLITE_OK || (code = Prepare("COMMIT", _commit)) != SQLITE_OK)
            return Fail(code, error);
        return SQLITE_OK;
    }

    bool InTransaction() const { return sqlite3_get_autocommit(_db) == 0; }

    // Every key, the pending writes of this connection included.
    int SelectKeys(std::vector<std::string>& keys) const {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v2(_db, "SELECT key FROM prefs", -1, &raw, nullptr);
        Statement statement(raw);
        if (code != SQLITE_OK) return code;
        while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        }
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    std::string Message() const { return sqlite3_errmsg(_db); }

    sqlite3_stmt* Upsert() const { return _upsert.get(); }
    sqlite3_stmt* Select() const { return _select.get(); }
    sqlite3_stmt* Delete() const { return _delete.get(); }
    sqlite3_stmt* Begin() const { return _begin.get(); }
    sqlite3_stmt* Commit() const { return _commit.get(); }

private:
    int Fail(int code, std::string& error) const {
        error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        return code;
    }

    int Execute(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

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

    int Prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code;
    }

    sqlite3* _db = nullptr;
    Statement _upsert, _select, _delete, _begin, _commit;
};

struct SqlitePreferenceStore::Entry {
    PreferenceType Type = PreferenceType::None;
    std::int64_t Integer = 0;
    double Real = 0.0;
    std::string Text;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    struct Opened {
        std::unique_ptr<Connection> Database;
        int Code = SQLITE_OK;
        std::string Error;
    };
    auto open = [](const std::string& path, bool inMemory) {
        Opened opened;
        opened.Database = std::make_unique<Connection>();
        opened.Code = opened.Database->Open(path, inMemory, opened.Error);
        if (opened.Code != SQLITE_OK) {
            opened.Error += " (" + std::string(sqlite3_errstr(opened.Code)) + ")";
            opened.Database.reset();
        }
        return opened;
    };

    Opened opened = open(_file.string(), false);
    if (!opened.Database) {
        Log::Error(std::string(LogPrefix) + "Cannot use the preference database " + _file.string() + ": " +
                   opened.Error);
        std::error_code ignored;
        const bool present = std::filesystem::exists(std::filesystem::symlink_status(_file, ignored));
        // A database another process holds is not damaged: leave it where it is.
        if (present && !IsTransient(opened.Code)) MoveAside();
        if (_movedAsideTo || !present) {
            opened = open(_file.string(), false);
            if (!opened.Database)
                Log::Error(std::string(LogPrefix) + "Cannot create " + _file.string() + ": " + opened.Error);
        }
    }
    _persistent = opened.Database != nullptr;
    if (!opened.Database) {
        Log::Error(std::string(LogPrefix) + "Keeping the preferences in memory only; they will not be saved.");
        opened = open(":memory:", true);
    }
    _connection = std::move(opened.Database);
}

void SqlitePreferenceStore::MoveAside() {
    const std::string stamp = ".damaged-" + TimeStamp();
    auto target = WithSuffix(_file, stamp);
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ignored)); ++n)
        target = WithSuffix(_file, stamp + "-" + std::to_string(n));
    std::error_code error;
    std::filesystem::rename(_file, target, error);
    if (error) {
        Log::Error(std::string(LogPrefix) + "Cannot move the damaged database aside: " + error.message());
        return;
    }
    // Its journal files go with it, named so that the moved copy still opens as it was.
    for (std::string_view side : {"-wal", "-shm", "-journal"}) {
        const auto from = WithSuffix(_file, side);
        if (std::filesystem::exists(std::filesystem::symlink_status(from, ignored)))
            std::filesystem::rename(from, WithSuffix(target, side), ignored);
    }
    _movedAsideTo = target;
    Log::Error(std::string(LogPrefix) + "Moved the damaged database to " + target.string() +
               "; starting with an empty store.");
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (_connection && HasPendingWrites()) Flush();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenForGame(
    std::string_view game, const std::optional<std::filesystem::path>& folderOverride) {
    return std::make_unique<SqlitePreferenceStore>(PlayerDataFolder::Prepare(game, folderOverride) / FileName);
}

bool SqlitePreferenceStore::HasPendingWrites() const { return _connection && _connection->InTransaction(); }

void SqlitePreferenceStore::Write(std::string_view key, bool remove, const auto& bindValue) {
    if (!_connection) return;
    if (!_connection->InTransaction()) {
        StatementUse begin(_connection->Begin());
        if (sqlite3_step(begin.get()) != SQLITE_DONE)
            Log::Error(std::string(LogPrefix) + "Cannot begin a transaction: " + _connection->Message());
    }
    sqlite3_stmt* raw = remove ? _connection->Delete() : _connection->Upsert();
    StatementUse statement(raw);
    int code = BindText(raw, 1, key);
    if (code == SQLITE_OK) code = bindValue(raw);
    if (code == SQLITE_OK) code = sqlite3_step(raw);
    if (code != SQLITE_DONE)
        Log::Error(std::string(LogPrefix) + (remove ? "Cannot delete " : "Cannot write ") + std::string(key) + ": " +
                   _connection->Message());
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, false, [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 2, value); });
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, false, [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, false, [value](sqlite3_stmt* s) { return BindText(s, 2, value); });
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    Write(key, true, [](sqlite3_stmt*) { return SQLITE_OK; });
}

std::optional<SqlitePreferenceStore::Entry> SqlitePreferenceStore::Find(std::string_view key) const {
    if (!_connection) return std::nullopt;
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
            entry.Text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0)));
            entry.Type = PreferenceType::String;
            break;
        }
        default:  // NULL or BLOB: nothing this store writes
            break;
    }
    return entry;
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    auto entry = Find(key);
    if (!entry || entry->Type != PreferenceType::Int) return fallback;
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
    std::vector<std::string> keys;
    if (!_connection) return keys;
    if (_connection->SelectKeys(keys) != SQLITE_OK)
        Log::Error(std::string(LogPrefix) + "Cannot list the keys: " + _connection->Message());
    return keys;
}

PreferenceType SqlitePreferenceStore::TypeOf(std::string_view key) const {
    auto entry = Find(key);
    return entry ? entry->Type : PreferenceType::None;
}

void SqlitePreferenceStore::Flush() {
    if (!_connection || !_connection->InTransaction()) return;
    StatementUse commit(_connection->Commit());
    if (sqlite3_step(commit.get()) != SQLITE_DONE) {
        const bool kept = _connection->InTransaction();
        Log::Error(std::string(LogPrefix) + "Cannot commit the preferences: " + _connection->Message() +
                   (kept ? "; the writes stay pending until the next flush." : "; the writes since the last flush are lost."));
    }
}

}  // namespace Engine
