#pragma once
// The maker's other apps for this platform and language, shown one at a time
// by the other-apps panels in turn. The list starts as the file shipped with
// the game and is replaced once by a fresh copy from OtherAppsUrl, when that
// download arrives and passes the checks; icons are downloaded once per app
// and kept as long as the list they belong to.
//
// The file: { "<platform>": { "<language>": [ { "id", "title",
// "description", "icon_url" }, ... ] } } with "android" and "ios" as platform
// members (the desktop reads "android": see PlatformMember) and "en" or "de"
// as language members. A missing platform or language member is an empty
// list. A file that is not JSON, whose members have the wrong types, or
// that is not an object is refused as a whole and the list in use stays. An
// app whose id is not 1 to 33 letters, digits and "_" is left out. Icons are
// requested through the web access, which refuses any address that is not
// https; a refused, failed or undecodable icon leaves the panel without one
// and is not asked for again while the list lasts.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ManagerBase.h"
#include "frame/TargetPlatform.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Task.h"
#include "platform/image/ImageLimits.h"
#include "services/OtherAppItem.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Crosswords {

class LanguageData;
class OtherAppPanel;

class OtherAppsManager final : public Engine::Cloneable<OtherAppsManager, Assets::Scripts::Managers::ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.OtherAppsManager";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&OtherAppsManager::LanguageData);
    }

    Crosswords::LanguageData* LanguageData = nullptr;
    // Editor values: the download address (a setting of the build target) and the shipped file's text.
    std::string OtherAppsUrl;
    std::string OtherAppsData;
    // What a downloaded icon may be.
    Engine::ImageLimits IconLimits;

    // Reads the shipped file, then starts the download.
    void Initialize();
    // Shows the next app of the rotation on `panel` (and fetches its icon), or
    // hides the panel's content while no app is known.
    void Refresh(OtherAppPanel& panel);

    // The member of the file that `platform` reads; throws std::invalid_argument
    // "Not supported platform: " with the name for a platform without one.
    static std::string_view PlatformMember(Assets::Scripts::Build::TargetPlatform platform);
    // The apps of `platform` and `language` ("en", "de") in file order; nothing,
    // with `error` set, for a file refused as a whole.
    static std::optional<std::vector<OtherAppItem>> ParseOtherAppItems(std::string_view json, std::string_view platform,
                                                                       std::string_view language, std::string& error);
    // Parses `json` for this build and language and, when it passes, makes it
    // the list in use (icons forgotten, rotation from the first app). False when refused (logged).
    bool ApplyOtherApps(std::string_view json);

    std::size_t ItemsCount() const { return _otherAppItems.size(); }
    // Icon downloads started so far (one per app of a list, at most).
    std::size_t IconRequests() const { return _iconRequests; }

private:
    using ItemPtr = std::shared_ptr<const OtherAppItem>;

    Engine::Task DownloadList();
    Engine::Task LoadIcon(OtherAppPanel* panel, ItemPtr item);
    std::string LanguageOnlyId() const;

    std::vector<ItemPtr> _otherAppItems;
    std::map<const OtherAppItem*, Engine::Sprite*> _iconTextures;
    // Icons being downloaded, and those that failed: neither is asked for again for this list.
    std::set<const OtherAppItem*> _iconsInFlight;
    std::set<const OtherAppItem*> _iconsFailed;
    std::size_t _nextOtherAppItemIndex = 0;
    std::size_t _iconRequests = 0;
    std::uint64_t _listGeneration = 0;
};

}  // namespace Crosswords
