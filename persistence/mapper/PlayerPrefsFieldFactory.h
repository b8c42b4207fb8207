#pragma once
// Hands out the value handler for a member's declared type. The handlers of
// string, bool, int, float and date-time are created on first use and shared;
// one enumeration handler per enumeration type is created on first use and
// kept in a map.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "persistence/mapper/BoolFieldHandler.h"
#include "persistence/mapper/DateTime.h"
#include "persistence/mapper/DateTimeFieldHandler.h"
#include "persistence/mapper/EnumFieldHandler.h"
#include "persistence/mapper/FloatFieldHandler.h"
#include "persistence/mapper/IntFieldHandler.h"
#include "persistence/mapper/StringFieldHandler.h"
#include "platform/core/EnumNames.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

// The declared member types the store can hold.
template <class V>
concept StoredValue = std::same_as<V, std::string> || std::same_as<V, bool> || std::same_as<V, std::int32_t> ||
                      std::same_as<V, float> || std::same_as<V, Engine::DateTime> || Engine::NamedEnum<V>;

class PlayerPrefsFieldFactory {
public:
    template <StoredValue V>
    static const PlayerPrefsFieldHandler<V>& GetHandler() {
        if constexpr (std::same_as<V, std::string>) {
            static const StringFieldHandler handler;
            return handler;
        } else if constexpr (std::same_as<V, bool>) {
            static const BoolFieldHandler handler;
            return handler;
        } else if constexpr (std::same_as<V, std::int32_t>) {
            static const IntFieldHandler handler;
            return handler;
        } else if constexpr (std::same_as<V, float>) {
            static const FloatFieldHandler handler;
            return handler;
        } else if constexpr (std::same_as<V, Engine::DateTime>) {
            static const DateTimeFieldHandler handler;
            return handler;
        } else {
            auto& handlers = EnumHandlers();
            auto [it, inserted] = handlers.try_emplace(std::type_index(typeid(V)));
            if (inserted) it->second = std::make_unique<EnumFieldHandler<V>>();
            return static_cast<const EnumFieldHandler<V>&>(*it->second);
        }
    }

private:
    static std::unordered_map<std::type_index, std::unique_ptr<IPlayerPrefsFieldHandler>>& EnumHandlers();
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
