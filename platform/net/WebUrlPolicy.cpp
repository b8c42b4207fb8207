/*
 * Judges an address by its characters and its prefix, without parsing it fully; an empty string
 * means allowed, otherwise the text is the reason for refusal.
 */
#include "platform/net/WebUrlPolicy.h"

#include <cctype>

namespace Engine {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool HasHostAfter(std::string_view url, std::size_t schemeLength) {
    return url.size() > schemeLength && url[schemeLength] != '/' && url[schemeLength] != ':';
}

}  // namespace

std::string WebUrlPolicy::Check(std::string_view url) const {
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7F) return "the address holds a space, a control or a non-ASCII character";
    constexpr std::string_view https = "https://";
    if (StartsWithNoCase(url, https)) {
        if (!HasHostAfter(url, https.size())) return "the address names no host";
        return {};
    }
    constexpr std::string_view loopback = "http://127.0.0.1";
    if (_allowLoopbackHttp && StartsWithNoCase(url, loopback)) {
        const std::string_view rest = url.substr(loopback.size());
        if (rest.empty() || rest.front() == ':' || rest.front() == '/') return {};
    }
    return "only https addresses are requested";
}

}  // namespace Engine
