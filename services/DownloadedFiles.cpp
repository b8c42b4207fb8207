/*
 * Checks ids and links by plain byte comparison, independent of locale.
 */
#include "services/DownloadedFiles.h"

namespace Crosswords {

bool DownloadedFiles::IsValidId(std::string_view id) {
    if (id.empty() || id.size() > MaxIdLength) return false;
    for (char c : id) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') return false;
    }
    return true;
}

bool DownloadedFiles::IsHttpsLink(std::string_view url) {
    constexpr std::string_view Scheme = "https://";
    // The scheme alone is refused; something must follow it.
    if (url.size() <= Scheme.size() || url.size() > MaxUrlLength) return false;
    for (std::size_t i = 0; i < Scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != Scheme[i]) return false;
    }
    // The cast matters where char is signed: bytes from 0x80 up would be negative and refused as
    // control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace Crosswords
