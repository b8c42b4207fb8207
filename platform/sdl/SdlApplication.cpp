/*
 * Runs a game on SDL from command line to exit code. Start opens SDL, the locked data folder, the
 * display and the services in dependency order; RunFrame is then called until it returns false;
 * Finish writes the requested files while the display still exists; and Shutdown takes everything
 * down. Within a frame, events set flags such as _inputThisFrame and _forceRedraw, these decide
 * whether a draw list is built, and its hash decides whether it is painted. The count of idle
 * frames closes the circle: it tells the next CollectEvents whether to keep the frame pace or
 * sleep.
 */
#include "platform/sdl/SdlApplication.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/core/Application.h"
#include "platform/core/DesktopLocale.h"
#include "platform/core/Device.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Resources.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/World.h"
#include "platform/sdl/AudioLogDevice.h"
#include "platform/sdl/DeviceIdFile.h"
#include "platform/sdl/PreferenceDump.h"
#include "platform/sdl/ReplayPlayer.h"
#include "platform/sdl/SdlDeviceInfo.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlInputTracker.h"
#include "platform/sdl/SdlLocale.h"
#include "platform/sdl/SdlMixerAudioDevice.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/PlayerDataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/ui/ApplicationControl.h"
#include "platform/ui/Audio.h"
#include "platform/ui/FrameRequests.h"
#include "platform/ui/SceneDump.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/Url.h"

