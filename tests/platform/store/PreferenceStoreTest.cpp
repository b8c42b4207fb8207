// The behaviour every preference store shares, run against the in-memory and the SQLite store.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "StoreTestSupport.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

using Engine::IPreferenceStore;
using Engine::PreferenceType;

// One store implementation to run the suite against: a label for the test name and a factory that
// may place files in the given folder.
struct StoreKind {
    const char* Name;
    std::function<std::unique_ptr<IPreferenceStore>(const std::filesystem::path& folder)> Make;
};

class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { _store = GetParam().Make(_folder.Path()); }
    IPreferenceStore& Store() { return *_store; }

    // Members are destroyed in reverse order, so the store closes while the log capture and its
    // folder still exist.
    StoreTests::TemporaryFolder _folder;
    StoreTests::LogCapture _log;
    std::unique_ptr<IPreferenceStore> _store;
};

TEST_P(PreferenceStoreTest, TypedEntriesReadBackExactly) {
    using namespace std::string_literals;
    // The s suffix builds the string from the literal's full length; a plain const char* would end
    // at the embedded zero byte. The size check below confirms that the bytes after it are really
    // part of the test.
    const std::string awkward = "it's \"quoted\"; DROP TABLE prefs; --\0 and \xC3\xA4"s;
    ASSERT_EQ(awkward.size(), 43u);
    auto& s = Store();
    s.SetInt("int.min", std::numeric_limits<std::int32_t>::min());
    s.SetInt("int.max", std::numeric_limits<std::int32_t>::max());
    s.SetFloat("float", 0.1f);
    // The smallest subnormal float would become zero if a store rounded it or wrote it with too
    // few digits.
    s.SetFloat("float.tiny", std::numeric_limits<float>::denorm_min());
    s.SetString("string", awkward);
    s.SetString("string.empty", "");
    // Keys get the same treatment as values: quotes and comment marks in them must stay plain
    // text.
    s.SetString("it's a key; --", "v");

    EXPECT_EQ(s.GetInt("int.min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.GetInt("int.max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s.GetFloat("float"), 0.1f);
    EXPECT_EQ(s.GetFloat("float.tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.GetString("string"), awkward);
    // The fallback differs from the stored value, so this tells a stored empty string from a
    // missing key.
    EXPECT_EQ(s.GetString("string.empty", "fallback"), "");
    EXPECT_TRUE(s.HasKey("string.empty"));
    EXPECT_EQ(s.GetString("it's a key; --"), "v");
    EXPECT_EQ(s.TypeOf("int.min"), PreferenceType::Int);
    EXPECT_EQ(s.TypeOf("float"), PreferenceType::Float);
    EXPECT_EQ(s.TypeOf("string"), PreferenceType::String);

    // The first round of reads ran on pending writes; repeating some after the flush checks that
    // committing does not change them.
    s.Flush();
    EXPECT_EQ(s.GetString("string"), awkward);
    EXPECT_EQ(s.GetInt("int.max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(_log.Count(Engine::LogType::Error), 0) << _log.All();
}

TEST_P(PreferenceStoreTest, MissingKeyOrOtherTypeGivesTheFallback) {
    auto& s = Store();
    s.SetInt("i", 3);
    s.SetFloat("f", 2.5f);
    // Text that looks like a number is still text: GetInt must give -1 here, not 7. The int and
    // the float are not converted into each other either.
    s.SetString("s", "7");
    EXPECT_EQ(s.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("i", "fb"), "fb");
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_EQ(s.GetString("f", "fb"), "fb");
    EXPECT_EQ(s.GetInt("s", -1), -1);
    EXPECT_EQ(s.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("missing", 9), 9);
    EXPECT_EQ(s.GetFloat("missing", 9.5f), 9.5f);
    EXPECT_EQ(s.GetString("missing", "nine"), "nine");
    EXPECT_EQ(s.TypeOf("missing"), PreferenceType::None);

    // Writing another type replaces the entry and its type.
    s.SetString("i", "now text");
    EXPECT_EQ(s.TypeOf("i"), PreferenceType::String);
    EXPECT_EQ(s.GetInt("i", -1), -1);
    EXPECT_EQ(s.GetString("i"), "now text");
}

TEST_P(PreferenceStoreTest, HasAndDeleteAcrossFlushes) {
    auto& s = Store();
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.Flush();
    EXPECT_TRUE(s.HasKey("a"));
    s.DeleteKey("a");
    // Deleting an unknown key is a no-op, and the log check at the end shows that it reports no
    // error.
    s.DeleteKey("never-there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", -1), -1);
    s.Flush();
    // The deletion itself has to be flushed too; otherwise the committed "a" would show up again
    // here.
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("b"), 2);
    s.Flush();  // a flush with nothing pending
    EXPECT_EQ(s.GetInt("b"), 2);
    EXPECT_FALSE(s.HasKey(""));
    EXPECT_EQ(_log.Count(Engine::LogType::Error), 0) << _log.All();
}

TEST_P(PreferenceStoreTest, KeysListsFlushedAndPendingEntriesButNotDeletedOnes) {
    auto& s = Store();
    s.SetInt("flushed", 1);
    s.SetString("gone", "x");
    s.Flush();
    // At this point "flushed" is committed, "pending" is not, and "gone" is committed but has a
    // pending deletion. Keys must combine all three states into the first two names.
    s.SetFloat("pending", 2.0f);
    s.DeleteKey("gone");
    std::vector<std::string> keys = s.Keys();
    // Sorted before comparing because the test does not depend on the order in which a store lists
    // its keys.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"flushed", "pending"}));
}

// Runs each TEST_P above once per store, with a new fixture and folder for each run. A further
// store joins the suite by adding a StoreKind here; its Name becomes part of the test name, so it
// must be unique and use only characters that gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    ::testing::Values(StoreKind{"InMemory", [](const std::filesystem::path&) -> std::unique_ptr<IPreferenceStore> {
                                    return std::make_unique<Engine::InMemoryPreferenceStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& folder) -> std::unique_ptr<IPreferenceStore> {
                                    return std::make_unique<Engine::SqlitePreferenceStore>(folder / "prefs.sqlite3");
                                }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlayerPrefsTest, StartsInMemoryAndSwapsTheInstalledStore) {
    // Expects that nothing else in this process has left another store installed, as PlayerPrefs
    // keeps its store between tests.
    auto& first = Engine::PlayerPrefs::Store();
    EXPECT_NE(dynamic_cast<Engine::InMemoryPreferenceStore*>(&first), nullptr);
    auto replacement = std::make_unique<Engine::InMemoryPreferenceStore>();
    // The raw pointer is taken before the move so that the installed object can still be
    // identified afterwards.
    auto* raw = replacement.get();
    auto previous = Engine::PlayerPrefs::Install(std::move(replacement));
    // Install hands ownership of the old store to the caller, so the reference taken at the start
    // stays valid as long as previous lives.
    EXPECT_EQ(previous.get(), &first);
    EXPECT_EQ(&Engine::PlayerPrefs::Store(), raw);
    auto back = Engine::PlayerPrefs::Install(nullptr);  // an empty pointer gives a fresh in-memory store
    EXPECT_EQ(back.get(), raw);
    EXPECT_NE(dynamic_cast<Engine::InMemoryPreferenceStore*>(&Engine::PlayerPrefs::Store()), nullptr);
    // Puts the first store back so that later tests in the process find what this one found.
    Engine::PlayerPrefs::Install(std::move(previous));
}

}  // namespace
