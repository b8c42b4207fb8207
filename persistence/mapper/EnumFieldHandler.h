#pragma once

#include <string>

#include "persistence/mapper/PlayerPrefsFieldHandler.h"
#include "platform/core/EnumNames.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

// Enumerations are stored as string entries holding the value's name; reading
// takes a value name (case-sensitive) or a decimal number.
template <Engine::NamedEnum E>
class EnumFieldHandler final : public PlayerPrefsFieldHandler<E> {
public:
    std::optional<E> Read(const Engine::IPreferenceStore& store, std::string_view key) const override {
        if (!IPlayerPrefsFieldHandler::CheckType("EnumFieldHandler", store, key, Engine::PreferenceType::String))
            return std::nullopt;
        const std::string stored = store.GetString(key);
        if (auto value = Engine::ParseEnum<E>(stored)) return value;
        IPlayerPrefsFieldHandler::ReportDamaged("EnumFieldHandler", key,
                                                "\"" + stored + "\" is not a value of the enumeration");
        return std::nullopt;
    }

    void Write(Engine::IPreferenceStore& store, std::string_view key, const E& value) const override {
        store.SetString(key, Engine::EnumToString(value));
    }
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
