/*
 * Checks the Injector, which keeps objects bound under a type and fills the members that a class
 * lists in DescribeInjections. Bind takes either a raw pointer, which stays the caller's, or a
 * unique_ptr, which the injector destroys at its own end. CommitBindings comes after the bindings
 * and fills the bound objects from one another, while InjectTo fills a single object that need not
 * be bound. The member lists are cached in statics by concrete type. Warnings are checked through
 * the log lines that the fixture collects.
 */
#include "frame/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Test::Wiring {

// TypeFullName is the text by which the injector names a type in its warnings, its errors and
// BoundTypeNames, so the strings expected in the tests depend on it.
struct Clock {
    static constexpr std::string_view TypeFullName = "Test.Wiring.Clock";
};

struct Store {
    static constexpr std::string_view TypeFullName = "Test.Wiring.Store";
};

// No test binds this type, so looking it up gives the warning and an empty result.
struct Missing {
    static constexpr std::string_view TypeFullName = "Test.Wiring.Missing";
};

// Records the order in which members are set (fields before properties).
inline std::vector<std::string>* SetOrder = nullptr;

class Service {
public:
    static constexpr std::string_view TypeFullName = "Test.Wiring.Service";
    template <class Members>
    static void DescribeInjections(Members& m) {
        // The property is listed ahead of both fields, yet the fields must be set first: the order
        // follows the kind of member, not this list.
        m.Property(&Service::SetStore);
        m.Field(&Service::_clock);
        m.Field(&Service::_missing);
    }
    Clock* GetClock() const { return _clock; }
    Store* GetStore() const { return _store; }
    Missing* GetMissing() const { return _missing; }

private:
    void SetStore(Store* store) {
        // On a first injection _clock is still null unless the fields have been filled, which is
        // how the setter can tell the order. SetOrder is null except in the test that records, so
        // other injections add nothing.
        if (SetOrder) SetOrder->push_back(_clock ? "store after clock" : "store before clock");
        _store = store;
    }
    Clock* _clock = nullptr;
    Store* _store = nullptr;
    // If this started as nullptr, a member that was skipped would look the same as one that was
    // emptied. The value is only compared and not dereferenced.
    Missing* _missing = reinterpret_cast<Missing*>(0x1);  // overwritten with empty
};

class BaseView {
public:
    static constexpr std::string_view TypeFullName = "Test.Wiring.BaseView";
    virtual ~BaseView() = default;
    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&BaseView::_clock);
    }
    Clock* BaseClock() const { return _clock; }

protected:
    Clock* _clock = nullptr;
};

class MenuView : public BaseView {
public:
    static constexpr std::string_view TypeFullName = "Test.Wiring.MenuView";
    template <class Members>
    static void DescribeInjections(Members& m) {
        // This function hides the one in BaseView, so the base's members have to be brought in by
        // name; without this line _clock would stay null.
        m.template Inherit<BaseView>();
        // A property can be given as a data member, as here, or as a setter function, as in
        // Service.
        m.Property(&MenuView::_store);
    }
    Store* GetStore() const { return _store; }

private:
    Store* _store = nullptr;
};

// Without a table of its own it takes its base's.
class PlainView : public BaseView {
public:
    static constexpr std::string_view TypeFullName = "Test.Wiring.PlainView";
};

// A member declared as the base type is filled only by a binding of that very type.
class ViewUser {
public:
    static constexpr std::string_view TypeFullName = "Test.Wiring.ViewUser";
    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&ViewUser::View);
    }
    BaseView* View = reinterpret_cast<BaseView*>(0x1);
};

struct Tracked {
    static constexpr std::string_view TypeFullName = "Test.Wiring.Tracked";
    Tracked(std::vector<int>* log, int id) : Log(log), Id(id) {}
    // The log is not owned, so the vector must outlive the object. The test declares it outside
    // the block that holds the injector.
    ~Tracked() { Log->push_back(Id); }
    std::vector<int>* Log;
    int Id;
};

// An injector takes one binding per type, so a second tracked object needs a type of its own.
struct OtherTracked : Tracked {
    static constexpr std::string_view TypeFullName = "Test.Wiring.OtherTracked";
    using Tracked::Tracked;
};

}  // namespace Test::Wiring

namespace {

using namespace Test::Wiring;
using Injection::Injector;

class InjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEchoToStderr(false);
        _handler = Engine::Log::AddHandler([this](const Engine::LogMessage& m) { Lines.push_back(m.Text); });
    }
    void TearDown() override {
        // The handler captures the fixture, so it must be removed before the fixture goes; a later
        // log line would otherwise be added to a destroyed Lines.
        Engine::Log::RemoveHandler(_handler);
        Engine::Log::SetEchoToStderr(true);
    }
    std::vector<std::string> Lines;

private:
    Engine::Log::HandlerId _handler = 0;
};

TEST_F(InjectorTest, CommitFillsFieldsBeforePropertiesAndEmptiesUnboundMembers) {
    std::vector<std::string> order;
    SetOrder = &order;
    // The bound locals are declared before the injector and so outlive it, which the raw pointers
    // it holds require.
    Clock clock;
    Store store;
    Injector injector;
    injector.Bind<Clock>(&clock);
    injector.Bind<Store>(&store);
    injector.Bind<Service>(std::make_unique<Service>());
    injector.CommitBindings();
    // The global points at a local vector. It is cleared ahead of the ASSERT below, which returns
    // early on failure and would otherwise leave it dangling.
    SetOrder = nullptr;

    Service* service = injector.Get<Service>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetClock(), &clock);
    EXPECT_EQ(service->GetStore(), &store);
    EXPECT_EQ(service->GetMissing(), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"store after clock"});
    // The whole log is compared: the one unbound type gives one line, and members that are filled
    // give none.
    EXPECT_EQ(Lines, std::vector<std::string>{"Injecting:[WARNING]: Can't find type Test.Wiring.Missing."});
}

