/*
 * Turns the link into an owned string, logs it and hands it to BrowserPage to open in a new tab.
 */
#include "platform/web/BrowserUrlOpener.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/web/BrowserPage.h"

namespace Engine {

void BrowserUrlOpener::Open(std::string_view url) {
    std::string link(url);
    Log::Info("Url. Opening " + link + " in a new tab.");
    BrowserPage::OpenInNewTab(link);
}

}  // namespace Engine
