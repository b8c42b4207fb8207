/*
 * Turns script steps into SDL events and host calls, spread over frames. BeforeFrame is the
 * driver: when no action is pending it takes the next step and has Expand queue that step's
 * actions, then runs them one by one, waiting the number of frames each asks for. Expand does not
 * touch the host's state itself; it builds the events up front and wraps them in closures. As
 * steps are expanded one at a time, finger positions use the window size left by the steps before.
 */
#include "platform/sdl/ReplayPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/ui/KeyCode.h"

namespace Engine {
namespace {

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1. Negative times count as 0.
int FramesFor(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * ReplayPlayer::FramesPerSecond))); }

SDL_Keycode ToSdlKey(KeyCode key) {
    switch (key) {
        case KeyCode::Escape: return SDLK_ESCAPE;
        case KeyCode::Backspace: return SDLK_BACKSPACE;
        case KeyCode::Space: return SDLK_SPACE;
        case KeyCode::Tab: return SDLK_TAB;
        case KeyCode::Return: return SDLK_RETURN;
        case KeyCode::Delete: return SDLK_DELETE;
        case KeyCode::LeftArrow: return SDLK_LEFT;
        case KeyCode::RightArrow: return SDLK_RIGHT;
        case KeyCode::UpArrow: return SDLK_UP;
        case KeyCode::DownArrow: return SDLK_DOWN;
        default: break;
    }
    // Relies on the letters following one another in KeyCode: C is 2 past A and becomes SDLK_a +
    // 2. Anything else without a case above becomes SDLK_UNKNOWN.
    int letter = static_cast<int>(key) - static_cast<int>(KeyCode::A);
    return letter >= 0 && letter < 26 ? SDLK_a + letter : SDLK_UNKNOWN;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.timestamp = SDL_GetTicks();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

// SDL_TEXTINPUT carries at most 31 bytes: split at code-point boundaries.
std::vector<SDL_Event> TextEvents(const std::string& text) {
    // Forty ASCII bytes become events of 31 and 9 bytes. If a two-byte character starts at byte
    // 30, the first cut moves back from 31 to 30. The zeroed event supplies the terminating null,
    // and empty text gives no events.
    std::vector<SDL_Event> events;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + 31);
        while (end > start && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        std::memcpy(event.text.text, text.data() + start, end - start);
        events.push_back(event);
        start = end;
    }
    return events;
}

}  // namespace

SDL_Event ReplayPlayer::Finger(Uint32 type, SDL_FingerID finger, float x, float y, const IReplayHost& host) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = TouchId;
    event.tfinger.fingerId = finger;
    // SDL reports finger positions as fractions of the window: x 270 in a width of 540 becomes
    // 0.5. The lower bound of 1 avoids dividing by zero.
    event.tfinger.x = x / static_cast<float>(std::max(1, host.Width()));
    event.tfinger.y = y / static_cast<float>(std::max(1, host.Height()));
    event.tfinger.pressure = 1.0f;
    return event;
}

// For a tap, the first call expands the step, pushes the press and returns true; the second pushes
// the release and returns true; the third moves on to the next step. Once ended, further calls
// return false.
bool ReplayPlayer::BeforeFrame(IReplayHost& host) {
    while (!_ended) {
        if (_wait > 0) {
            --_wait;
            return true;
        }
        if (!_pending.empty()) {
            Action action = std::move(_pending.front());
            _pending.pop_front();
            if (action.Run && !action.Run(host)) {
                _error = "line " + std::to_string(_current ? _current->Line : 0) + ": step failed";
                _ended = true;
                return false;
            }
            // With 0 the loop goes straight on to the next action, so a shot or dump uses up no
            // frame.
            _wait = action.FramesAfter;
            continue;
        }
        if (_next >= _script.Steps().size()) {
            _ended = true;
            break;
        }
        _current = &_script.Steps()[_next++];
        Expand(*_current, host);
    }
    return false;
}

