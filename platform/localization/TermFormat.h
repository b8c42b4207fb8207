#pragma once
// Fills the numbered places of a translated text: "{0} of {1}" with two
// values. "{{" and "}}" stand for single braces. A text whose braces do not
// form such places (a stray "{", "{x}", a number past the values) cannot be
// filled: Apply says so instead of guessing or throwing.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class TermFormat {
public:
    TermFormat() = delete;

    // The text with every place filled, or nothing when the text is malformed.
    static std::optional<std::string> Apply(std::string_view text, std::span<const std::string> values);
};

}  // namespace Engine
