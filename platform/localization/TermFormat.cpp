/*
 * Scans the text once from left to right, copying plain characters, collapsing doubled braces and
 * filling numbered places, and gives up at the first malformed brace.
 */
#include "platform/localization/TermFormat.h"

namespace Engine {

std::optional<std::string> TermFormat::Apply(std::string_view text, std::span<const std::string> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t index = 0;
        std::size_t j = i + 1;
        const std::size_t digitsFrom = j;
        // Reads at most three digits, so the index cannot overflow: "{12}" gives 1, then 12, while
        // "{0001}" stops before its fourth digit, finds no '}' there and is malformed.
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - digitsFrom < 3) {
            index = index * 10 + static_cast<std::size_t>(text[j] - '0');
            ++j;
        }
        if (j == digitsFrom || j >= text.size() || text[j] != '}' || index >= values.size()) return std::nullopt;
        // Values go in as they are; braces inside them are not scanned.
        out += values[index];
        i = j;
    }
    return out;
}

}  // namespace Engine
