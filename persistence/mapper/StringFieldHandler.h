/*
 * Gives std::string members their stateless handler; Read returns an optional, so an empty stored
 * string stays distinct from an entry that could not be read.
 */
#pragma once

#include <string>

#include "persistence/mapper/PlayerPrefsFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

// Strings are stored as string entries, unchanged.
class StringFieldHandler final : public PlayerPrefsFieldHandler<std::string> {
public:
    std::optional<std::string> Read(const Engine::IPreferenceStore& store, std::string_view key) const override;
    void Write(Engine::IPreferenceStore& store, std::string_view key, const std::string& value) const override;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
