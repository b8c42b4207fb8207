#pragma once
// One stored member of an entity class T (a field or a property): its name,
// its declared type, and saving or loading its value through the handler of
// that type.

#include <string_view>

#include "platform/store/IPreferenceStore.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

enum class MemberKind { Field, Property };

template <class T>
class DataMemberInfo {
public:
    virtual ~DataMemberInfo() = default;

    virtual std::string_view Name() const = 0;
    virtual std::string_view DeclaredTypeName() const = 0;
    virtual MemberKind Kind() const = 0;

    // Writes the member's current value of `entity` under `key`.
    virtual void Save(Engine::IPreferenceStore& store, std::string_view key, const T& entity) const = 0;
    // Sets the member of `entity` to the value stored under `key`; an entry
    // that cannot be read back leaves the member as it is (and is logged).
    virtual void Load(const Engine::IPreferenceStore& store, std::string_view key, T& entity) const = 0;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
