/*
 * Checks the mapper that turns the described members of an object into single preference entries
 * and back. Small sample classes list their members in DescribePrefs; the mapper walks that list
 * to build keys, encode values, load, delete and find the entity id. The fixture installs an
 * in-memory store and records the log, so tests can compare exact keys, entry types, write and
 * flush counts. Two kinds of error are kept apart: wrong use of entity ids throws, while damaged
 * stored data is logged and leaves the member alone.
 */
#include "persistence/mapper/PlayerPrefsMapper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/LanguageEnum.h"
#include "persistence/mapper/DateTime.h"
#include "platform/core/Log.h"
#include "platform/store/InMemoryPreferenceStore.h"

namespace {

using Assets::Plugins::EntityToPlayerPrefs::PlayerPrefsMapper;
using Crosswords::LanguageEnum;
using Engine::DateTime;
using Engine::DateTimeKind;

// A class without an entity id, with one member of every stored type.
class Sample {
public:
    // Keys use only the part after the last dot, here Sample; error messages show the full name.
    static constexpr std::string_view TypeFullName = "Tests.Persistence.Sample";
    template <class Members>
    static void DescribePrefs(Members& m) {
        m.Property("Name", &Sample::Name);
        m.Field("Count", &Sample::Count);  // a field: stored before every property
        m.Property("Flag", &Sample::Flag);
        m.Property("Ratio", &Sample::Ratio);
        m.Property("When", &Sample::When);
        m.Property("Language", &Sample::Language);
        // The private member is described, but the mapper passes over it when saving, loading and
        // listing keys.
        m.NonPublic("Secret", &Sample::_secret);
    }

    // Most defaults differ from zero or empty, so a test can tell a member that was left alone
    // from one that was overwritten with a blank value.
    std::string Name = "default";
    std::int32_t Count = 7;
    bool Flag = false;
    float Ratio = 0.5f;
    DateTime When;
    LanguageEnum Language = LanguageEnum::English;

    int Secret() const { return _secret; }
    void SetSecret(int value) { _secret = value; }

private:
    std::int32_t _secret = 3;
};

// The id becomes part of each key and is not stored as an entry of its own: with Id "k1" the value
// is kept under __entity.Keyed.k1.Value.
class Keyed {
public:
    static constexpr std::string_view TypeFullName = "Tests.Persistence.Keyed";
    template <class Members>
    static void DescribePrefs(Members& m) {
        m.EntityId("Id", &Keyed::Id);
        m.Property("Value", &Keyed::Value);
    }
    std::string Id;
    std::int32_t Value = 1;
};

class Derived : public Keyed {
public:
    static constexpr std::string_view TypeFullName = "Tests.Persistence.Derived";
    template <class Members>
    static void DescribePrefs(Members& m) {
        // Inherit brings in the base class's members, including its entity id. The template
        // keyword is required because the type of m depends on the template parameter.
        m.template Inherit<Keyed>();
        m.Property("Extra", &Derived::Extra);
    }
    std::string Extra = "x";
};

// Two id members leave the key undefined, so the mapper refuses this class in each operation that
// needs the id.
class TwoIds {
public:
    static constexpr std::string_view TypeFullName = "Tests.Persistence.TwoIds";
    template <class Members>
    static void DescribePrefs(Members& m) {
        m.EntityId("First", &TwoIds::First);
        m.EntityId("Second", &TwoIds::Second);
        m.Property("Value", &TwoIds::Value);
    }
    std::string First = "a", Second = "b";
    std::int32_t Value = 0;
};

// Installs a fresh in-memory store and collects the log for each test.
class MapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<Engine::InMemoryPreferenceStore>();
        _store = store.get();
        _previous = Engine::PlayerPrefs::Install(std::move(store));
        Engine::Log::SetEchoToStderr(false);
        // Messages of every type are collected, so an empty _log means that nothing at all was
        // reported.
        _handler = Engine::Log::AddHandler([this](const Engine::LogMessage& m) { _log.push_back(m.Text); });
    }
    void TearDown() override {
        // The handler writes into this fixture's _log, so it has to be removed before the fixture
        // goes away.
        Engine::Log::RemoveHandler(_handler);
        Engine::Log::SetEchoToStderr(true);
        Engine::PlayerPrefs::Install(std::move(_previous));
    }

    Engine::InMemoryPreferenceStore& Store() { return *_store; }

    // Starts over with an empty store and an empty log, inside one test.
    void FreshStore() {
        auto store = std::make_unique<Engine::InMemoryPreferenceStore>();
        _store = store.get();
        // The result of Install is dropped on purpose: _previous must keep the store from before
        // the test, which TearDown puts back. Pointers to the replaced store are no longer valid,
        // so _store is set anew.
        Engine::PlayerPrefs::Install(std::move(store));
        _log.clear();
    }

    Engine::InMemoryPreferenceStore* _store = nullptr;
    std::unique_ptr<Engine::IPreferenceStore> _previous;
    Engine::Log::HandlerId _handler = 0;
    std::vector<std::string> _log;
};

