/*
 * Holds the one map that all enumeration handlers share; each handler sits on the heap, so its
 * address survives map growth.
 */
#include "persistence/mapper/PlayerPrefsFieldFactory.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

std::unordered_map<std::type_index, std::unique_ptr<IPlayerPrefsFieldHandler>>& PlayerPrefsFieldFactory::EnumHandlers() {
    static std::unordered_map<std::type_index, std::unique_ptr<IPlayerPrefsFieldHandler>> handlers;
    return handlers;
}

}  // namespace Assets::Plugins::EntityToPlayerPrefs
