/*
 * Connects one member of T to the handler for its type M. Save reads the member and hands it to
 * the handler's Write; Load passes what the handler's Read returns to SetValue. M is fixed at
 * compile time, while the virtual overrides let one table hold members of different types behind
 * DataMemberInfo<T>.
 */
#pragma once
// A stored member of declared type M in an entity class T, reached through a
// pointer to member.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "persistence/mapper/DataMemberInfo.h"
#include "persistence/mapper/PlayerPrefsFieldFactory.h"
#include "platform/core/TypeName.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

template <class T, StoredValue M>
class TypedDataMemberInfo final : public DataMemberInfo<T> {
public:
    TypedDataMemberInfo(std::string_view name, M T::*member, MemberKind kind)
        : _name(name), _member(member), _kind(kind) {}

    std::string_view Name() const override { return _name; }
    MemberKind Kind() const override { return _kind; }

    std::string_view DeclaredTypeName() const override {
        if constexpr (Engine::NamedType<M>) {
            return M::TypeFullName;
        } else {
            // Static because the function returns a view, which needs text that outlives the call.
            static const std::string name = Demangled(typeid(M).name());
            return name;
        }
    }

    const M& GetValue(const T& entity) const { return entity.*_member; }
    void SetValue(T& entity, M value) const { entity.*_member = std::move(value); }

    void Save(Engine::IPreferenceStore& store, std::string_view key, const T& entity) const override {
        PlayerPrefsFieldFactory::GetHandler<M>().Write(store, key, GetValue(entity));
    }

    void Load(const Engine::IPreferenceStore& store, std::string_view key, T& entity) const override {
        // Tests whether a value is present, not the value itself, so a stored false or 0 is still
        // assigned; nullopt leaves the member alone.
        if (auto value = PlayerPrefsFieldFactory::GetHandler<M>().Read(store, key)) SetValue(entity, std::move(*value));
    }

private:
    static std::string Demangled(const char* mangled) {
        int status = 0;
        // Given a null buffer, __cxa_demangle allocates the text with malloc, so it must be
        // released with free.
        std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
        return status == 0 && text ? std::string(text.get()) : std::string(mangled);
    }

    std::string _name;
    M T::*_member;
    MemberKind _kind;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
