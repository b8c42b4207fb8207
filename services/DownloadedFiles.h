#pragma once
// The checks every file from outside the game passes before it replaces a
// shipped copy: limits on sizes, and the one shape of an app id.

#include <cstddef>
#include <string_view>

namespace Crosswords {

class DownloadedFiles {
public:
    DownloadedFiles() = delete;

    // A list file larger than this is refused by the web request itself.
    static constexpr std::size_t MaxListBytes = 256 * 1024;
    // "TapRef_" and the id stay within the 40 characters of an event name.
    static constexpr std::size_t MaxIdLength = 33;
    static constexpr std::size_t MaxTextLength = 400;
    static constexpr std::size_t MaxUrlLength = 2048;
    static constexpr std::size_t MaxItems = 100;

    // 1 to MaxIdLength letters (A-Z, a-z), digits and "_".
    static bool IsValidId(std::string_view id);
    // An https link ("https://" and something after it, any case, no control
    // characters or spaces), at most MaxUrlLength bytes.
    static bool IsHttpsLink(std::string_view url);
};

}  // namespace Crosswords
