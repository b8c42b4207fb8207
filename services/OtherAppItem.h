#pragma once
// One app of the maker's other-apps list. Any text may be empty. Id is the key
// into the product links and part of an analytics event name, so it holds
// only letters, digits and "_".

#include <string>

namespace Crosswords {

struct OtherAppItem {
    std::string Id;
    std::string Title;
    std::string Description;
    std::string IconUrl;
};

}  // namespace Crosswords
