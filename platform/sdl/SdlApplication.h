#pragma once
// The SDL2 back end's application: opens the window (or, headless, a memory
// surface on SDL's dummy driver), installs the engine services (preference
// store, device, text measurer, audio, link opener), loads the first scene and
// runs the main loop. Each frame: SDL events become input, the UI frame begins,
// the frame driver ticks, the scene is drawn into a draw list, and the list is
// executed only when it differs from the last one drawn.
//
// Frames only when needed: when a frame had no input, no frame request
// (FrameRequests: tweens, scroll inertia, animators), no synthetic gesture and
// drew nothing new, the windowed loop blocks in the event wait until the next
// event, or until the next timer or task is due (TaskScheduler::NextDueTime),
// or the last sound has ended (the audio device is paused then). A frame woken
// by something that brings no input, no post, no due task and no scene load
// builds no draw list. MainThread::Post from another thread wakes it at once.
// Headless runs and replays use a fixed 1/60 s step and never wait.
//
// A drawn frame paints only the regions whose drawing changed (DamageTracker),
// each from the clear up, which gives the pixels a whole redraw gives.
//
// Start-up shows something at once: the first frame (the splash scene) is
// drawn before the audio device is opened.
//
//     int main(int argc, char** argv) {
//         return Engine::SdlApplication::Main({"ZorvikCrosswords", "1.0.0"}, argc, argv,
//             [](Engine::SdlApplication& app) { app.RegisterScene(0, "Splash", BuildSplash); ... });
//     }

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/IReplayHost.h"
#include "platform/ui/DamageTracker.h"
#include "platform/ui/DrawList.h"

namespace Engine {

class DataFolderLock;

class IPreferenceStore;
class ReplayPlayer;
class SdlDisplay;
class SdlFontLibrary;
class SdlInputTracker;
class SdlMixerAudioDevice;
class AudioLogDevice;
class SdlPainter;

struct AppInfo {
    std::string GameName;            // also the name of its data folder
    std::string Version = "1.0.0";
    std::string Title;               // window title; the game name when empty
    std::span<const unsigned char> IconPng{};  // the window icon as a PNG file's bytes; none when empty
};

class SdlApplication final : public IReplayHost {
public:
    // Parses the command line, lets `registerScenes` register the scenes, runs
    // and returns the process exit code (0; 1 when something failed; 2 for a
    // bad command line). --help prints the usage, --version the version; both return 0.
    static int Main(const AppInfo& info, int argc, const char* const* argv,
                    const std::function<void(SdlApplication&)>& registerScenes, int firstScene = 0);
    // The same with a command line already read: finds the assets (UseAssets), runs.
    static int Main(const AppInfo& info, const AppOptions& options,
                    const std::function<void(SdlApplication&)>& registerScenes, int firstScene = 0);

    // Points Engine::Resources at the assets: the folder of --assets when given,
    // otherwise the default root found beside the executable (SDL_GetBasePath,
    // see Resources::RootCandidates) under the game's name. False, with `error`
    // naming the folders tried, when there is none.
    static bool UseAssets(const std::string& gameName, const std::optional<std::string>& assetsDir,
                          std::string& error);

    // Applies --assets to Engine::Resources at once.
    SdlApplication(AppInfo info, AppOptions options);
    ~SdlApplication() override;
    SdlApplication(const SdlApplication&) = delete;
    SdlApplication& operator=(const SdlApplication&) = delete;

    void RegisterScene(int buildIndex, std::string name, SceneManager::Builder builder);
    // Start, frames until the end, Finish.
    int Run(int firstScene = 0);

    // --- step by step (tests, benchmarks) ---------------------------------------
    // Opens everything and queues the load of the first scene; false on failure.
    bool Start(int firstScene = 0);
    // One frame; false once the run should end (quit, frame limit, replay over).
    bool RunFrame();
    // The end-of-run screenshot and scene dump; returns the exit code.
    int Finish();
    // Draws the next frame even if it looks like the last one (all of it).
    void ForceRedraw() { _forceRedraw = true; }
    // Paints only the regions that changed (true), or every frame whole.
    bool DrawChangesOnly = true;
    // The regions painted in the last drawn frame.
    const std::vector<DrawRect>& LastDamage() const { return _damage; }
    SdlPainter& Painter() const { return *_painter; }