// Marks a stored date as UTC, as kind 1 in the top two bits above the ticks.
constexpr std::int64_t UtcBit = std::int64_t{1} << 62;

// Integers and floats get native entries, while booleans, dates and enums become text, the first
// two with a prefix. Saving a second time with the flag cleared shows that an existing entry is
// overwritten.
TEST_F(MapperTest, SaveWritesEveryEncodingUnderItsKeyAndFlushesOnce) {
    Sample sample;
    sample.Name = "Ann";
    sample.Count = -42;
    sample.Flag = true;
    sample.Ratio = 0.25f;
    sample.When = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    sample.Language = LanguageEnum::German;
    PlayerPrefsMapper::Save(sample);

    auto& s = Store();
    EXPECT_EQ(s.GetString("__entity.Sample.__single.Name"), "Ann");
    EXPECT_EQ(s.TypeOf("__entity.Sample.__single.Count"), Engine::PreferenceType::Int);
    EXPECT_EQ(s.GetInt("__entity.Sample.__single.Count"), -42);
    EXPECT_EQ(s.GetString("__entity.Sample.__single.Flag"), "__bool.True");
    EXPECT_EQ(s.TypeOf("__entity.Sample.__single.Ratio"), Engine::PreferenceType::Float);
    EXPECT_EQ(s.GetFloat("__entity.Sample.__single.Ratio"), 0.25f);
    EXPECT_EQ(s.GetString("__entity.Sample.__single.When"),
              "__dt." + std::to_string(638396640000000000 | UtcBit));
    EXPECT_EQ(s.GetString("__entity.Sample.__single.Language"), "German");
    EXPECT_FALSE(s.HasKey("__entity.Sample.__single.Secret"));
    // Seven members are described, but the private one is left out, and the six writes share one
    // flush.
    EXPECT_EQ(s.Size(), 6u);
    EXPECT_EQ(s.FlushCount(), 1);

    sample.Flag = false;
    PlayerPrefsMapper::Save(sample);
    EXPECT_EQ(s.GetString("__entity.Sample.__single.Flag"), "__bool.False");

    Sample loaded = PlayerPrefsMapper::Load<Sample>();
    EXPECT_EQ(loaded.Name, "Ann");
    EXPECT_EQ(loaded.Count, -42);
    EXPECT_FALSE(loaded.Flag);
    EXPECT_EQ(loaded.Ratio, 0.25f);
    EXPECT_EQ(loaded.When, sample.When);
    // The kind is checked separately so that the UTC marker is known to survive the round trip.
    EXPECT_EQ(loaded.When.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(loaded.Language, LanguageEnum::German);
    EXPECT_TRUE(_log.empty());
}

// Count is described second but comes first, because fields are listed ahead of properties; within
// each group the order of DescribePrefs is kept.
TEST_F(MapperTest, KeysListFieldsBeforePropertiesAndSkipNonPublicMembers) {
    EXPECT_EQ(PlayerPrefsMapper::GetEntityKeys(Sample{}),
              (std::vector<std::string>{"__entity.Sample.__single.Count", "__entity.Sample.__single.Name",
                                        "__entity.Sample.__single.Flag", "__entity.Sample.__single.Ratio",
                                        "__entity.Sample.__single.When", "__entity.Sample.__single.Language"}));
    EXPECT_EQ(PlayerPrefsMapper::GetFieldKey("English", "Assets.Scripts.NumberProgress", "EasyNumber"),
              "__entity.NumberProgress.English.EasyNumber");
}

// The entry is planted by hand. Loading must not take 99 into the member, and saving must not
// replace it with 5.
TEST_F(MapperTest, NonPublicMemberIsNeitherSavedNorLoaded) {
    Store().SetInt("__entity.Sample.__single.Secret", 99);
    Sample sample = PlayerPrefsMapper::Load<Sample>();
    EXPECT_EQ(sample.Secret(), 3);
    sample.SetSecret(5);
    PlayerPrefsMapper::Save(sample);
    EXPECT_EQ(Store().GetInt("__entity.Sample.__single.Secret"), 99);
}

TEST_F(MapperTest, LoadingMissingKeysKeepsDefaultsAndWritesNothing) {
    Store().SetInt("__entity.Sample.__single.Count", 11);  // only one member stored
    // The count is taken after the setup write, so any increase would come from Load itself.
    const int writes = Store().WriteCount();
    Sample sample = PlayerPrefsMapper::Load<Sample>();
    EXPECT_EQ(sample.Count, 11);
    EXPECT_EQ(sample.Name, "default");
    EXPECT_FALSE(sample.Flag);
    EXPECT_EQ(sample.Ratio, 0.5f);
    EXPECT_EQ(sample.When, DateTime());
    EXPECT_EQ(sample.Language, LanguageEnum::English);
    EXPECT_EQ(Store().WriteCount(), writes);
    EXPECT_EQ(Store().FlushCount(), 0);
}

TEST_F(MapperTest, LoadByIdSetsTheIdAndLeavesTheIdMemberAloneOtherwise) {
    // When Load creates the object, it also writes the requested id into it, even if nothing is
    // stored under that id.
    Keyed fresh = PlayerPrefsMapper::Load<Keyed>("nothing-stored");
    EXPECT_EQ(fresh.Id, "nothing-stored");
    EXPECT_EQ(fresh.Value, 1);

    Keyed saved;
    saved.Id = "k1";
    saved.Value = 5;
    PlayerPrefsMapper::Save(saved);
    EXPECT_EQ(Store().GetInt("__entity.Keyed.k1.Value"), 5);
    EXPECT_FALSE(Store().HasKey("__entity.Keyed.k1.Id"));

    Keyed other;
    other.Id = "mine";
    // When the caller passes an object along with an id, the id only selects the entries to read;
    // the object keeps its own id.
    PlayerPrefsMapper::Load(other, "k1");
    EXPECT_EQ(other.Id, "mine");
    EXPECT_EQ(other.Value, 5);

    std::vector<Keyed> list(2);
    list[0].Id = "k1";
    list[1].Id = "k2";
    // Each element is loaded under its own id, so k1 receives the stored 5 and k2 stays at the
    // default 1.
    PlayerPrefsMapper::Load(list);
    EXPECT_EQ(list[0].Value, 5);
    EXPECT_EQ(list[1].Value, 1);
}

TEST_F(MapperTest, InheritedMembersAreStoredUnderTheRuntimeTypeName) {
    Derived derived;
    derived.Id = "d";
    derived.Value = 8;
    derived.Extra = "y";
    PlayerPrefsMapper::Save(derived);
    // The inherited member is filed under Derived, not under Keyed where it is declared, which
    // keeps all entries of one object together.
    EXPECT_EQ(Store().GetInt("__entity.Derived.d.Value"), 8);
    EXPECT_EQ(Store().GetString("__entity.Derived.d.Extra"), "y");
    // The single-member operations use the type named at the call.
    EXPECT_EQ(PlayerPrefsMapper::GetFieldKey<Keyed>(derived, "Value"), "__entity.Keyed.d.Value");
    // The deduced type is Derived, so this finds the saved entry. Naming Keyed builds the key
    // __entity.Keyed.d.Value, which Save never wrote.
    EXPECT_TRUE(PlayerPrefsMapper::HasKey(derived, "Extra"));
    EXPECT_FALSE(PlayerPrefsMapper::HasKey<Keyed>(derived, "Value"));
}

TEST_F(MapperTest, DeleteRemovesExactlyTheEntityKeys) {
    Keyed a;
    a.Id = "a";
    Keyed b;
    b.Id = "b";
    PlayerPrefsMapper::Save(a);
    PlayerPrefsMapper::Save(b);
    // This key begins with the full key of a real member. It must survive, which shows that Delete
    // works from the exact member keys and not from a common prefix.
    Store().SetString("__entity.Keyed.a.ValueExtra", "unrelated");
    const int flushes = Store().FlushCount();

    PlayerPrefsMapper::Delete(a);
    EXPECT_EQ(Store().Keys(), (std::vector<std::string>{"__entity.Keyed.a.ValueExtra", "__entity.Keyed.b.Value"}));
    EXPECT_EQ(Store().FlushCount(), flushes + 1);

    // Deleting one member flushes once, just as deleting a whole entity does.
    PlayerPrefsMapper::Delete(b, "Value");
    EXPECT_FALSE(PlayerPrefsMapper::HasKey(b, "Value"));
    EXPECT_EQ(Store().FlushCount(), flushes + 2);
}

TEST_F(MapperTest, EntityIdErrorsCarryTheirMessagesAndWriteNothing) {
    // Returns the text of the expected exception, or "no error" when the action finishes.
    // Exceptions of other types pass through and fail the test.
    auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    const std::string several = "Entity Tests.Persistence.TwoIds contains more than one EntityId attribute.";
    const std::string none = "Entity Tests.Persistence.Sample doesn't contain EntityId attribute.";
    TwoIds two;
    Sample sample;
    EXPECT_EQ(message([&] { PlayerPrefsMapper::GetEntityId(two); }), several);
    EXPECT_EQ(message([&] { PlayerPrefsMapper::Save(two); }), several);
    EXPECT_EQ(message([&] { PlayerPrefsMapper::Load(two); }), several);
    EXPECT_EQ(message([&] { PlayerPrefsMapper::SetEntityId(two, "x"); }), several);
    EXPECT_EQ(message([&] { PlayerPrefsMapper::SetEntityId(sample, "x"); }), none);
    EXPECT_EQ(message([&] { PlayerPrefsMapper::Load<Sample>("x"); }), none);
    // Reading the id of a class without one is allowed and gives the shared placeholder; only
    // setting an id, or loading by one, is an error.
    EXPECT_EQ(PlayerPrefsMapper::GetEntityId(sample), "__single");
    // The id is checked before the first write, so a refused Save leaves neither entries nor a
    // flush behind.
    EXPECT_EQ(Store().Size(), 0u);
    EXPECT_EQ(Store().FlushCount(), 0);
}

// The reader accepts more than the writer produces: booleans in any case with blanks around them,
// dates and booleans without a prefix, and enums as numbers.
TEST_F(MapperTest, StoredValuesWithoutPrefixOrWithBlanksAreRead) {
    auto& s = Store();
    s.SetString("__entity.Sample.__single.Flag", " TRUE ");
    s.SetString("__entity.Sample.__single.When", "__dt.");
    s.SetString("__entity.Sample.__single.Language", "1");
    Sample sample;
    // The member starts with a different value, so the comparison below proves that a bare prefix
    // is read as the default date and not skipped.
    sample.When = DateTime(5, DateTimeKind::Utc);
    PlayerPrefsMapper::Load(sample);
    EXPECT_TRUE(sample.Flag);
    EXPECT_EQ(sample.When, DateTime());
    EXPECT_EQ(sample.Language, LanguageEnum::German);

    s.SetString("__entity.Sample.__single.Flag", "false");
    s.SetString("__entity.Sample.__single.When", std::to_string(638396640000000000 | UtcBit));
    PlayerPrefsMapper::Load(sample);
    EXPECT_FALSE(sample.Flag);
    EXPECT_EQ(sample.When, DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(_log.empty());
}

// Damaged stored entries: the member keeps its value, one log line names the key, nothing throws.
TEST_F(MapperTest, DamagedEntriesLeaveTheMemberAndAreLogged) {
    // Put receives the complete key and plants one bad entry for the named member.
    struct Case {
        const char* Member;
        std::function<void(Engine::InMemoryPreferenceStore&, const std::string&)> Put;
    };
    // The entries cover bad text, numbers too large for 64 bits, tick counts past the latest date
    // and entries of the wrong type. A wrong type is refused even when the value could be
    // converted, such as the text "5" for Count. Enum names are matched by exact case, so "german"
    // fails.
    const std::vector<Case> cases{
        {"Flag", [](auto& s, const auto& k) { s.SetString(k, "__bool.yes"); }},
        {"Flag", [](auto& s, const auto& k) { s.SetString(k, "__bool."); }},
        {"Flag", [](auto& s, const auto& k) { s.SetInt(k, 1); }},
        {"When", [](auto& s, const auto& k) { s.SetString(k, "__dt.12x"); }},
        {"When", [](auto& s, const auto& k) { s.SetString(k, "__dt.99999999999999999999"); }},
        {"When", [](auto& s, const auto& k) { s.SetString(k, "__dt.-1"); }},  // kind bits 3
        {"When", [](auto& s, const auto& k) { s.SetString(k, "__dt." + std::to_string(UtcBit | 0x3FFFFFFFFFFFFFFF)); }},
        {"Language", [](auto& s, const auto& k) { s.SetString(k, "german"); }},
        {"Language", [](auto& s, const auto& k) { s.SetString(k, ""); }},
        {"Language", [](auto& s, const auto& k) { s.SetFloat(k, 1.0f); }},
        {"Name", [](auto& s, const auto& k) { s.SetInt(k, 5); }},
        {"Count", [](auto& s, const auto& k) { s.SetString(k, "5"); }},
        {"Ratio", [](auto& s, const auto& k) { s.SetInt(k, 2); }},
    };
    for (const auto& c : cases) {
        // A new store and an empty log for each case, so the single expected log line can only
        // come from the entry planted next.
        FreshStore();
        const std::string key = std::string("__entity.Sample.__single.") + c.Member;
        c.Put(Store(), key);
        Sample sample;
        ASSERT_NO_THROW(PlayerPrefsMapper::Load(sample)) << key;
        // All six members are compared with an untouched object, so a bad entry is also shown not
        // to disturb its neighbours.
        const Sample fresh;
        EXPECT_EQ(sample.Flag, fresh.Flag) << key;
        EXPECT_EQ(sample.When, fresh.When) << key;
        EXPECT_EQ(sample.Language, fresh.Language) << key;
        EXPECT_EQ(sample.Name, fresh.Name) << key;
        EXPECT_EQ(sample.Count, fresh.Count) << key;
        EXPECT_EQ(sample.Ratio, fresh.Ratio) << key;
        ASSERT_EQ(_log.size(), 1u) << key;
        EXPECT_NE(_log[0].find(key), std::string::npos) << _log[0];
    }
}

}  // namespace
