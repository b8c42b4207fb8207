#pragma once
// Opens the store page of another app of the maker: its link from the product
// links, announced on OtherAppItemOpened (analytics counts the tap). Only an
// https link is handed to the platform; anything else is logged and not opened.

#include <string_view>

namespace Crosswords {

class ProductLinksManager;

class OtherAppsSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.OtherAppsSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&OtherAppsSystem::ProductLinksManager);
    }

    Crosswords::ProductLinksManager* ProductLinksManager = nullptr;

    // True when the link was handed to the platform.
    bool Redirect(std::string_view appId);
};

}  // namespace Crosswords
