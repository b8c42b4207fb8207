/*
 * Connects C++ to the page's JavaScript through small EM_JS functions, each wrapped by a
 * BrowserPage method. Texts coming back are heap buffers that Take copies and frees; texts going
 * out are C strings read during the call. When the page's crosswords object is absent, queries
 * that need it give zeros, false or an empty text, and notifications do nothing.
 */
#include "platform/web/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The page's side is in web/pre.js (Module.crosswords): the storage it
// mounted, its insets probe and its frame counters.

namespace {

// clang-format off
EM_JS(char*, cw_page_language, (), {
    var language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return language ? cwNewText(language) : 0;
});

EM_JS(int, cw_page_prefers_dark, (), {
    return (window.matchMedia && window.matchMedia("(prefers-color-scheme: dark)").matches) ? 1 : 0;
});

// out is a byte address while HEAPF32 is indexed in floats, hence the shift by 2: address 4096 is
// element 1024. The caller's buffer must hold four floats.
EM_JS(void, cw_page_insets, (float* out), {
    var insets = Module.crosswords ? Module.crosswords.safeAreaInsets() : [0, 0, 0, 0];
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = insets[i];
});

// Compared with false itself, so a browser that leaves onLine undefined counts as online.
EM_JS(int, cw_page_online, (), { return navigator.onLine === false ? 0 : 1; });

EM_JS(char*, cw_page_user_agent, (), { return cwNewText(navigator.userAgent || "browser"); });

EM_JS(int, cw_page_storage_available, (), { return Module.crosswords && Module.crosswords.storageAvailable ? 1 : 0; });

EM_JS(char*, cw_page_storage_error, (), {
    return cwNewText((Module.crosswords && Module.crosswords.storageError) || "");
});

EM_JS(void, cw_page_save_storage, (), { if (Module.crosswords) Module.crosswords.saveStorage(); });

EM_JS(int, cw_page_last_save_failed, (), { return Module.crosswords && Module.crosswords.lastSaveFailed ? 1 : 0; });

// noopener keeps the new page from reaching this one through window.opener, and noreferrer keeps
// this page's address from it.
EM_JS(void, cw_page_open, (const char* url), {
    var opened = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    if (!opened) console.log("Url. The browser blocked the new tab.");
});

EM_JS(double, cw_page_now, (), { return performance.now(); });

EM_JS(void, cw_page_frame_drawn, (double milliseconds), {
    if (Module.crosswords) Module.crosswords.frameDrawn(milliseconds);
});
EM_JS(void, cw_page_scene_shown, (const char* scene), {
    if (Module.crosswords) Module.crosswords.sceneShown(UTF8ToString(scene));
});
// clang-format on

std::string Take(char* text) {
    if (!text) return {};
    // Owned before the copy, so the buffer is freed even if building the string throws. It must
    // come from malloc, since free releases it.
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return std::string(owned.get());
}

}  // namespace

namespace Engine {

std::optional<std::string> BrowserPage::Language() {
    std::string language = Take(cw_page_language());
    // When the browser names no language the script returns a null pointer, which Take has turned
    // into an empty string.
    if (language.empty()) return std::nullopt;
    // Every hyphen is replaced, not just the first: "zh-Hant-TW" becomes "zh_Hant_TW".
    for (char& c : language)
        if (c == '-') c = '_';
    return language;
}

bool BrowserPage::PrefersDark() { return cw_page_prefers_dark() != 0; }

PageInsets BrowserPage::SafeAreaInsets() {
    float values[4] = {};
    cw_page_insets(values);
    // The page must give its array as left, top, right, bottom, the order of these fields.
    return PageInsets{values[0], values[1], values[2], values[3]};
}

bool BrowserPage::IsOnline() { return cw_page_online() != 0; }

std::string BrowserPage::UserAgent() { return Take(cw_page_user_agent()); }

bool BrowserPage::IsStorageAvailable() { return cw_page_storage_available() != 0; }

std::string BrowserPage::StorageError() { return Take(cw_page_storage_error()); }

void BrowserPage::SaveStorage() { cw_page_save_storage(); }

bool BrowserPage::LastSaveFailed() { return cw_page_last_save_failed() != 0; }

void BrowserPage::OpenInNewTab(const std::string& url) { cw_page_open(url.c_str()); }

double BrowserPage::Now() { return cw_page_now(); }

void BrowserPage::FrameDrawn(double milliseconds) { cw_page_frame_drawn(milliseconds); }

void BrowserPage::SceneShown(const std::string& scene) { cw_page_scene_shown(scene.c_str()); }

}  // namespace Engine
