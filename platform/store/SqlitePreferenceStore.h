#pragma once
// The preference store of the game on disk: one SQLite database file in WAL
// mode. Writes between two flushes are held in one open transaction (the
// first write opens it), so Flush() costs one commit; reads see the pending
// writes. A commit survives the process being killed; with synchronous=NORMAL
// only a power loss or system crash can take back the last commits.
//
// A database file that cannot be opened or fails its check is logged, moved
// aside (to "<file>.damaged-<time>") and replaced by a fresh one; when no file
// can be used at all the store keeps its entries in memory, so the game runs on.
// Errors while running are logged; reads then give their fallbacks.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/IPreferenceStore.h"

namespace Engine {

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    static constexpr std::string_view FileName = "PlayerPrefs.sqlite3";

    explicit SqlitePreferenceStore(std::filesystem::path file);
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

    const std::filesystem::path& File() const { return _file; }
    // False when no database file could be used and the entries live in memory.
    bool IsPersistent() const { return _persistent; }
    // Where a damaged file was moved at opening, if one was.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return _movedAsideTo; }
    bool HasPendingWrites() const;

private:
    class Connection;
    struct Entry;

    std::optional<Entry> Find(std::string_view key) const;
    void Write(std::string_view key, bool remove, const auto& bindValue);
    void MoveAside();

    std::filesystem::path _file;
    bool _persistent = false;
    std::optional<std::filesystem::path> _movedAsideTo;
    std::unique_ptr<Connection> _connection;
};

}  // namespace Engine
