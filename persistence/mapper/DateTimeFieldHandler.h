#pragma once

#include <optional>
#include <string_view>

#include "persistence/mapper/DateTime.h"
#include "persistence/mapper/PlayerPrefsFieldHandler.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

// Date-times are stored as string entries: "__dt." followed by the decimal
// text of the 64-bit binary form.
class DateTimeFieldHandler final : public PlayerPrefsFieldHandler<Engine::DateTime> {
public:
    static constexpr std::string_view ValuePrefix = "__dt.";

    // The prefix is removed if present; an empty rest is the zero date-time,
    // otherwise the rest is a signed 64-bit decimal holding the binary form.
    static std::optional<Engine::DateTime> Parse(std::string_view stored);

    std::optional<Engine::DateTime> Read(const Engine::IPreferenceStore& store, std::string_view key) const override;
    void Write(Engine::IPreferenceStore& store, std::string_view key, const Engine::DateTime& value) const override;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
