/*
 * Moves strings between members and string entries; Read asks CheckType first, so GetString runs
 * only on a string entry.
 */
#include "persistence/mapper/StringFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

std::optional<std::string> StringFieldHandler::Read(const Engine::IPreferenceStore& store,
                                                    std::string_view key) const {
    // A number entry is refused, not turned into text.
    if (!CheckType("StringFieldHandler", store, key, Engine::PreferenceType::String)) return std::nullopt;
    return store.GetString(key);
}

void StringFieldHandler::Write(Engine::IPreferenceStore& store, std::string_view key, const std::string& value) const {
    store.SetString(key, value);
}

}  // namespace Assets::Plugins::EntityToPlayerPrefs
