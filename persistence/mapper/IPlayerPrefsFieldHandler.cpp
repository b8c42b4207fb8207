/*
 * Builds the warnings for stored entries that cannot be read back: CheckType compares the entry's
 * type with the expected one and passes a mismatch to ReportDamaged, which logs it.
 */
#include "persistence/mapper/IPlayerPrefsFieldHandler.h"

#include <string>

#include "platform/core/Log.h"

namespace Assets::Plugins::EntityToPlayerPrefs {
namespace {

std::string_view TypeWord(Engine::PreferenceType type) {
    switch (type) {
        case Engine::PreferenceType::Int: return "integer";
        case Engine::PreferenceType::Float: return "float";
        case Engine::PreferenceType::String: return "string";
        // Any other type appears in the message as "a no entry".
        default: return "no";
    }
}

}  // namespace

void IPlayerPrefsFieldHandler::ReportDamaged(std::string_view handler, std::string_view key,
                                             std::string_view problem) {
    std::string text(handler);
    text += ". Ignored the damaged stored value of ";
    text += key;
    text += ": ";
    text += problem;
    text += "; the member keeps its value.";
    Engine::Log::Warning(text);
}

// A float entry where an integer is expected logs "it is a float entry, expected an integer entry"
// and returns false. The store is only read, so the entry stays in place.
bool IPlayerPrefsFieldHandler::CheckType(std::string_view handler, const Engine::IPreferenceStore& store,
                                         std::string_view key, Engine::PreferenceType expected) {
    const auto actual = store.TypeOf(key);
    if (actual == expected) return true;
    std::string problem = "it is ";
    problem += actual == Engine::PreferenceType::Int ? "an " : "a ";
    problem += TypeWord(actual);
    problem += " entry, expected ";
    problem += expected == Engine::PreferenceType::Int ? "an " : "a ";
    problem += TypeWord(expected);
    problem += " entry";
    ReportDamaged(handler, key, problem);
    return false;
}

}  // namespace Assets::Plugins::EntityToPlayerPrefs