    // How the last frame's idle sleep went: whether it slept, what it asked for
    // (-1: no time limit, only an event ends it) and whether an event (input, a
    // post from another thread) ended it.
    struct IdleWait {
        bool Slept = false;
        int RequestedMilliseconds = -1;
        bool WokenByEvent = false;
    };
    IdleWait LastIdleWait() const { return _lastIdleWait; }

    std::uint64_t FramesRun() const { return _framesRun; }
    std::uint64_t FramesDrawn() const { return _framesDrawn; }
    // Frames whose draw list was built (drawn or found unchanged).
    std::uint64_t DrawListsBuilt() const { return _listsBuilt; }
    SdlDisplay& Display() const { return *_display; }
    const DrawList& LastDrawList() const { return _list; }
    const AppOptions& Options() const { return _options; }
    // The longest an idle windowed loop sleeps between wake-ups; -1: as long
    // as nothing is due.
    int IdleWakeMilliseconds = -1;

    // --- IReplayHost ------------------------------------------------------------
    int Width() const override;
    int Height() const override;
    void Push(const SDL_Event& event) override;
    void Resize(int width, int height) override;
    bool Screenshot(const std::string& path) override;
    bool DumpScene(const std::string& path) override;

private:
    bool FixedStep() const;
    // Seconds since Start on the performance counter: the windowed clock.
    double Seconds() const;
    int IdleWaitMilliseconds() const;
    // The earliest of the next due task or timer and the frame asked for at a time.
    std::optional<double> NextDueTime() const;
    void CollectEvents();
    // Whether this frame can change what is on the screen: input, a redraw
    // asked for, the frames settling after a change, posts, loads, due work.
    bool MayChange(bool input, double now) const;
    void OpenAudio();
    void HandleEvent(const SDL_Event& event);
    void SetPaused(bool paused);
    void Shutdown();

    AppInfo _info;
    AppOptions _options;
    bool _sdlStarted = false;
    bool _started = false;
    bool _quit = false;
    bool _failed = false;
    std::unique_ptr<SdlDisplay> _display;
    std::shared_ptr<SdlFontLibrary> _fonts;
    std::unique_ptr<SdlPainter> _painter;
    std::unique_ptr<SdlInputTracker> _input;
    std::unique_ptr<ReplayPlayer> _replay;
    std::unique_ptr<DataFolderLock> _folderLock;
    std::unique_ptr<IPreferenceStore> _previousStore;
    bool _storeInstalled = false;
    DrawList _list;
    DamageTracker _tracker;
    std::vector<DrawRect> _damage;
    std::uint64_t _lastHash = 0;
    bool _forceRedraw = true;
    unsigned _displayGeneration = 0;
    IdleWait _lastIdleWait;
    std::optional<double> _wakeAt;
    std::uint64_t _framesRun = 0;
    std::uint64_t _framesDrawn = 0;
    std::uint64_t _listsBuilt = 0;
    std::string _lastDrawnScene;
    bool _audioPending = false;            // the mixer opens after the first drawn frame
    SdlMixerAudioDevice* _mixer = nullptr;  // owned by Audio (inside the audio log when there is one)
    AudioLogDevice* _audioLog = nullptr;    // owned by Audio
    int _idleFrames = 0;
    std::uint64_t _startCounter = 0;
    std::uint64_t _bootCounter = 0;   // when SDL started: the start-up log's origin
    double _lastTime = 0.0;
    bool _inputThisFrame = false;
    std::uint32_t _wakeEvent = 0;   // registered SDL event type of MainThread wake-ups; 0: none
};

}  // namespace Engine
