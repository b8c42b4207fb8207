/*
 * Keeps a list of apps, hands them to panels in rotation and fetches their icons. Initialize
 * applies the shipped text and starts DownloadList, and both sources go through ApplyOtherApps,
 * which parses first and swaps the list only on success. Refresh binds the next app to a panel and
 * starts LoadIcon when its icon is neither cached nor failed. The icon cache and the in-flight and
 * failed sets are keyed by item address, so they are valid for one list; _listGeneration tells a
 * resumed LoadIcon whether its list is still in use.
 */
#include "services/OtherAppsManager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <utility>

#include "model/LanguageData.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TaskAwaiters.h"
#include "platform/image/ImageDecoders.h"
#include "platform/net/WebRequests.h"
#include "platform/ui/Sprite.h"
#include "services/DownloadedFiles.h"
#include "services/OtherAppPanel.h"

namespace Crosswords {
namespace {

using Json = nlohmann::json;
using Assets::Scripts::Build::TargetPlatform;

}  // namespace

std::string_view OtherAppsManager::PlatformMember(TargetPlatform platform) {
    switch (platform) {
        case TargetPlatform::Android:
            return "android";
        case TargetPlatform::iOS:
            return "ios";
        case TargetPlatform::Desktop:
            // The file has no desktop list; the Android list's store links are
            // web pages that any desktop browser opens.
            return "android";
    }
    // Reached only by a value outside the cases above, since each of them returns.
    throw std::invalid_argument("Not supported platform: " + Engine::EnumToString(platform));
}

std::optional<std::vector<OtherAppItem>> OtherAppsManager::ParseOtherAppItems(std::string_view json,
                                                                              std::string_view platform,
                                                                              std::string_view language,
                                                                              std::string& error) {
    Engine::Log::Info("OtherAppsManager. Parse other apps json.");
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which is checked next.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the root is not an object";
        return std::nullopt;
    }
    std::vector<OtherAppItem> items;
    const auto platformMember = root.find(std::string(platform));
    // A missing platform or language falls through to the successful return with no items. That
    // differs from nullopt: ApplyOtherApps then replaces the list in use with an empty one.
    if (platformMember != root.end()) {
        if (!platformMember->is_object()) {
            error = "\"" + std::string(platform) + "\" is not an object";
            return std::nullopt;
        }
        const auto languageMember = platformMember->find(std::string(language));
        if (languageMember != platformMember->end()) {
            const std::string where = std::string(platform) + "." + std::string(language);
            if (!languageMember->is_array()) {
                error = where + " is not an array";
                return std::nullopt;
            }
            std::size_t index = 0;
            for (const Json& app : *languageMember) {
                // The index counts entries of the file, including those left out, so a message
                // such as "android.en[2]" points at the third entry as written.
                const std::string at = where + "[" + std::to_string(index++) + "]";
                if (!app.is_object()) {
                    error = at + " is not an object";
                    return std::nullopt;
                }
                OtherAppItem item;
                // Each known member is copied into its field. An absent one leaves the field
                // empty, while one of another type, null included, refuses the whole file. Members
                // with other names are ignored.
                for (auto [key, field] : {std::pair{"id", &item.Id}, std::pair{"title", &item.Title},
                                          std::pair{"description", &item.Description},
                                          std::pair{"icon_url", &item.IconUrl}}) {
                    const auto member = app.find(key);
                    if (member == app.end()) continue;
                    if (!member->is_string()) {
                        error = at + "." + key + " is not a string";
                        return std::nullopt;
                    }
                    *field = member->get<std::string>();
                }
                // From here on a bad value costs only this app and not the file. The check also
                // covers an entry without an id, whose Id is still empty.
                if (!DownloadedFiles::IsValidId(item.Id)) {
                    Engine::Log::Info("OtherAppsManager. " + at +
                                      " is left out: its id is not 1 to 33 letters, digits and \"_\".");
                    continue;
                }
                // size() counts bytes, so a text with non-ASCII letters in UTF-8 reaches the limit
                // with fewer characters.
                if (item.Title.size() > DownloadedFiles::MaxTextLength ||
                    item.Description.size() > DownloadedFiles::MaxTextLength) {
                    Engine::Log::Info("OtherAppsManager. " + at + " is left out: its texts are too long.");
                    continue;
                }
                // An overlong address costs the app its icon only: Refresh starts no download for
                // an empty IconUrl.
                if (item.IconUrl.size() > DownloadedFiles::MaxUrlLength) item.IconUrl.clear();
                items.push_back(std::move(item));
                // Only accepted apps count towards the limit. Entries after the last accepted one
                // are not looked at, so a wrong type there does not refuse the file.
                if (items.size() == DownloadedFiles::MaxItems) break;
            }
        }
    }
    Engine::Log::Info("OtherAppsManager. Items are parsed, count: " + std::to_string(items.size()));
    return items;
}

std::string OtherAppsManager::LanguageOnlyId() const {
    return LanguageData != nullptr ? LanguageData->LanguageOnlyId() : std::string("en");
}

