#pragma once
// The browser's application: opens the canvas's window, installs the engine
// services (the preference store on the page's storage, device, text measurer,
// audio, link opener) and hands the frame loop to the browser: one frame per
// animation frame (requestAnimationFrame, emscripten_set_main_loop). Each frame
// is the desktop's: SDL events (the canvas's touches, mouse and keys) become
// input, the UI frame begins, the frame driver ticks, the scene is drawn into a
// draw list, and the list is painted, whole, only when it differs from the
// last one.
//
// An animation frame with nothing to do (no input, no frame request, no
// gesture, no post, no scene load and nothing due: timer, task or asked-for
// wake time, for two frames running) runs no frame at all, as the desktop loop
// sleeps then. The sound opens after the first drawn frame.
//
// The page's side (web/pre.js) has mounted the data folder's storage and
// loaded it before main runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/ui/DrawList.h"

union SDL_Event;

namespace Engine {

class IPreferenceStore;
class SdlDisplay;
class SdlFontLibrary;
class SdlInputTracker;
class SdlPainter;

struct WebAppInfo {
    std::string GameName;  // also the name of its data folder
    std::string Version = "1.0.0";
    std::string Title;
};

class WebApplication {
public:
    explicit WebApplication(WebAppInfo info);
    ~WebApplication();
    WebApplication(const WebApplication&) = delete;
    WebApplication& operator=(const WebApplication&) = delete;

    void RegisterScene(int buildIndex, std::string name, SceneManager::Builder builder);
    // Opens everything, queues the first scene and hands the loop to the
    // browser; does not return while the page lives. False when start-up failed.
    bool Run(int firstScene = 0);

private:
    bool Start(int firstScene);
    static void AnimationFrame(void* self);
    void RunFrame();
    bool IsIdle(double now) const;
    void Paint();
    void HandleEvent(const SDL_Event& event);
    void SetPaused(bool paused);
    double Seconds() const;

    WebAppInfo _info;
    std::unique_ptr<SdlDisplay> _display;
    std::shared_ptr<SdlFontLibrary> _fonts;
    std::unique_ptr<SdlPainter> _painter;
    std::unique_ptr<SdlInputTracker> _input;
    std::unique_ptr<IPreferenceStore> _previousStore;
    DrawList _list;
    std::uint64_t _lastHash = 0;
    bool _forceRedraw = true;
    bool _inputThisFrame = false;
    bool _audioPending = true;
    std::optional<double> _wakeAt;
    int _idleFrames = 0;
    std::uint64_t _framesDrawn = 0;
    std::string _lastDrawnScene;
    std::uint64_t _framesRun = 0;
    double _startMilliseconds = 0.0;
    double _lastTime = 0.0;
};

}  // namespace Engine
