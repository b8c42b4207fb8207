#pragma once
// The store links of one product: the default one and one per language id ("de_DE").

#include <map>
#include <string>

namespace Crosswords {

struct ProductLinks {
    std::string DefaultLink;
    std::map<std::string, std::string> RegionLinks;
};

}  // namespace Crosswords
