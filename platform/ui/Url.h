#pragma once
// Opening links and escaping text for them. Only https, http and mailto links
// are handed to the installed opener; anything else is refused with a log line.
// Until a back end installs its opener, links are only logged.

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/IUrlOpener.h"

namespace Engine {

class Url {
public:
    // True when the link was handed to the opener.
    static bool Open(std::string_view url);
    // The scheme check on its own: "https:", "http:" or "mailto:" (any case) with something after it.
    static bool IsAllowed(std::string_view url);
    // Percent-encodes every byte except the unreserved characters A-Z a-z 0-9 - _ . ~
    // (a space becomes %20), as a URI data string.
    static std::string Escape(std::string_view text);

    static std::unique_ptr<IUrlOpener> Install(std::unique_ptr<IUrlOpener> opener);
};

}  // namespace Engine
