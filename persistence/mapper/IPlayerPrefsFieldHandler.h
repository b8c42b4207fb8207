#pragma once
// The untyped base of every value handler of the preference mapper, so that
// handlers of different value types can be kept side by side.

#include <string_view>

#include "platform/store/IPreferenceStore.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

class IPlayerPrefsFieldHandler {
public:
    virtual ~IPlayerPrefsFieldHandler() = default;

protected:
    // Logs a stored entry that cannot be read back; the member keeps its value.
    static void ReportDamaged(std::string_view handler, std::string_view key, std::string_view problem);
    // Logs and refuses an entry of another store type than `expected`.
    static bool CheckType(std::string_view handler, const Engine::IPreferenceStore& store, std::string_view key,
                          Engine::PreferenceType expected);
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
