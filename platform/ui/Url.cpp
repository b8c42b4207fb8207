/*
 * Checks links against a short list of schemes, passes accepted ones to the installed opener, and
 * percent-encodes text. Open runs the check itself, so callers need not. The opener is shared by
 * the whole process and starts as one that only logs.
 */
#include "platform/ui/Url.h"

#include <array>
#include <cctype>

#include "platform/core/Log.h"

namespace Engine {
namespace {

class LoggingUrlOpener final : public IUrlOpener {
public:
    void Open(std::string_view url) override { Log::Info("Url. No opener installed, link not opened: " + std::string(url)); }
};

std::unique_ptr<IUrlOpener>& Opener() {
    static std::unique_ptr<IUrlOpener> opener = std::make_unique<LoggingUrlOpener>();
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only text is lowered, so prefix must be in lower case. The cast is needed because tolower is
    // undefined for negative char values.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Url::IsAllowed(std::string_view url) {
    constexpr std::array<std::string_view, 3> schemes = {"https://", "http://", "mailto:"};
    // A bare scheme is refused: "mailto:" fails, while "MAILTO:a" passes.
    for (auto scheme : schemes)
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool Url::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Info("Url. Refused to open '" + std::string(url) + "': only https, http and mailto links are opened.");
        return false;
    }
    Opener()->Open(url);
    return true;
}

std::string Url::Escape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then the low four: '&' is 0x26 and becomes %26.
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

std::unique_ptr<IUrlOpener> Url::Install(std::unique_ptr<IUrlOpener> opener) {
    // Null brings the logging opener back, so Open always has one to call.
    if (!opener) opener = std::make_unique<LoggingUrlOpener>();
    std::swap(Opener(), opener);
    return opener;
}

}  // namespace Engine
