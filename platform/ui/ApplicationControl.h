#pragma once
// Requests from the game to the application: quit, or go to the background
// (the Android back key in the menu). The back end installs what they do; until
// then a quit request is only remembered and going to the background is logged.

#include <functional>

namespace Engine {

class ApplicationControl {
public:
    static void Quit();
    static bool IsQuitRequested();
    static void MoveToBackground();

    // Back end: what MoveToBackground does; an empty handler restores the default.
    static void SetMoveToBackgroundHandler(std::function<void()> handler);
    static void Reset();
};

}  // namespace Engine