namespace Engine {
namespace {

// Serves both as the clock step of headless and replay runs and as the target frame time of
// windowed ones.
constexpr double FixedDelta = 1.0 / 60.0;

}  // namespace

int SdlApplication::Main(const AppInfo& info, int argc, const char* const* argv,
                         const std::function<void(SdlApplication&)>& registerScenes, int firstScene) {
    std::string error;
    auto options = AppOptions::Parse(argc, argv, error);
    std::string program = argc > 0 ? argv[0] : info.GameName;
    if (!options) {
        std::fprintf(stderr, "%s: %s\nRun with --help for the options.\n", program.c_str(), error.c_str());
        return 2;
    }
    if (options->Help) {
        std::fputs(AppOptions::Usage(program).c_str(), stdout);
        return 0;
    }
    if (options->Version) {
        std::printf("%s %s\n", info.GameName.c_str(), info.Version.c_str());
        return 0;
    }
    return Main(info, *options, registerScenes, firstScene);
}

int SdlApplication::Main(const AppInfo& info, const AppOptions& options,
                         const std::function<void(SdlApplication&)>& registerScenes, int firstScene) {
    std::string error;
    // Assets are settled before the application exists, so the callback that registers scenes can
    // already read them.
    if (!UseAssets(info.GameName, options.AssetsDir, error)) {
        Log::Error("SdlApplication. " + error);
        return 1;
    }
    SdlApplication app(info, options);
    if (registerScenes) registerScenes(app);
    return app.Run(firstScene);
}

bool SdlApplication::UseAssets(const std::string& gameName, const std::optional<std::string>& assetsDir,
                               std::string& error) {
    std::error_code failure;
    if (assetsDir) {
        // The error_code overload reports a path that cannot be examined as false instead of
        // throwing.
        if (!std::filesystem::is_directory(*assetsDir, failure)) {
            error = "The assets folder '" + *assetsDir + "' (--assets) is not a folder.";
            return false;
        }
        Resources::SetRoot(*assetsDir);
        return true;
    }
    char* base = SDL_GetBasePath();
    if (!base) {
        error = std::string("Cannot tell the executable's folder (") + SDL_GetError() + "): give the assets with --assets DIR.";
        return false;
    }
    const std::filesystem::path folder(base);
    // SDL hands over ownership of the string; the path above has already copied it.
    SDL_free(base);
    std::filesystem::path root = Resources::FindRoot(folder, gameName);
    if (root.empty()) {
        std::string tried;
        for (const auto& candidate : Resources::RootCandidates(folder, gameName))
            tried += (tried.empty() ? "" : ", ") + candidate.string();
        error = "No assets found for " + gameName + " (looked in " + tried + "): give them with --assets DIR.";
        return false;
    }
    Resources::SetDefaultRoot(std::move(root));
    return true;
}

SdlApplication::SdlApplication(AppInfo info, AppOptions options) : _info(std::move(info)), _options(std::move(options)) {
    if (_info.Title.empty()) _info.Title = _info.GameName;
    // At once, so that the game can read its assets before Run.
    if (_options.AssetsDir) Resources::SetRoot(*_options.AssetsDir);
}

// Covers callers that drive the steps themselves or leave early. After Run, the flags are already
// cleared and the guarded parts are skipped.
SdlApplication::~SdlApplication() { Shutdown(); }

void SdlApplication::RegisterScene(int buildIndex, std::string name, SceneManager::Builder builder) {
    SceneManager::RegisterScene(buildIndex, std::move(name), std::move(builder));
}

int SdlApplication::Run(int firstScene) {
    // Printing the preferences needs no SDL, window or scene, so it ends before Start.
    if (_options.DumpPrefs) {
        auto store = SqlitePreferenceStore::OpenForGame(_info.GameName, _options.DataDir
                                                                              ? std::optional<std::filesystem::path>(*_options.DataDir)
                                                                              : std::nullopt);
        PreferenceDump::Write(std::cout, *store);
        std::cout.flush();
        return 0;
    }
    // Start can fail halfway, so Shutdown runs here too and uses the flags to tell what was
    // opened.
    if (!Start(firstScene)) {
        Shutdown();
        return 1;
    }
    while (RunFrame()) {
    }
    int code = Finish();
    Shutdown();
    return code;
}

// Depends on _replay, so Start has to load the script before it first asks.
bool SdlApplication::FixedStep() const { return _options.Headless || _replay != nullptr; }

// A second call returns true and ignores its scene index. A failed call leaves what it opened for
// Shutdown to release.
bool SdlApplication::Start(int firstScene) {
    if (_started) return true;
    if (_options.ReplayFile) {
        std::string error;
        auto script = ReplayScript::Load(*_options.ReplayFile, error);
        if (!script) {
            Log::Error("Replay. " + error);
            _failed = true;
            return false;
        }
        _replay = std::make_unique<ReplayPlayer>(std::move(*script));
    }
    // Must come before SDL_Init, which picks the video driver. The override priority makes it win
    // over an SDL_VIDEODRIVER environment variable.
    if (_options.Headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // With both conversions off, one finger does not arrive twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");   // we track fingers ourselves
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SdlApplication. SDL_Init failed: ") + SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    _bootCounter = SDL_GetPerformanceCounter();
    // Only the windowed loop blocks while waiting for events, so fixed-step runs need no wake-up
    // event.
    if (!FixedStep()) {
        // A post from another thread wakes the idle loop with an event of our own.
        const Uint32 wake = SDL_RegisterEvents(1);
        if (wake != static_cast<Uint32>(-1)) {
            _wakeEvent = wake;
            // The handler captures the event number by value and not the application, because it
            // may run on another thread. Shutdown removes it before SDL_Quit.
            MainThread::SetWakeHandler([wake] {
                SDL_Event event{};
                event.type = wake;
                SDL_PushEvent(&event);
            });
        } else {
            Log::Warning("SdlApplication. No SDL event left for main-thread wake-ups; posts wait for the next wake-up.");
        }
    }

    // Preference store and device id in the player's data folder.
    std::optional<std::filesystem::path> dataOverride;
    if (_options.DataDir) dataOverride = *_options.DataDir;
    std::filesystem::path dataDir = PlayerDataFolder::Prepare(_info.GameName, dataOverride);
    std::string lockError;
    // The lock is taken before the store is opened and before the device id is read or created, so
    // a second instance stops here without touching either.
    _folderLock = DataFolderLock::TryTake(dataDir, lockError);
    if (!_folderLock) {
        // Two games on one folder would write over each other's letters: this one leaves, touching nothing.
        const std::string message = _info.GameName + " does not start: " + lockError + ".";
        Log::Error("SdlApplication. " + message);  // echoed to standard error
        return false;
    }
    // The store that was installed before is kept, and Shutdown puts it back.
    _previousStore = PlayerPrefs::Install(SqlitePreferenceStore::OpenForGame(_info.GameName, dataOverride));
    _storeInstalled = true;

    DisplayOptions display;
    display.Headless = _options.Headless;
    display.Width = _options.Width;
    display.Height = _options.Height;
    display.Title = _info.Title;
    display.SoftwareRenderer = _options.SoftwareRenderer || !_options.Accelerated;
    display.IconPng = _info.IconPng;
    _display = SdlDisplay::Create(display);
    if (!_display) return false;
    // RunFrame and Resize compare against this number to learn that the renderer has been replaced
    // and the painter needs the new one.
    _displayGeneration = _display->Generation();

    _fonts = std::make_shared<SdlFontLibrary>();
    TextMeasurer::Install(std::make_unique<SdlTextMeasurer>(_fonts));
    _painter = std::make_unique<SdlPainter>(_display->Renderer(), _fonts);
    // A memory surface keeps its pixels; a window's back buffer does not, so its painter keeps a canvas.
    if (_display->IsHeadless())
        _painter->SetKeepsPixels(true);
    else
        _painter->UseCanvas();
    _input = std::make_unique<SdlInputTracker>(Input::State());
    UiFrame::Reset();
    ApplicationControl::Reset();

    if (!_options.Headless) {
        _audioPending = true;  // opened once the first frame is on the screen
        SDL_StartTextInput();
    } else {
        Log::Info("Audio. Headless: no sound device.");
    }
    if (_options.AudioLogFile) {
        // The log wraps whatever device was installed, which Install(nullptr) takes out and
        // returns. The mixer is not open yet; OpenAudio puts it inside the log later.
        auto log = std::make_unique<AudioLogDevice>(*_options.AudioLogFile, Audio::Install(nullptr));
        if (!log->IsOpen()) Log::Error("Audio. Cannot write the audio log " + *_options.AudioLogFile + ".");
        // Taken before the move below, which leaves the unique_ptr empty.
        _audioLog = log.get();
        Audio::Install(std::move(log));
    }
    Url::Install(std::make_unique<SdlUrlOpener>());
    // Minimizing pauses indirectly, through the window event that HandleEvent receives. Without a
    // window no such event comes, so the pause is set directly.
    ApplicationControl::SetMoveToBackgroundHandler([this] {
        if (_display && _display->Window())
            SDL_MinimizeWindow(_display->Window());
        else
            SetPaused(true);
    });

    SdlDeviceSettings device;
    device.Insets = _options.SafeArea;
    device.DarkMode = _options.Dark;
    // A window follows the desktop's look; headless runs stay as told, for tests and screenshots.
    device.DesktopDarkMode = !_options.Headless;
    device.UniqueId = DeviceIdFile::LoadOrCreate(dataDir.string());
    device.ApplicationVersion = _info.Version;
    // The desktop's own order of locale variables first; SDL's preferred locales where they say nothing.
    device.Language = DesktopLocale::FromEnvironment();
    if (!device.Language) device.Language = SdlLocale::SystemLanguage();
    Device::Install(std::make_unique<SdlDeviceInfo>(*_display, device));

    // A headless run with neither a frame limit nor a replay has no end of its own, so it gets one
    // frame.
    if (!_options.Frames && _options.Headless && !_replay) _options.Frames = 1;
    // The windowed clock starts here, so the time spent opening the display and store does not
    // count as game time.
    _startCounter = SDL_GetPerformanceCounter();
    if (SceneManager::HasScene(firstScene))
        SceneManager::LoadSceneAsync(firstScene);
    else
        Log::Warning("SdlApplication. No scene registered under build index " + std::to_string(firstScene) + ".");
    // Set last: after a failure above, RunFrame refuses to run and Finish writes no files.
    _started = true;
    return true;
}

void SdlApplication::OpenAudio() {
    // Cleared before the attempt, so a device that fails to open is not tried again on each frame.
    _audioPending = false;
    auto mixer = SdlMixerAudioDevice::Open(Resources::Root().string());
    if (!mixer) return;
    // Ownership moves to the log or to Audio below; this pointer only watches, and Shutdown clears
    // it once the owner is gone.
    _mixer = mixer.get();
    if (_audioLog)
        _audioLog->SetInner(std::move(mixer));
    else
        Audio::Install(std::move(mixer));
}

void SdlApplication::SetPaused(bool paused) {
    // SDL can report one change through several events, such as both background events. Only a
    // real change is passed on.
    if (Application::IsPaused() != paused) Application::SetPaused(paused);
}

void SdlApplication::HandleEvent(const SDL_Event& event) {
    // Returning before the input flag is set keeps a wake-up from counting as input. The wake type
    // is a runtime value, so it cannot be a case label below.
    if (_wakeEvent != 0 && event.type == _wakeEvent) return;  // only wakes the loop; the frame runs the posts
    switch (event.type) {
        case SDL_QUIT: _quit = true; return;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: SetPaused(true); return;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // One resize can raise both events; a redraw is forced only when SyncSize
                    // reports true.
                    if (_display->SyncSize()) _forceRedraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED: _forceRedraw = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
                default: break;
            }
            _input->Handle(event);
            _inputThisFrame = true;
            return;
        default:
            // Events the tracker does not take leave the flag alone, so they do not keep an idle
            // loop running at full pace.
            if (_input->Handle(event)) _inputThisFrame = true;
            return;
    }
}

double SdlApplication::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - _startCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The result goes straight to SDL_WaitEventTimeout: 0 does not wait and -1 waits without limit.
int SdlApplication::IdleWaitMilliseconds() const {
    int longest = IdleWakeMilliseconds;
    if (_mixer && !_mixer->IsPaused()) {
        // Wake when the last sound has ended, to pause the device.
        const int quiet = _mixer->MillisecondsUntilQuiet();
        // -1 means no limit, so it must not enter the min: with longest -1 and quiet 250 the
        // result is 250, where min would give -1.
        longest = longest < 0 ? quiet : std::min(longest, quiet);
    }
    auto due = NextDueTime();
    if (!due) return longest;
    // The frame clock is Seconds() in a windowed run. Something due every frame
    // (a task waiting a frame) still gets the usual frame pace, not a busy loop.
    const double until = std::max(*due, _lastTime + FixedDelta) - Seconds();
    if (until <= 0.0) return 0;
    // Rounded up, so that the frame after the wait finds it due.
    const double wait = std::ceil(until * 1000.0);
    if (longest >= 0 && wait >= static_cast<double>(longest)) return longest;
    // The cap keeps a far-off due time within the range of int.
    return static_cast<int>(std::min(wait, 1.0e9));
}

// A fixed-step run only drains the queue. A windowed run first waits, either for the rest of the
// frame or, when idle, for an event or due work, and then drains what has gathered.
void SdlApplication::CollectEvents() {
    SDL_Event event;
    _lastIdleWait = {};
    if (!FixedStep()) {
        // Two quiet frames are needed before sleeping, the same threshold as in MayChange, so a
        // list is still built while things settle after a change.
        if (_idleFrames >= 2) {
            // Nothing is going on: sleep until an event arrives or something is due.
            if (_mixer) _mixer->PauseIfQuiet();
            _lastIdleWait.Slept = true;
            // Computed after the mixer had its chance to pause, because a paused mixer no longer
            // limits the sleep.
            _lastIdleWait.RequestedMilliseconds = IdleWaitMilliseconds();
            if (SDL_WaitEventTimeout(&event, _lastIdleWait.RequestedMilliseconds)) {
                _lastIdleWait.WokenByEvent = true;
                HandleEvent(event);
            }
        } else {
            // Pace to 60 frames a second, taking events as they come.
            double frameEnd = _lastTime + FixedDelta;
            while (true) {
                double now = Seconds();
                // Cutting to whole milliseconds ends the loop when less than one is left: 0.9 ms
                // becomes 0. Events shorten a wait but not the frame, since the rest is worked out
                // again each time round.
                int wait = static_cast<int>((frameEnd - now) * 1000.0);
                // Frame 0 does not wait, so the first picture is not held back.
                if (wait <= 0 || _framesRun == 0) break;
                if (SDL_WaitEventTimeout(&event, wait)) HandleEvent(event);
            }
        }
    }
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

std::optional<double> SdlApplication::NextDueTime() const {
    auto due = TaskScheduler::NextDueTime();
    // _wakeAt is replaced on each frame, so a wake time counts only until the next frame has run.
    if (_wakeAt) due = due ? std::min(*due, *_wakeAt) : *_wakeAt;
    return due;
}

// Decides whether building a draw list is worth it. A true result does not force painting, since
// the hash can still match the last drawn list.
bool SdlApplication::MayChange(bool input, double now) const {
    if (input || _forceRedraw || _idleFrames < 2 || _input->IsAnimating()) return true;
    if (MainThread::HasPending() || SceneManager::HasPendingLoad()) return true;
    auto due = NextDueTime();
    return due && *due <= now;
}

bool SdlApplication::RunFrame() {
    if (!_started || _quit) return false;
    // The replay acts before events are collected, so what it queues through Push is picked up in
    // this same frame.
    if (_replay && !_replay->BeforeFrame(*this)) {
        if (_replay->Failed()) {
            Log::Error("Replay. " + _replay->Error());
            _failed = true;
        }
        _quit = true;
        return false;
    }
    _inputThisFrame = false;
    CollectEvents();
    if (_quit) return false;

    // Under a fixed step, time is the frame count: frame 0 is at 0 s and frame 60 at 1 s, however
    // long the frames really take.
    double now = FixedStep() ? static_cast<double>(_framesRun) * FixedDelta : Seconds();
    // The first frame has no predecessor and gets a nominal 1/60 s. In a windowed run, the delta
    // after an idle sleep includes the whole sleep.
    float delta = static_cast<float>(_framesRun == 0 ? FixedDelta : now - _lastTime);
    _lastTime = now;

    if (_display->Generation() != _displayGeneration) {
        _displayGeneration = _display->Generation();
        _painter->SetRenderer(_display->Renderer());
        // The new renderer has not drawn the current list, so an equal hash must not skip this
        // frame.
        _forceRedraw = true;
    }
    const int width = _display->Width(), height = _display->Height();
    _input->SetScreen(width, height, _display->PixelsPerPoint());
    _input->Step(delta);
    // Begin stands on the left so that it runs on each frame; the other way round, || would skip
    // it whenever input had arrived.
    bool input = UiFrame::Begin(width, height) || _inputThisFrame;
    // Asked before Tick, because pending posts and due tasks may be used up by it and would then
    // no longer show.
    const bool mayChange = MayChange(input, now);
    FrameDriver::Tick(now);
    ++_framesRun;

    bool changed = false;
    if (mayChange) {
        SceneRenderer::Render(_list, width, height);
        ++_listsBuilt;
        std::uint64_t hash = _list.Hash();
        changed = _forceRedraw || hash != _lastHash;
        if (changed) {
            // Painting only the damage relies on the previous picture still being there, so a
            // painter that does not keep its pixels gets the whole list.
            if (DrawChangesOnly && _painter->KeepsPixels()) {
                _damage = _tracker.Next(
                    _list, width, height,
                    [this](const DrawCommand& command, std::string_view text) { return _painter->TextBounds(command, text); },
                    _forceRedraw);
                _painter->Execute(_list, _damage);
            } else {
                // The tracker does not see this list, so it is reset rather than left to compare a
                // later one with something older.
                _tracker.Reset();
                _damage.assign(1, DrawRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
                _painter->Execute(_list);
            }
            _display->Present();
            ++_framesDrawn;
            _lastHash = hash;
            _forceRedraw = false;
            const std::string& scene = SceneManager::GetActiveScene().Name();
            // Logs once per change of scene, and only for a frame that was really drawn.
            if (scene != _lastDrawnScene) {
                _lastDrawnScene = scene;
                Log::Info("SdlApplication. First frame of the " + scene + " scene drawn " +
                          std::to_string((SDL_GetPerformanceCounter() - _bootCounter) * 1000u /
                                         SDL_GetPerformanceFrequency()) +
                          " ms after SDL started.");
            }
        }
    }
    // Tests frames drawn and not frames run, so the device opens only after a picture has been
    // presented.
    if (_audioPending && _framesDrawn > 0) OpenAudio();
    _wakeAt = FrameRequests::TakeWakeTime();
    bool busy = input || changed || FrameRequests::TakeRequest() || _input->IsAnimating();
    // Any activity starts the count again. Reaching 2 lets CollectEvents sleep and MayChange skip
    // the draw list.
    _idleFrames = busy ? 0 : _idleFrames + 1;

    if (ApplicationControl::IsQuitRequested()) _quit = true;
    // Counts frames run, including those that drew nothing.
    if (_options.Frames && _framesRun >= static_cast<std::uint64_t>(*_options.Frames)) _quit = true;
    return !_quit;
}

// Has to run before Shutdown, since both files need the display. A file that cannot be written
// turns the exit code into 1 but does not stop the other or the flush.
int SdlApplication::Finish() {
    if (_started) {
        if (_options.ScreenshotFile && !Screenshot(*_options.ScreenshotFile)) _failed = true;
        if (_options.DumpSceneFile && !DumpScene(*_options.DumpSceneFile)) _failed = true;
        PlayerPrefs::Store().Flush();
    }
    return _failed ? 1 : 0;
}

void SdlApplication::Shutdown() {
    if (_started || _sdlStarted) {
        // The world goes first, while the services its objects may use are still installed.
        World::Reset(false);
        Device::Install(nullptr);
        Url::Install(nullptr);
        Audio::Install(nullptr);
        // Audio owned both devices, so these pointers are dropped along with it.
        _mixer = nullptr;
        _audioLog = nullptr;
        _audioPending = false;
        ApplicationControl::Reset();
        UiFrame::Reset();
        // The painter draws through the display's renderer, so it is released before the display.
        _painter.reset();
        TextMeasurer::Install(nullptr);
        _fonts.reset();
        _input.reset();
        _display.reset();
    }
    // The game's store is closed while the folder lock is still held, so its last commit cannot
    // overlap with another instance. The lock is released after this.
    if (_storeInstalled) {
        PlayerPrefs::Install(std::move(_previousStore));  // the game's store commits as it closes
        _storeInstalled = false;
    }
    _folderLock.reset();
    if (_wakeEvent != 0) {
        // Removed before SDL_Quit, so that a late post does not push an event into a closed SDL.
        MainThread::SetWakeHandler({});
        _wakeEvent = 0;
    }
    if (_sdlStarted) {
        SDL_StopTextInput();
        SDL_Quit();
        _sdlStarted = false;
    }
    _started = false;
}

int SdlApplication::Width() const { return _display ? _display->Width() : 0; }
int SdlApplication::Height() const { return _display ? _display->Height() : 0; }

void SdlApplication::Push(const SDL_Event& event) {
    // SDL_PushEvent takes a non-const pointer, hence the copy. It returns 0 for an event dropped
    // by a filter, which is not logged; only a negative result is an error.
    SDL_Event copy = event;
    if (SDL_PushEvent(&copy) < 0) Log::Error(std::string("SdlApplication. Cannot queue an event: ") + SDL_GetError());
}

void SdlApplication::Resize(int width, int height) {
    if (!_display) return;
    _display->Resize(width, height);
    // The painter is switched at once, because a screenshot may be asked for before the next
    // frame. RunFrame then sees no new generation, so the redraw is forced below.
    if (_display->Generation() != _displayGeneration) {
        _displayGeneration = _display->Generation();
        _painter->SetRenderer(_display->Renderer());
    }
    _forceRedraw = true;
}

bool SdlApplication::Screenshot(const std::string& path) {
    if (!_display) return false;
    // A window's back buffer is undefined after a present: draw the last frame again.
    _painter->Execute(_list);
    // Saved before presenting, since the window's back buffer holds the picture only until then.
    bool ok = _display->SavePng(path);
    if (!_display->IsHeadless()) _display->Present();
    if (ok) Log::Info("SdlApplication. Screenshot written to " + path + ".");
    return ok;
}

bool SdlApplication::DumpScene(const std::string& path) {
    if (!_display) return false;
    return SceneDump::Write(path, _display->Width(), _display->Height());
}

}  // namespace Engine
