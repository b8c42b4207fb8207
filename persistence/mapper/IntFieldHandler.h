/*
 * Declares the std::int32_t side of the typed handler interface; both methods are const and the
 * class has no fields, so GetHandler can share one static instance.
 */
#pragma once

#include <cstdint>

#include "persistence/mapper/PlayerPrefsFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

// 32-bit integers are stored as integer entries.
class IntFieldHandler final : public PlayerPrefsFieldHandler<std::int32_t> {
public:
    std::optional<std::int32_t> Read(const Engine::IPreferenceStore& store, std::string_view key) const override;
    void Write(Engine::IPreferenceStore& store, std::string_view key, const std::int32_t& value) const override;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
