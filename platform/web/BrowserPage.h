#pragma once
// What the web back end asks of the page it runs in, answered by the page's
// JavaScript: the browser's language, its colour scheme, the safe-area insets
// of the page (env(safe-area-inset-*)), whether the browser is online, whether
// it keeps this page's stored data, and the two actions the game needs: saving
// the data folder to the browser's storage and opening a link in a new tab.

#include <optional>
#include <string>

namespace Engine {

struct PageInsets {
    // CSS pixels.
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class BrowserPage {
public:
    // navigator.language as a locale ("de-DE" becomes "de_DE"); nothing when the browser names none.
    static std::optional<std::string> Language();
    // prefers-color-scheme: dark.
    static bool PrefersDark();
    static PageInsets SafeAreaInsets();
    // navigator.onLine: false only when the browser knows it is offline.
    static bool IsOnline();
    // A short description of the browser, for the device's model and system.
    static std::string UserAgent();

    // The data folder lives on the browser's IndexedDB. The page loads it before
    // the game starts; false when the browser refused (private mode, storage
    // blocked), and then nothing the game writes survives the page.
    static bool IsStorageAvailable();
    // The browser's reason for refusing, as it gave it.
    static std::string StorageError();
    // Copies the data folder to IndexedDB; runs in the background, and a save
    // asked for while one runs is made after it.
    static void SaveStorage();
    // Whether the last save the browser finished failed.
    static bool LastSaveFailed();

    // Opens the link in a new tab; the caller checks the scheme.
    static void OpenInNewTab(const std::string& url);

    // Milliseconds since the page started loading (performance.now()).
    static double Now();
    // Tells the page that a frame was drawn, with the milliseconds its work took
    // (its first one ends the loading screen).
    static void FrameDrawn(double milliseconds);
    // Tells the page that the first frame of a scene was drawn.
    static void SceneShown(const std::string& scene);
};

}  // namespace Engine