TEST_F(InjectorTest, DuplicateBindingFailsWithFullNameAndKeepsTheFirst) {
    Clock first, second;
    Injector injector;
    injector.Bind<Clock>(&first);
    try {
        injector.Bind<Clock>(&second);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Injector contains instance of type 'Test.Wiring.Clock'.");
    }
    // The refusal covers the owning and the null form too, since the type is already taken
    // whatever the new value is.
    EXPECT_THROW(injector.Bind<Clock>(std::make_unique<Clock>()), std::invalid_argument);
    EXPECT_THROW(injector.Bind<Clock>(nullptr), std::invalid_argument);
    EXPECT_EQ(injector.Get<Clock>(), &first);
    EXPECT_EQ(injector.BoundTypeNames().size(), 1u);
}

TEST_F(InjectorTest, EmptyBindingIsLoggedAtCommitAndOthersAreStillInjected) {
    Clock clock;
    Service service;
    Injector injector;
    injector.Bind<Store>(nullptr);
    injector.Bind<Clock>(&clock);
    injector.Bind<Service>(&service);
    injector.CommitBindings();

    EXPECT_EQ(service.GetClock(), &clock);
    EXPECT_EQ(service.GetStore(), nullptr);
    ASSERT_FALSE(Lines.empty());
    // This message has the short name Store and not the full one. Only the first line is compared,
    // because the unbound Missing member of the service logs a warning as well.
    EXPECT_EQ(Lines.front(), "Injecting:Store. Can't InjectTo null object.");
    // An empty binding is still a binding: Get returns empty without a warning.
    Lines.clear();
    EXPECT_EQ(injector.Get<Store>(), nullptr);
    EXPECT_TRUE(Lines.empty());
}

TEST_F(InjectorTest, GetWithoutBindingWarnsAndReturnsEmpty) {
    Injector injector;
    EXPECT_EQ(injector.Get<Missing>(), nullptr);
    EXPECT_EQ(Lines, std::vector<std::string>{"Injecting:[WARNING]: Can't find type Test.Wiring.Missing."});
}

TEST_F(InjectorTest, InjectingTwiceGivesTheSameValuesAndOverwritesWithEmpty) {
    Clock clock;
    Injector injector;
    injector.Bind<Clock>(&clock);
    Service service;
    injector.InjectTo(&service);
    injector.InjectTo(&service);
    EXPECT_EQ(service.GetClock(), &clock);

    Injector empty;
    // This injector has no Clock, so the pointer set earlier is replaced by null and not kept.
    // Injecting from a second injector does not add to the first one's work.
    empty.InjectTo(&service);
    EXPECT_EQ(service.GetClock(), nullptr);
}

TEST_F(InjectorTest, SameConcreteTypeSharesOneCachedMemberList) {
    Injector injector;
    Service a, b;
    injector.InjectTo(&a);
    // The caches outlive each injector, and earlier tests may have filled them already. The size
    // is therefore compared with the one after the first injection and not with a fixed number.
    const auto sizeAfterFirst = Injector::FieldsCache().size();
    const auto* list = &Injector::FieldsCache().at(typeid(Service));
    injector.InjectTo(&b);
    EXPECT_EQ(Injector::FieldsCache().size(), sizeAfterFirst);
    EXPECT_EQ(&Injector::FieldsCache().at(typeid(Service)), list);
    // The two fields are _clock and _missing; SetStore is kept in the other cache as the one
    // property.
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(Injector::PropertiesCache().at(typeid(Service)).size(), 1u);
}

TEST_F(InjectorTest, InheritedMembersAndBindingKeyedByTheNamedType) {
    Clock clock;
    Store store;
    MenuView menu;
    PlainView plain;
    ViewUser user;
    Injector injector;
    injector.Bind<Clock>(&clock);
    injector.Bind<Store>(&store);
    injector.Bind<MenuView>(&menu);
    injector.Bind<BaseView>(&plain);  // key BaseView, members of PlainView
    injector.Bind<ViewUser>(&user);
    injector.CommitBindings();

    EXPECT_EQ(menu.BaseClock(), &clock);
    EXPECT_EQ(menu.GetStore(), &store);
    EXPECT_EQ(plain.BaseClock(), &clock);
    EXPECT_EQ(user.View, &plain);  // the BaseView binding, not MenuView
    EXPECT_EQ(injector.Get<BaseView>(), &plain);
    // The names come back in the order of binding. The plain object is listed as BaseView, the
    // type it was bound under, so PlainView does not appear.
    EXPECT_EQ(injector.BoundTypeNames(),
              (std::vector<std::string_view>{"Test.Wiring.Clock", "Test.Wiring.Store", "Test.Wiring.MenuView",
                                             "Test.Wiring.BaseView", "Test.Wiring.ViewUser"}));
}

TEST_F(InjectorTest, OwnedObjectsAreDestroyedWithTheInjectorLatestFirst) {
    std::vector<int> destroyed;
    {
        Injector injector;
        injector.Bind<Tracked>(std::make_unique<Tracked>(&destroyed, 1));
        injector.Bind<OtherTracked>(std::make_unique<OtherTracked>(&destroyed, 2));
        EXPECT_TRUE(destroyed.empty());
    }
    // The reverse order means that an object bound later can still use an earlier owned one in its
    // destructor.
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
}

}  // namespace
