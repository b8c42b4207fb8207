#pragma once
// A small type-keyed injector: one object per bound type; every bound object
// then gets its injected members set to the objects bound under the members'
// declared types.
//
// How members are marked. C++ has no attributes that can be read at run time,
// so a class lists its injected members in a static member function template
// (it can be declared before this header is included, and can reach the
// class's private members):
//
//     class GameplaySystem {
//     public:
//         static constexpr std::string_view TypeFullName = "Crosswords.GameplaySystem";
//         template <class Members> static void DescribeInjections(Members& m) {
//             m.Field(&GameplaySystem::_field);            // an injected field
//             m.Property(&GameplaySystem::_crosswordData); // an injected property
//         }
//     private:
//         CrosswordField* _field = nullptr;
//         Crosswords::CrosswordData* _crosswordData = nullptr;
//     };
//
// - Fields and properties. A class's injected members are split into fields
//   (m.Field) and properties (m.Property); both are plain data members of type
//   `X*` (raw, non-owning). A property may instead be given by its setter,
//   m.Property(&C::SetX) with `void SetX(X*)`. All fields of an object are
//   filled before any of its properties; within each group the table order
//   holds.
// - Declared type. A member of type `X*` is filled with the object bound under
//   exactly `X` (Bind<X>); an object bound under a derived type does not count.
//   X must declare `TypeFullName` (platform/core/TypeName.h).
// - Inheritance. A derived class starts its table with
//   `m.template Inherit<Base>();`, which runs Base's own table. The members of
//   the object's own class are taken at any visibility and inherited ones only
//   when they are not private; so a base class's table lists only its
//   protected and public injected members (a base whose private members must be
//   filled keeps them protected instead). A derived class without a table of
//   its own uses its base's table; a class with no table anywhere has no
//   injected members.
// - Concrete type. The member lists are those of the object's concrete type as
//   the bind call sees it: Bind<T>(object) takes the object's own static type
//   (which may derive from T) for its member lists, keyed by T.
//
// The member lists are collected once per concrete type and kept for the life
// of the process (FieldsCache, PropertiesCache). Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "frame/MemberCollector.h"
#include "frame/TypeKey.h"
#include "platform/core/TypeName.h"

namespace Injection {

class Injector {
public:
    using Cache = std::unordered_map<std::type_index, MemberList>;

    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    // Binds T to an object the injector does not own (a scene object); the
    // object may be empty. Throws std::invalid_argument
    // "Injector contains instance of type '<T's full name>'." when T is
    // already bound, and changes nothing then.
    template <Engine::NamedType T, class U>
        requires std::is_base_of_v<T, U>
    void Bind(U* object) {
        AddBinding(TypeKey::Of<T>(), static_cast<T*>(object), object ? MakeInjectStep(object) : InjectStep{}, {});
    }

    template <Engine::NamedType T>
    void Bind(std::nullptr_t) {
        AddBinding(TypeKey::Of<T>(), nullptr, {}, {});
    }

    // Binds T to a new object that the injector owns from now on; it is
    // destroyed with the injector, after every object bound later.
    template <Engine::NamedType T, class U>
        requires std::is_base_of_v<T, U>
    void Bind(std::unique_ptr<U> object) {
        U* raw = object.get();
        std::shared_ptr<void> owned(std::move(object));
        AddBinding(TypeKey::Of<T>(), static_cast<T*>(raw), raw ? MakeInjectStep(raw) : InjectStep{}, std::move(owned));
    }

    // Says that this game has no T on purpose (a feature it lacks): members of
    // type T stay empty and Get<T> returns empty, without the lookup warning.
    // T gets no binding (BoundTypeNames leaves it out) and can still be bound.
    template <Engine::NamedType T>
    void DeclareAbsent() {
        _absent.insert(std::type_index(typeid(T)));
    }
    // Injects every bound object in binding order; an empty binding is logged
    // ("Injecting:<short name>. Can't InjectTo null object.") and skipped.
    void CommitBindings();

    // Fills the injected members of an object (fields, then properties) with
    // the objects bound under their declared types; a member whose type is not
    // bound is set to empty and the lookup warning is logged. An empty object is
    // logged like an empty binding and left alone.
    template <class C>
    void InjectTo(C* object) {
        if (object == nullptr) {
            LogNullObject(ShortNameFor<C>());
            return;
        }
        InjectMembers(object, Members<C>());
    }

    // The object bound under T (empty if the binding is empty). Without a
    // binding, and unless T was declared absent, logs "Injecting:[WARNING]: Can't find type <full name>." and
    // returns empty.
    template <Engine::NamedType T>
    T* Get() const {
        return static_cast<T*>(Get(TypeKey::Of<T>()));
    }
    void* Get(const TypeKey& type) const;

    // Whether T has a binding (empty or not).
    template <Engine::NamedType T>
    bool IsBound() const {
        return _index.contains(std::type_index(typeid(T)));
    }

    // The bound types in binding order (their full names).
    std::vector<std::string_view> BoundTypeNames() const;

    // The process-wide member lists, by concrete type.
    static const Cache& FieldsCache() { return MutableFieldsCache(); }
    static const Cache& PropertiesCache() { return MutablePropertiesCache(); }

    // The cached member lists of concrete type C, collected on first use.
    struct MemberLists {
        const MemberList* Fields;
        const MemberList* Properties;
    };
    template <class C>
    static MemberLists Members() {
        const std::type_index type(typeid(C));
        auto& fields = MutableFieldsCache();
        auto& properties = MutablePropertiesCache();
        auto found = fields.find(type);
        if (found == fields.end()) {
            Detail::MemberCollector<C> collector;
            if constexpr (Detail::Describes<C>) C::DescribeInjections(collector);
            found = fields.emplace(type, std::move(collector.Fields)).first;
            properties.emplace(type, std::move(collector.Properties));
        }
        return MemberLists{&found->second, &properties.at(type)};
    }

private:
    using InjectStep = std::function<void(Injector&)>;

    struct Binding {
        TypeKey Key;
        void* Object;
        InjectStep Inject;
        std::shared_ptr<void> Owned;
    };

    template <class U>
    static InjectStep MakeInjectStep(U* object) {
        return [object](Injector& injector) { injector.InjectTo(object); };
    }

    template <class C>
    static std::string_view ShortNameFor() {
        if constexpr (Engine::NamedType<C>)
            return Engine::ShortTypeName<C>();
        else
            return typeid(C).name();
    }

    void AddBinding(TypeKey key, void* object, InjectStep inject, std::shared_ptr<void> owned);
    void InjectMembers(void* object, MemberLists members);
    static void LogNullObject(std::string_view shortName);

    static Cache& MutableFieldsCache();
    static Cache& MutablePropertiesCache();

    std::vector<Binding> _objects;
    std::unordered_map<std::type_index, std::size_t> _index;
    std::unordered_set<std::type_index> _absent;
};

}  // namespace Injection
