#pragma once
// The preference store of the game on disk: one SQLite database file in WAL
// mode. Writes between two flushes are held in memory (reads see them), and
// Flush() applies them in one transaction, so it costs one commit. A commit
// survives the process being killed; with synchronous=NORMAL only a power loss
// or system crash can take back the last commits.
//
// Only damage moves a file: a database that SQLite finds corrupt, a file that
// is not a database, one that fails its integrity check or holds another
// program's table is logged, moved aside with its -wal, -shm and -journal
// files (to "<file>.damaged-<time>"), and replaced by a fresh one.
//
// Every other error (a full disk, a folder or file that may not be written, a
// database another process holds, an I/O error) leaves the file as it is. The
// store then reads the file as it can (read-only, if need be) and keeps the
// writes in memory: a failed flush keeps them pending, and the next flush tries
// the file again (reopening it for writing), so nothing is dropped while the
// process lives. A session that could not read the file at all never writes
// into it. Status() says whether saving works. The main thread never waits on another process for
// more than BusyWait; only the flush at closing waits longer.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/IPreferenceStore.h"

namespace Engine {

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    static constexpr std::string_view FileName = "PlayerPrefs.sqlite3";
    static constexpr std::chrono::milliseconds BusyWait{5};
    static constexpr std::chrono::milliseconds ClosingBusyWait{1000};

    // `vfs` names a registered SQLite file layer; empty for the default one.
    explicit SqlitePreferenceStore(std::filesystem::path file, std::string vfs = {});
    // Commits the pending writes.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // The store of `game` in its player data folder (created if needed).
    static std::unique_ptr<SqlitePreferenceStore> OpenForGame(
        std::string_view game, const std::optional<std::filesystem::path>& folderOverride = std::nullopt);

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    bool HasKey(std::string_view key) const override;
    PreferenceType TypeOf(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    void DeleteKey(std::string_view key) override;

    void Flush() override;
    const PreferenceStoreStatus& Status() const override { return _status; }

    const std::filesystem::path& File() const { return _file; }
    // False while the database file cannot even be read and the entries live in memory.
    bool IsPersistent() const { return _connection != nullptr; }
    // Where a damaged file was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return _movedAsideTo; }
    bool HasPendingWrites() const { return !_pending.empty(); }

private:
    class Connection;
    struct Entry;
    // A pending write: the value, or nothing for a deletion.
    using Value = std::variant<std::int32_t, double, std::string>;

    std::optional<Entry> Find(std::string_view key) const;
    void Put(std::string_view key, std::optional<Value> value);
    // Opens the file, moving it aside first when it is damaged; false when it cannot be used.
    bool OpenFile();
    // A fresh writable connection in place of the current one; the SQLite result code.
    int Reopen(std::string& error);
    // Applies the pending writes in one transaction; the SQLite result code.
    int Commit(std::string& error);
    void MoveAside();
    void Report(int code, const std::string& error);

    std::filesystem::path _file;
    std::string _vfs;
    std::optional<std::filesystem::path> _movedAsideTo;
    std::unique_ptr<Connection> _connection;
    std::map<std::string, std::optional<Value>, std::less<>> _pending;
    PreferenceStoreStatus _status;
    // Whether the entries of the file were readable when this session began
    // (or the file held none when it became usable).
    bool _loadedFromFile = false;
    bool _reopen = false;
};

}  // namespace Engine
