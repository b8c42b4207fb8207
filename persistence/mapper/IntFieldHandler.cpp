/*
 * Moves integers between members and integer entries; Write stores without a check, while Read
 * goes through CheckType first.
 */
#include "persistence/mapper/IntFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

std::optional<std::int32_t> IntFieldHandler::Read(const Engine::IPreferenceStore& store, std::string_view key) const {
    // A float entry of 3.0 is logged and refused, not converted to 3.
    if (!CheckType("IntFieldHandler", store, key, Engine::PreferenceType::Int)) return std::nullopt;
    return store.GetInt(key);
}

void IntFieldHandler::Write(Engine::IPreferenceStore& store, std::string_view key, const std::int32_t& value) const {
    store.SetInt(key, value);
}

}  // namespace Assets::Plugins::EntityToPlayerPrefs
