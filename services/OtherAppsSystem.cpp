/*
 * Turns an app id into a store link and hands it to the platform. The link comes from
 * ProductLinksManager, and the event is published before the link is checked, so a tap is
 * announced even when nothing is opened.
 */
#include "services/OtherAppsSystem.h"

#include <string>

#include "frame/MetagameEvents.h"
#include "platform/core/Log.h"
#include "platform/ui/Url.h"
#include "services/DownloadedFiles.h"
#include "services/ProductLinksManager.h"

namespace Crosswords {

bool OtherAppsSystem::Redirect(std::string_view appId) {
    // Empty when there is no manager or the manager does not know the id.
    const std::string url = ProductLinksManager != nullptr ? ProductLinksManager->GetApplicationUrl(appId) : std::string();
    Engine::Log::Info("Redirect to game '" + std::string(appId) + "', url '" + url + "'.");
    MetagameEvents::OtherAppItemOpened.Publish(std::string(appId));
    if (!DownloadedFiles::IsHttpsLink(url)) {
        Engine::Log::Info("OtherAppsSystem. The link of '" + std::string(appId) + "' is not an https link; nothing is opened.");
        return false;
    }
    return Engine::Url::Open(url);
}

}  // namespace Crosswords
