#pragma once

#include <optional>
#include <string_view>

#include "persistence/mapper/PlayerPrefsFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

// Booleans are stored as string entries: "__bool." followed by "True" or "False".
class BoolFieldHandler final : public PlayerPrefsFieldHandler<bool> {
public:
    static constexpr std::string_view ValuePrefix = "__bool.";

    // The prefix is removed if present; the rest is "True" or "False" in any
    // case, blanks around it ignored.
    static std::optional<bool> Parse(std::string_view stored);

    std::optional<bool> Read(const Engine::IPreferenceStore& store, std::string_view key) const override;
    void Write(Engine::IPreferenceStore& store, std::string_view key, const bool& value) const override;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
