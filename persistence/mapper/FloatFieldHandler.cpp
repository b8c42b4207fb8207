/*
 * Keeps floats as native float entries, with no prefix or text parsing. Reading yields no value
 * when the type check fails; otherwise the number is returned unchecked.
 */
#include "persistence/mapper/FloatFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

std::optional<float> FloatFieldHandler::Read(const Engine::IPreferenceStore& store, std::string_view key) const {
    if (!CheckType("FloatFieldHandler", store, key, Engine::PreferenceType::Float)) return std::nullopt;
    return store.GetFloat(key);
}

void FloatFieldHandler::Write(Engine::IPreferenceStore& store, std::string_view key, const float& value) const {
    store.SetFloat(key, value);
}

}  // namespace Assets::Plugins::EntityToPlayerPrefs
