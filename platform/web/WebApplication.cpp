/*
 * Starts the engine on a browser canvas and then works one animation frame at a time. Start
 * installs the store, display, fonts, input, link opener and device, and Run gives the browser a
 * callback that leads to RunFrame. RunFrame drains the SDL events, leaves early when IsIdle finds
 * nothing to do, and otherwise ticks the game, renders a draw list and paints it if its hash
 * changed. Events and frames talk through shared flags: _inputThisFrame and _forceRedraw are set
 * by HandleEvent and read later in the same frame. Scenes must be registered before Run, which
 * looks up the first one.
 */
#include "platform/web/WebApplication.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Device.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/TaskScheduler.h"
#include "platform/sdl/DeviceIdFile.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlInputTracker.h"
#include "platform/sdl/SdlMixerAudioDevice.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerDataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/ui/ApplicationControl.h"
#include "platform/ui/Audio.h"
#include "platform/ui/FrameRequests.h"
#include "platform/ui/Input.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/Url.h"
#include "platform/web/BrowserPage.h"
#include "platform/web/BrowserStorageStore.h"
#include "platform/web/BrowserUrlOpener.h"
#include "platform/web/WebDeviceInfo.h"

namespace Engine {
namespace {

// The step given to the first frame, which has no earlier frame to measure from.
constexpr double FrameSeconds = 1.0 / 60.0;

}  // namespace

WebApplication::WebApplication(WebAppInfo info) : _info(std::move(info)) {
    if (_info.Title.empty()) _info.Title = _info.GameName;
}

// The order matters. The loop stops first, because its callback holds this object's address. The
// device info refers to the display and the text measurer shares the fonts, so both are
// uninstalled before those are released; the painter goes before the display whose renderer it was
// given. SDL_Quit comes last, after the objects built on SDL.
WebApplication::~WebApplication() {
    emscripten_cancel_main_loop();
    Device::Install(nullptr);
    Url::Install(nullptr);
    Audio::Install(nullptr);
    _painter.reset();
    TextMeasurer::Install(nullptr);
    _fonts.reset();
    _input.reset();
    _display.reset();
    PlayerPrefs::Install(std::move(_previousStore));
    SDL_Quit();
}

void WebApplication::RegisterScene(int buildIndex, std::string name, SceneManager::Builder builder) {
    SceneManager::RegisterScene(buildIndex, std::move(name), std::move(builder));
}

bool WebApplication::Run(int firstScene) {
    if (!Start(firstScene)) return false;
    // 0: the browser's animation frames; true: main ends here and the page goes on.
    emscripten_set_main_loop_arg(&WebApplication::AnimationFrame, this, 0, true);
    return true;
}

// Seconds since the end of Start: 2500 milliseconds later gives 2.5. It has no meaning before
// Start has set _startMilliseconds.
double WebApplication::Seconds() const { return (BrowserPage::Now() - _startMilliseconds) / 1000.0; }

bool WebApplication::Start(int firstScene) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are tracked as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("WebApplication. SDL_Init failed: ") + SDL_GetError());
        return false;
    }
    const std::filesystem::path dataDir = PlayerDataFolder::Prepare(_info.GameName);
    const bool stored = BrowserPage::IsStorageAvailable();
    std::unique_ptr<IPreferenceStore> store;
    if (stored)
        store = SqlitePreferenceStore::OpenForGame(_info.GameName);
    else
        store = std::make_unique<InMemoryPreferenceStore>();
    // The replaced store is kept so that the destructor can put it back.
    _previousStore = PlayerPrefs::Install(
        std::make_unique<BrowserStorageStore>(std::move(store), !stored, BrowserPage::StorageError()));

    DisplayOptions display;
    display.Title = _info.Title;
    display.VSync = false;  // the animation frame is the pace
    _display = SdlDisplay::Create(display);
    if (!_display) return false;

    // One library serves the measurer and the painter, so text is laid out with the same fonts it
    // is drawn with.
    _fonts = std::make_shared<SdlFontLibrary>();
    TextMeasurer::Install(std::make_unique<SdlTextMeasurer>(_fonts));
    _painter = std::make_unique<SdlPainter>(_display->Renderer(), _fonts);
    _input = std::make_unique<SdlInputTracker>(Input::State());
    UiFrame::Reset();
    ApplicationControl::Reset();
    // SDL reports typed characters as text events only while text input is on.
    SDL_StartTextInput();
    Url::Install(std::make_unique<BrowserUrlOpener>());
    // A page cannot send itself to the background; the back key on the menu does nothing here.
    ApplicationControl::SetMoveToBackgroundHandler([] { Log::Info("WebApplication. A page stays in front."); });

    Device::Install(std::make_unique<WebDeviceInfo>(*_display, DeviceIdFile::LoadOrCreate(dataDir.string()),
                                                    _info.Version));
    PlayerPrefs::Store().Flush();  // the new device id

    // The clock starts after the set-up, so the time spent opening things does not count as game
    // time.
    _startMilliseconds = BrowserPage::Now();
    // A missing scene is only a warning: Start still succeeds and the loop runs without a first
    // scene.
    if (SceneManager::HasScene(firstScene))
        SceneManager::LoadSceneAsync(firstScene);
    else
        Log::Warning("WebApplication. No scene registered under build index " + std::to_string(firstScene) + ".");
    return true;
}