bool OtherAppsManager::ApplyOtherApps(std::string_view json) {
    std::string error;
    auto items = ParseOtherAppItems(json, PlatformMember(Platform()), LanguageOnlyId(), error);
    if (!items) {
        Engine::Log::Info("OtherAppsManager. Other apps file is refused (" + error + "); the apps in use stay.");
        return false;
    }
    // Nothing has been changed up to here, so a refused file leaves the list, the icons and the
    // rotation as they were.
    _otherAppItems.clear();
    for (OtherAppItem& item : *items) _otherAppItems.push_back(std::make_shared<const OtherAppItem>(std::move(item)));
    // The keys are addresses of items just released. A later item could get the same address, so
    // entries kept from the old list could be taken for its own.
    _iconTextures.clear();
    _iconsInFlight.clear();
    _iconsFailed.clear();
    _nextOtherAppItemIndex = 0;
    // Makes each LoadIcon still waiting from the old list stop without touching the new list's
    // sets or binding its picture.
    ++_listGeneration;
    return true;
}

void OtherAppsManager::Initialize() {
    // Applied before the download starts, so panels have apps to show meanwhile and the downloaded
    // list comes second and replaces this one.
    ApplyOtherApps(OtherAppsData);
    StartTask(DownloadList());
}

void OtherAppsManager::Refresh(OtherAppPanel& panel) {
    if (_otherAppItems.empty()) {
        if (panel.Content != nullptr) panel.Content->SetActive(false);
        return;
    }
    if (panel.Content != nullptr) panel.Content->SetActive(true);
    if (_nextOtherAppItemIndex >= _otherAppItems.size()) _nextOtherAppItemIndex = 0;
    ItemPtr item = _otherAppItems[_nextOtherAppItemIndex];
    // Advances on each call, whichever panel asks: with three apps, successive calls show 0, 1, 2
    // and then 0 again.
    _nextOtherAppItemIndex = (_nextOtherAppItemIndex + 1) % _otherAppItems.size();
    panel.BindTexts(item);
    // Must follow BindTexts, which hides the icon; BindIcon shows it again.
    if (auto cached = _iconTextures.find(item.get()); cached != _iconTextures.end()) {
        panel.BindIcon(cached->second);
        return;
    }
    if (!item->IconUrl.empty() && !_iconsFailed.contains(item.get())) StartTask(LoadIcon(&panel, std::move(item)));
}

Engine::Task OtherAppsManager::DownloadList() {
    if (OtherAppsUrl.empty()) co_return;
    Engine::Log::Info("OtherAppsManager. Load other apps file by url: " + OtherAppsUrl);
    Engine::WebRequest request;
    request.Url = OtherAppsUrl;
    request.MaxBodyBytes = DownloadedFiles::MaxListBytes;
    const Engine::WebResponse response = co_await Engine::WaitFor(Engine::WebRequests::Current().Get(request));
    if (!response.Succeeded()) {
        Engine::Log::Info("OtherAppsManager. Other apps file loading error: " + response.Error);
        co_return;
    }
    // A refusal needs no handling here: ApplyOtherApps logs it and keeps the list in use.
    ApplyOtherApps(response.Body);
}

// The item is taken by value, so the coroutine shares its ownership. It stays alive, and its
// address stays unique, even when the list is replaced during a wait.
Engine::Task OtherAppsManager::LoadIcon(OtherAppPanel* panel, ItemPtr item) {
    // Remembered before the first wait and compared after each one, because ApplyOtherApps may run
    // while this task is suspended.
    const std::uint64_t generation = _listGeneration;
    if (_iconsInFlight.contains(item.get())) {
        // Another panel asked for the same app: wait for that download instead of starting one more.
        while (generation == _listGeneration && _iconsInFlight.contains(item.get())) co_await Engine::NextFrame();
    } else {
        _iconsInFlight.insert(item.get());
        ++_iconRequests;
        Engine::Log::Info("Other App Icon '" + item->Id + "' download started from path '" + item->IconUrl + "'");
        Engine::WebRequest request;
        request.Url = item->IconUrl;
        request.MaxBodyBytes = IconLimits.MaxBytes;
        const Engine::WebResponse response = co_await Engine::WaitFor(Engine::WebRequests::Current().Get(request));
        if (generation != _listGeneration) co_return;  // a new list came meanwhile; this icon belongs to none
        // No wait lies between this line and the storing of the result, so a task polling the
        // in-flight set finds either the sprite or the failure once the item is gone from it.
        _iconsInFlight.erase(item.get());
        std::string error = response.Error;
        std::optional<Engine::DecodedImage> image;
        // A failed decode replaces the response's error text, so the log line below serves both
        // kinds of failure.
        if (response.Succeeded()) image = Engine::ImageDecoders::Current().Decode(response.Body, IconLimits, error);
        if (!image) {
            _iconsFailed.insert(item.get());
            Engine::Log::Info("Other App Icon download error: " + error + ". Url: " + item->IconUrl + " ");
        } else {
            // Sprites live for the process under their name: the same picture gets the same one.
            const std::string name = "otherapps/" + item->Id + "/" + std::to_string(std::hash<std::string>{}(response.Body));
            _iconTextures.emplace(item.get(), Engine::Sprite::Create(name, image->Width, image->Height,
                                                                     std::move(image->Rgba)));
            Engine::Log::Info("Other App Icon '" + item->Id + "' is downloaded from path " + item->IconUrl + ".");
        }
    }
    if (generation != _listGeneration) co_return;
    // While the icon was loading, Refresh may have given the panel another app, and then this
    // picture must not be bound. The icon stays cached for the next turn of its app. After a
    // failure there is no entry and the panel's icon stays hidden.
    if (auto cached = _iconTextures.find(item.get()); cached != _iconTextures.end() && panel->Item() == item.get())
        panel->BindIcon(cached->second);
}

}  // namespace Crosswords
