#pragma once
// The store link of every product of the maker, by language: read from the
// region-links file shipped with the game, then replaced once by a fresh copy
// from RegionLinksUrl when that download arrives and passes the checks.
//
// The file: { "products": [ { "name": "<product id>", "default": "<link>",
// "<language id such as de_DE>": "<link>", ... } ] }. A file that is not JSON,
// has no "products" array or a member of the wrong type is refused as a whole
// and the table in use stays. A product whose name is not a valid id is left
// out; a link that is not https is left out (a product without a usable
// default then has an empty one). When a name repeats, the first product wins.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/ManagerBase.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Task.h"
#include "services/ProductLinks.h"

namespace Crosswords {

class LanguageData;

class ProductLinksManager final : public Engine::Cloneable<ProductLinksManager, Assets::Scripts::Managers::ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.ProductLinksManager";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&ProductLinksManager::LanguageData);
    }

    Crosswords::LanguageData* LanguageData = nullptr;
    // Editor values: the shipped file's text and the download address (a setting of the build target).
    std::string DefaultRegionLinks;
    std::string RegionLinksUrl;

    // The link for the current language if the product has one, else its default;
    // an empty text (logged) for an unknown product.
    std::string GetApplicationUrl(std::string_view id) const;

    // Reads a region-links file; nothing, with `error` set, for a file refused as a whole.
    static std::optional<std::map<std::string, ProductLinks>> ParseRegionLinks(std::string_view json, std::string& error);
    // Parses `json` and, when it passes, makes it the table in use. False when refused (logged).
    bool ApplyRegionLinks(std::string_view json);

    std::size_t ProductsCount() const { return _products.size(); }

protected:
    void Awake() override;

private:
    Engine::Task Download();

    std::map<std::string, ProductLinks> _products;
};

}  // namespace Crosswords
