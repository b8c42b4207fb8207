/*
 * Checks how the player data folder is chosen and how a game's database is opened inside it. The
 * tests drive the environment through a scoped guard, ask for a folder by game name, and compare
 * the result with an expected path. One test goes on to open real stores below a temporary folder,
 * and another feeds argument lists to the command-line parser.
 */
#include "platform/store/PlayerDataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <optional>
#include <string>

#include "StoreTestSupport.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

using Engine::PlayerDataFolder;
namespace fs = std::filesystem;

// Sets (or clears) an environment variable for one scope.
class ScopedEnvironment {
public:
    // Keeps the name pointer without copying it, so the name must outlive the object; the callers
    // pass literals.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old value is copied because the pointer from getenv may go stale once the variable
        // is changed.
        if (const char* old = getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again rather than
    // left as an empty string.
    ~ScopedEnvironment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PlayerDataFolderTest, ResolvesOverrideThenXdgThenHome) {
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(PlayerDataFolder::Resolve("ZorvikCrosswords"), fs::path("/data/xdg/ZorvikCrosswords"));
        EXPECT_EQ(PlayerDataFolder::Resolve("ZorvikCrosswords", fs::path("/elsewhere")), fs::path("/elsewhere"));
    }
    {
        // A relative XDG_DATA_HOME counts as unset, so the HOME path is expected.
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(PlayerDataFolder::Resolve("LumethCrosswords"), fs::path("/home/player/.local/share/LumethCrosswords"));
    }
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(PlayerDataFolder::Resolve("LumethCrosswords"), fs::path("/home/player/.local/share/LumethCrosswords"));
}

TEST(PlayerDataFolderTest, OpenForGameCreatesTheFolderAndItsDatabase) {
    StoreTests::TemporaryFolder temp;
    ScopedEnvironment xdg("XDG_DATA_HOME", temp.Path().c_str());
    {
        auto store = Engine::SqlitePreferenceStore::OpenForGame("ZorvikCrosswords");
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->File(), temp.Path() / "ZorvikCrosswords" / "PlayerPrefs.sqlite3");
    }
    EXPECT_TRUE(fs::exists(temp.Path() / "ZorvikCrosswords" / "PlayerPrefs.sqlite3"));
    // The override is the whole folder: the game name is not appended, and both missing levels are
    // created.
    auto other = Engine::SqlitePreferenceStore::OpenForGame("ZorvikCrosswords", temp.Path() / "cli" / "nested");
    EXPECT_EQ(other->File(), temp.Path() / "cli" / "nested" / "PlayerPrefs.sqlite3");
    EXPECT_TRUE(other->IsPersistent());
}

TEST(PlayerDataFolderTest, CommandLineOverride) {
    const std::array<const char*, 3> spaced{"--windowed", "--data-dir", "/tmp/a"};
    const std::array<const char*, 1> joined{"--data-dir=/tmp/b"};
    const std::array<const char*, 1> dangling{"--data-dir"};
    // Shares the prefix "--data-dir" but continues with "ectory", so it must not be taken for the
    // joined form.
    const std::array<const char*, 1> other{"--data-directory=/tmp/c"};
    EXPECT_EQ(PlayerDataFolder::OverrideFromArguments(spaced), fs::path("/tmp/a"));
    EXPECT_EQ(PlayerDataFolder::OverrideFromArguments(joined), fs::path("/tmp/b"));
    EXPECT_EQ(PlayerDataFolder::OverrideFromArguments(dangling), std::nullopt);
    EXPECT_EQ(PlayerDataFolder::OverrideFromArguments(other), std::nullopt);
}

}  // namespace
