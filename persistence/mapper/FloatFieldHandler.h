/*
 * Ties float members to the preference store through the typed handler interface and keeps no
 * state, so one const instance can serve every float member.
 */
#pragma once

#include "persistence/mapper/PlayerPrefsFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

// 32-bit floats are stored as float entries.
class FloatFieldHandler final : public PlayerPrefsFieldHandler<float> {
public:
    std::optional<float> Read(const Engine::IPreferenceStore& store, std::string_view key) const override;
    void Write(Engine::IPreferenceStore& store, std::string_view key, const float& value) const override;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
