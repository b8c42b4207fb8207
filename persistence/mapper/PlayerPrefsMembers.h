#pragma once
// The stored-member table of an entity class T, collected once from the
// class's own description:
//     template <class Members> static void DescribePrefs(Members& m) {
//         m.EntityId("Id", &CrosswordState::Id);
//         m.Property("Letters", &CrosswordState::Letters);
//     }
// Field(...) and Property(...) name public stored members (fields come before
// properties, each in the order listed), NonPublic(...) a marked member that is
// not public (never stored), EntityId(...) the string member holding the entity
// id. A base class's table is taken in with m.template Inherit<Base>().

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/mapper/DataMemberInfo.h"
#include "persistence/mapper/PlayerPrefsFieldFactory.h"
#include "persistence/mapper/TypedDataMemberInfo.h"
#include "platform/core/TypeName.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

template <class T>
class PlayerPrefsMembers {
public:
    struct EntityIdMember {
        std::string Name;
        std::string T::*Member;
    };

    // The table of T, built on first use.
    static const PlayerPrefsMembers& Of() {
        static const PlayerPrefsMembers table = [] {
            PlayerPrefsMembers members;
            T::DescribePrefs(members);
            members.Finish();
            return members;
        }();
        return table;
    }

    template <class C, class M>
    void Field(std::string_view name, M C::*member) {
        Add(name, member, MemberKind::Field);
    }

    template <class C, class M>
    void Property(std::string_view name, M C::*member) {
        Add(name, member, MemberKind::Property);
    }

    // A member marked as stored that is not public: listed for completeness, never stored.
    template <class C, class M>
    void NonPublic(std::string_view name, M C::*) {
        static_assert(std::is_base_of_v<C, T>, "The member does not belong to this class");
        _nonPublic.emplace_back(name);
    }

    template <class C>
    void EntityId(std::string_view name, std::string C::*member) {
        static_assert(std::is_base_of_v<C, T>, "The member does not belong to this class");
        _entityIds.push_back({std::string(name), static_cast<std::string T::*>(member)});
    }

    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>, "Inherit names a class that is not a base");
        Base::DescribePrefs(*this);
    }

    // Fields first, then properties, each in the order listed.
    const std::vector<std::unique_ptr<DataMemberInfo<T>>>& Stored() const { return _stored; }
    const std::vector<EntityIdMember>& EntityIds() const { return _entityIds; }
    const std::vector<std::string>& NonPublicNames() const { return _nonPublic; }

    const DataMemberInfo<T>* Find(std::string_view name) const {
        for (const auto& member : _stored)
            if (member->Name() == name) return member.get();
        return nullptr;
    }

    bool IsEntityId(std::string_view name) const {
        for (const auto& id : _entityIds)
            if (id.Name == name) return true;
        return false;
    }

private:
    PlayerPrefsMembers() = default;

    template <class C, class M>
    void Add(std::string_view name, M C::*member, MemberKind kind) {
        static_assert(std::is_base_of_v<C, T>, "The member does not belong to this class");
        static_assert(StoredValue<M>,
                      "Not supported field type: a stored member must be std::string, bool, std::int32_t, float, "
                      "Engine::DateTime or an enumeration with Engine::EnumNames");
        auto info = std::make_unique<TypedDataMemberInfo<T, M>>(name, static_cast<M T::*>(member), kind);
        (kind == MemberKind::Field ? _fields : _properties).push_back(std::move(info));
    }

    void Finish() {
        for (auto& field : _fields) _stored.push_back(std::move(field));
        for (auto& property : _properties) _stored.push_back(std::move(property));
        _fields.clear();
        _properties.clear();
    }

    std::vector<std::unique_ptr<DataMemberInfo<T>>> _fields;
    std::vector<std::unique_ptr<DataMemberInfo<T>>> _properties;
    std::vector<std::unique_ptr<DataMemberInfo<T>>> _stored;
    std::vector<EntityIdMember> _entityIds;
    std::vector<std::string> _nonPublic;
};

// A class the preference mapper can store: it names itself and describes its stored members.
template <class T>
concept PrefsEntity = Engine::NamedType<T> && requires(PlayerPrefsMembers<T>& members) {
    T::DescribePrefs(members);
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
