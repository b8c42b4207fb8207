/*
 * Keeps a table of store links by product name and answers which link fits the current language.
 * Awake applies the built-in text and then starts Download, whose result goes through the same
 * ApplyRegionLinks. Parsing builds a separate table, so _products is replaced as a whole or left
 * alone. Wrong types refuse the whole file, while a bad name or link costs only that product or
 * link.
 */
#include "services/ProductLinksManager.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "model/LanguageData.h"
#include "platform/core/Log.h"
#include "platform/core/TaskAwaiters.h"
#include "platform/net/WebRequests.h"
#include "services/DownloadedFiles.h"

namespace Crosswords {
namespace {

using Json = nlohmann::json;

// Returns the link unchanged when it passes the https check, else logs it and returns an empty
// string, which the callers treat as no link.
std::string LinkOrEmpty(const std::string& product, const std::string& member, const std::string& link) {
    if (DownloadedFiles::IsHttpsLink(link)) return link;
    Engine::Log::Info("ProductLinksManager. The link '" + member + "' of product '" + product +
                      "' is not https and is left out.");
    return {};
}

}  // namespace

void ProductLinksManager::Awake() {
    // Comes before the download so that GetApplicationUrl can answer from the built-in links
    // until, or without, a fresh copy.
    ApplyRegionLinks(DefaultRegionLinks);
    StartTask(Download());
}

std::optional<std::map<std::string, ProductLinks>> ProductLinksManager::ParseRegionLinks(std::string_view json,
                                                                                          std::string& error) {
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the root is not an object";
        return std::nullopt;
    }
    const auto products = root.find("products");
    if (products == root.end() || !products->is_array()) {
        error = "\"products\" is missing or not an array";
        return std::nullopt;
    }
    std::map<std::string, ProductLinks> table;
    std::size_t index = 0;
    for (const Json& product : *products) {
        const std::string where = "products[" + std::to_string(index++) + "]";
        if (!product.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
        // Checks each member before any is read: value() and get<std::string>() below throw on a
        // member of another type, and this loop turns that case into a refusal with a message.
        for (const auto& [member, value] : product.items())
            if (!value.is_string()) {
                error = where + "." + member + " is not a string";
                return std::nullopt;
            }
        const std::string name = product.value("name", "");
        if (!DownloadedFiles::IsValidId(name)) {
            Engine::Log::Info("ProductLinksManager. " + where +
                              " is left out: its name is not 1 to 33 letters, digits and \"_\".");
            continue;
        }
        // Tested before the links are read, so a repeated product neither overwrites nor adds to
        // the first one's links.
        if (table.contains(name)) {
            Engine::Log::Info("ProductLinksManager. Product '" + name + "' repeats; the first one is kept.");
            continue;
        }
        ProductLinks links;
        // An absent default gives an empty link too, and the product stays in the table with its
        // region links.
        links.DefaultLink = LinkOrEmpty(name, "default", product.value("default", ""));
        for (const auto& [member, value] : product.items()) {
            // The remaining members are language ids: "de_DE" with an https link becomes
            // RegionLinks["de_DE"].
            if (member == "name" || member == "default") continue;
            std::string link = LinkOrEmpty(name, member, value.get<std::string>());
            // A refused link is not stored, so that language falls back to the default link
            // instead of finding an empty one.
            if (!link.empty()) links.RegionLinks.emplace(member, std::move(link));
        }
        table.emplace(name, std::move(links));
        // Products left out or repeated do not count towards the limit; entries after the last
        // accepted one are neither read nor checked.
        if (table.size() == DownloadedFiles::MaxItems) break;
    }
    return table;
}

bool ProductLinksManager::ApplyRegionLinks(std::string_view json) {
    Engine::Log::Info("ProductLinksManager. Parse region links.");
    std::string error;
    auto table = ParseRegionLinks(json, error);
    if (!table) {
        Engine::Log::Info("ProductLinksManager. Region links are refused (" + error + "); the links in use stay.");
        return false;
    }
    _products = std::move(*table);
    Engine::Log::Info("ProductLinksManager. Region links are parsed. Products count: " +
                      std::to_string(_products.size()));
    return true;
}

// Looks for an exact match of the language id first: with links for "de_DE" only, "de_DE" gets its
// own link and "en_US" gets the default. The result is empty for an unknown product or one without
// a usable default.
std::string ProductLinksManager::GetApplicationUrl(std::string_view id) const {
    const auto found = _products.find(std::string(id));
    if (found == _products.end()) {
        Engine::Log::Info("ProductLinksManager. Can't find product with id: " + std::string(id));
        return {};
    }
    if (LanguageData != nullptr)
        if (auto region = found->second.RegionLinks.find(LanguageData->LanguageId);
            region != found->second.RegionLinks.end())
            return region->second;
    return found->second.DefaultLink;
}

Engine::Task ProductLinksManager::Download() {
    // Without an address the built-in links stay in use for the whole run.
    if (RegionLinksUrl.empty()) co_return;
    Engine::Log::Info("ProductLinksManager. Load region links by url: " + RegionLinksUrl);
    Engine::WebRequest request;
    request.Url = RegionLinksUrl;
    request.MaxBodyBytes = DownloadedFiles::MaxListBytes;
    const Engine::WebResponse response = co_await Engine::WaitFor(Engine::WebRequests::Current().Get(request));
    if (!response.Succeeded()) {
        Engine::Log::Info("ProductLinksManager. Region links loading error: " + response.Error);
        co_return;
    }
    ApplyRegionLinks(response.Body);
}

}  // namespace Crosswords