void ReplayPlayer::Expand(const ReplayStep& step, IReplayHost& host) {
    using K = ReplayStep::Kind;
    const auto& n = step.Numbers;
    auto push = [](SDL_Event event) { return [event](IReplayHost& h) { h.Push(event); return true; }; };
    switch (step.Type) {
        // No function to run, just a wait; a count of 0 passes without a frame.
        case K::Frames: _pending.push_back({nullptr, static_cast<int>(n[0])}); break;
        case K::Wait: _pending.push_back({nullptr, FramesFor(n[0])}); break;
        case K::Tap:
            _pending.push_back({push(Finger(SDL_FINGERDOWN, 1, n[0], n[1], host)), 1});
            _pending.push_back({push(Finger(SDL_FINGERUP, 1, n[0], n[1], host)), 1});
            break;
        case K::Drag: {
            // At least one motion is sent even for a duration of 0. For 0.5 s there are 30
            // motions, 32 frames with press and release, and the last motion has t = 1, exactly
            // the end point.
            int frames = std::max(1, FramesFor(n[4]));
            _pending.push_back({push(Finger(SDL_FINGERDOWN, 1, n[0], n[1], host)), 1});
            for (int i = 1; i <= frames; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(frames);
                _pending.push_back(
                    {push(Finger(SDL_FINGERMOTION, 1, n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t, host)), 1});
            }
            _pending.push_back({push(Finger(SDL_FINGERUP, 1, n[2], n[3], host)), 1});
            break;
        }
        case K::Pinch: {
            const float cx = n[0], cy = n[1], factor = n[2];
            // Scaled so that the widest spread is 0.4 of the shorter window side. At 540x960 a
            // factor of 2 starts at 108 pixels and ends at 216; a factor of 0.5 starts at 216 and
            // ends at 108.
            const float base = 0.4f * static_cast<float>(std::min(host.Width(), host.Height())) / std::max(1.0f, factor);
            int frames = std::max(1, FramesFor(n[3]));
            // Puts the two fingers left and right of the centre, half the distance each. The
            // closure holds finished events by value, and both are pushed in the same frame.
            auto both = [&, cx, cy](Uint32 type, float distance) {
                SDL_Event a = Finger(type, 1, cx - distance * 0.5f, cy, host);
                SDL_Event b = Finger(type, 2, cx + distance * 0.5f, cy, host);
                return [a, b](IReplayHost& h) {
                    h.Push(a);
                    h.Push(b);
                    return true;
                };
            };
            _pending.push_back({both(SDL_FINGERDOWN, base), 1});
            for (int i = 1; i <= frames; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(frames);
                _pending.push_back({both(SDL_FINGERMOTION, base * (1.0f + (factor - 1.0f) * t)), 1});
            }
            _pending.push_back({both(SDL_FINGERUP, base * factor), 1});
            break;
        }
        case K::Key: {
            KeyCode key = ParseKeyCode(step.Argument);
            SDL_Keycode sdlKey = ToSdlKey(key);
            // Only letters and Space also produce text, as a real keyboard would; a letter is
            // typed just as the script spells it.
            std::string typed;
            if (key >= KeyCode::A && key <= KeyCode::Z) typed = step.Argument;
            if (key == KeyCode::Space) typed = " ";
            auto down = KeyEvent(SDL_KEYDOWN, sdlKey);
            auto texts = TextEvents(typed);
            // Key press and text go out in the same frame, the release one frame later.
            _pending.push_back({[down, texts](IReplayHost& h) {
                                    h.Push(down);
                                    for (const auto& t : texts) h.Push(t);
                                    return true;
                                },
                                1});
            _pending.push_back({push(KeyEvent(SDL_KEYUP, sdlKey)), 1});
            break;
        }
        case K::Text: {
            auto texts = TextEvents(step.Argument);
            _pending.push_back({[texts](IReplayHost& h) {
                                    for (const auto& t : texts) h.Push(t);
                                    return true;
                                },
                                1});
            break;
        }
        case K::Resize: {
            int w = static_cast<int>(n[0]), h = static_cast<int>(n[1]);
            _pending.push_back({[w, h](IReplayHost& host) {
                                    host.Resize(w, h);
                                    return true;
                                },
                                1});
            break;
        }
        case K::Background:
        case K::Foreground: {
            SDL_Event event{};
            event.type = step.Type == K::Background ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
            _pending.push_back({push(event), 1});
            break;
        }
        case K::Shot: {
            std::string file = step.Argument;
            // A false result from the host makes BeforeFrame stop the replay with the step's line
            // number.
            _pending.push_back({[file](IReplayHost& h) { return h.Screenshot(file); }, 0});
            break;
        }
        case K::Dump: {
            std::string file = step.Argument;
            _pending.push_back({[file](IReplayHost& h) { return h.DumpScene(file); }, 0});
            break;
        }
        // Ends the loop in BeforeFrame at once; steps after it are not played, and no error is
        // set.
        case K::Quit: _ended = true; break;
    }
}

}  // namespace Engine
