#pragma once
// Saves whole objects to the preference store and loads them back: every
// stored member becomes one entry under the key
//     "__entity" "." <short type name> "." <entity id> "." <member name>
// An entity class declares TypeFullName and a DescribePrefs table (see
// PlayerPrefsMembers.h). Errors of the class's description are raised as
// std::invalid_argument; stored values that cannot be read back are logged
// and leave their members as they were.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/mapper/PlayerPrefsMembers.h"
#include "platform/core/TypeName.h"
#include "platform/store/PlayerPrefs.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

class PlayerPrefsMapper {
public:
    static constexpr std::string_view EntityKeyPrefix = "__entity";
    static constexpr std::string_view SingleEntityId = "__single";

    template <PrefsEntity T>
    static std::string GetEntityId(const T& entity) {
        const auto& ids = PlayerPrefsMembers<T>::Of().EntityIds();
        if (ids.size() > 1) throw MoreThanOneEntityId<T>();
        if (ids.empty()) return std::string(SingleEntityId);
        return entity.*(ids.front().Member);
    }

    template <PrefsEntity T>
    static void SetEntityId(T& entity, std::string_view id) {
        const auto& ids = PlayerPrefsMembers<T>::Of().EntityIds();
        if (ids.size() > 1) throw MoreThanOneEntityId<T>();
        if (ids.empty())
            throw std::invalid_argument("Entity " + std::string(T::TypeFullName) +
                                        " doesn't contain EntityId attribute.");
        entity.*(ids.front().Member) = std::string(id);
    }

    static std::string GetFieldKey(std::string_view entityId, std::string_view entityType,
                                   std::string_view memberName) {
        std::string key;
        key.reserve(EntityKeyPrefix.size() + entityType.size() + entityId.size() + memberName.size() + 3);
        key += EntityKeyPrefix;
        key += '.';
        key += Engine::ShortNameOf(entityType);
        key += '.';
        key += entityId;
        key += '.';
        key += memberName;
        return key;
    }

    template <PrefsEntity T>
    static std::string GetFieldKey(std::string_view entityId, const DataMemberInfo<T>& member) {
        return GetFieldKey(entityId, Engine::ShortTypeName<T>(), member.Name());
    }

    // The key of one named member, with the entity id of `entity` and the type T named at the call.
    template <PrefsEntity T>
    static std::string GetFieldKey(const T& entity, std::string_view memberName) {
        return GetFieldKey(GetEntityId(entity), Engine::ShortTypeName<T>(), memberName);
    }

    template <PrefsEntity T>
    static bool HasKey(const T& entity, std::string_view memberName) {
        return Engine::PlayerPrefs::Store().HasKey(GetFieldKey(entity, memberName));
    }

    // Writes every stored member, then flushes the store once.
    template <PrefsEntity T>
    static void Save(const T& entity) {
        const std::string entityId = GetEntityId(entity);
        auto& store = Engine::PlayerPrefs::Store();
        for (const auto& member : PlayerPrefsMembers<T>::Of().Stored())
            member->Save(store, GetFieldKey(entityId, *member), entity);
        store.Flush();
    }

    template <PrefsEntity T>
    static void Load(T& entity) {
        Load(entity, GetEntityId(entity));
    }

    // Members with an entry take the stored value; the others keep theirs.
    // The entity-id member is not touched. Nothing is flushed.
    template <PrefsEntity T>
    static void Load(T& entity, std::string_view entityId) {
        const auto& store = Engine::PlayerPrefs::Store();
        const auto& members = PlayerPrefsMembers<T>::Of();
        for (const auto& member : members.Stored()) {
            if (members.IsEntityId(member->Name())) continue;
            const std::string key = GetFieldKey(entityId, *member);
            if (store.HasKey(key)) member->Load(store, key, entity);
        }
    }

    template <PrefsEntity T>
    static void Load(std::vector<T>& entities) {
        for (auto& entity : entities) Load(entity);
    }

    template <PrefsEntity T>
    static T Load() {
        T entity{};
        Load(entity);
        return entity;
    }

    template <PrefsEntity T>
    static T Load(std::string_view entityId) {
        T entity{};
        Load(entity, entityId);
        SetEntityId(entity, entityId);
        return entity;
    }

    // The keys of every stored member, in member order.
    template <PrefsEntity T>
    static std::vector<std::string> GetEntityKeys(const T& entity) {
        const std::string entityId = GetEntityId(entity);
        std::vector<std::string> keys;
        for (const auto& member : PlayerPrefsMembers<T>::Of().Stored()) keys.push_back(GetFieldKey(entityId, *member));
        return keys;
    }

    template <PrefsEntity T>
    static void Delete(const T& entity) {
        auto& store = Engine::PlayerPrefs::Store();
        for (const auto& key : GetEntityKeys(entity)) store.DeleteKey(key);
        store.Flush();
    }

    template <PrefsEntity T>
    static void Delete(const T& entity, std::string_view memberName) {
        auto& store = Engine::PlayerPrefs::Store();
        store.DeleteKey(GetFieldKey(entity, memberName));
        store.Flush();
    }

private:
    template <PrefsEntity T>
    static std::invalid_argument MoreThanOneEntityId() {
        return std::invalid_argument("Entity " + std::string(T::TypeFullName) +
                                     " contains more than one EntityId attribute.");
    }
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