void WebApplication::AnimationFrame(void* self) { static_cast<WebApplication*>(self)->RunFrame(); }

void WebApplication::SetPaused(bool paused) {
    // One hiding can arrive as several events, such as HIDDEN and then WILLENTERBACKGROUND; only
    // the first changes the state and flushes.
    if (Application::IsPaused() == paused) return;
    Application::SetPaused(paused);
    // A hidden page may never come back: what the game holds goes to storage now.
    if (paused) PlayerPrefs::Store().Flush();
}

void WebApplication::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    if (_display->SyncSize()) _forceRedraw = true;
                    break;
                // The draw list may be unchanged here, so its hash alone would not bring the
                // picture back.
                case SDL_WINDOWEVENT_EXPOSED: _forceRedraw = true; break;
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                default: break;
            }
            _input->Handle(event);
            // Any window event counts as input, even one the switch ignores, while other events
            // count only if the tracker accepts them.
            _inputThisFrame = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: SetPaused(true); return;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); return;
        default:
            if (_input->Handle(event)) _inputThisFrame = true;
            return;
    }
}

// True when this animation frame can be skipped. It takes two quiet frames in a row first, so that
// work set off by the last change can settle.
bool WebApplication::IsIdle(double now) const {
    if (_idleFrames < 2 || _inputThisFrame || _forceRedraw || _input->IsAnimating()) return false;
    if (MainThread::HasPending() || SceneManager::HasPendingLoad()) return false;
    auto due = TaskScheduler::NextDueTime();
    // The earlier of the two times counts: with a task due at 5.0 and a wake time of 4.2, frames
    // are skipped until 4.2. With neither set, only input, a redraw, a post or a scene load ends
    // the idling.
    if (_wakeAt) due = due ? std::min(*due, *_wakeAt) : *_wakeAt;
    return !due || *due > now;
}

// Whole frames: the page's WebGL back buffer is not kept from one frame to the
// next, and painting only the changed regions into a canvas texture of the
// painter's (as a desktop window does) made a typed letter's frames about
// eight times slower in Chromium (18 ms against 2 ms of work a frame).
void WebApplication::Paint() {
    _painter->Execute(_list);
    _display->Present();
}

void WebApplication::RunFrame() {
    // Cleared before the events are read, since HandleEvent sets it. The events are drained even
    // on a frame that is then skipped, which is how input ends the idling.
    _inputThisFrame = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    const double now = Seconds();
    if (IsIdle(now)) return;

    const double workStart = BrowserPage::Now();
    // Skipped frames leave _lastTime alone, so the first frame after a pause covers the whole gap:
    // from 10.0 to 13.0 the delta is 3.0.
    const float delta = static_cast<float>(_framesRun == 0 ? FrameSeconds : now - _lastTime);
    _lastTime = now;
    const int width = _display->Width(), height = _display->Height();
    _input->SetScreen(width, height, _display->PixelsPerPoint());
    _input->Step(delta);
    // Begin must stay on the left of the ||; on the right it would not be called in frames that
    // had input.
    const bool input = UiFrame::Begin(width, height) || _inputThisFrame;
    FrameDriver::Tick(now);
    ++_framesRun;

    SceneRenderer::Render(_list, width, height);
    const std::uint64_t hash = _list.Hash();
    // _forceRedraw starts out true, so the first frame is painted whatever its hash.
    const bool changed = _forceRedraw || hash != _lastHash;
    if (changed) {
        Paint();
        ++_framesDrawn;
        _lastHash = hash;
        _forceRedraw = false;
        BrowserPage::FrameDrawn(BrowserPage::Now() - workStart);
        const std::string& scene = SceneManager::GetActiveScene().Name();
        // Compared after painting, so the page hears of a scene once its picture has been
        // presented, and once per change of name.
        if (scene != _lastDrawnScene) {
            _lastDrawnScene = scene;
            BrowserPage::SceneShown(scene);
        }
    }
    // After the first picture: opening the sound does not hold it back.
    if (_audioPending && _framesDrawn > 0) {
        // Cleared before the attempt, so a device that fails to open is not tried again each frame
        // and the game goes on without it.
        _audioPending = false;
        if (auto mixer = SdlMixerAudioDevice::Open("/assets")) Audio::Install(std::move(mixer));
    }
    // Replaced by every frame that runs and kept through skipped ones, where IsIdle compares it
    // with the clock.
    _wakeAt = FrameRequests::TakeWakeTime();
    const bool busy = input || changed || FrameRequests::TakeRequest() || _input->IsAnimating();
    // Quiet frames count 1, 2 and so on; from 2 IsIdle may skip, and any busy frame starts again
    // at 0.
    _idleFrames = busy ? 0 : _idleFrames + 1;
}

}  // namespace Engine
