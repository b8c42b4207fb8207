// Painting only what changed draws exactly what a whole redraw draws: the
// game is replayed through typing, zooming and scrolling on a Difficult
// puzzle, and after every drawn frame the screen is compared with the same
// draw list painted whole on a second surface, every command drawn as it
// stands (no command skipped as covered, no fill cut down).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/BuildTargetsPool.h"
#include "model/Difficulty.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlPainter.h"
#include "scenes/MainScene.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::SdlApplication;

constexpr int Width = 540, Height = 960;

// The same list painted whole, on a surface of its own.
class WholeRedraw {
public:
    WholeRedraw() {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        _painter = std::make_unique<Engine::SdlPainter>(_renderer, std::make_shared<Engine::SdlFontLibrary>());
        _painter->SetShortcuts(false);
    }
    ~WholeRedraw() {
        _painter.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    WholeRedraw(const WholeRedraw&) = delete;
    WholeRedraw& operator=(const WholeRedraw&) = delete;

    std::vector<std::uint8_t> Paint(const Engine::DrawList& list) {
        _painter->Execute(list);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Width) * Height * 4);
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), Width * 4);
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // as ReadFrame: the screen shows no alpha
        return rgba;
    }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Engine::SdlPainter> _painter;
};

class DamageReplay : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::Scripts::GameState::ResetInstanceForTests();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::Build::BuildTargetsPool::SetResourceFolder("targets/ZorvikCrosswords");
        Engine::AppOptions options;
        options.Headless = true;
        options.Width = Width;
        options.Height = Height;
        options.DataDir = _data.Path().string();
        options.AssetsDir = CW_SOURCE_DIR "/assets";
        options.Frames = 1 << 30;
        _app = std::make_unique<SdlApplication>(Engine::AppInfo{"DamageReplayGame", "1.0", ""}, options);
        _app->RegisterScene(Crosswords::Scenes::MainScene::BuildIndex, "Main", [](Engine::Scene& scene) {
            Crosswords::Scenes::MainScene::Build(scene, Assets::Scripts::Build::TargetGame::ZorvikCrosswords,
                                                 Assets::Scripts::Difficulty::Difficult);
        });
        ASSERT_TRUE(_app->Start(Crosswords::Scenes::MainScene::BuildIndex));
    }
    void TearDown() override {
        _app.reset();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::GameState::ResetInstanceForTests();
    }

    // Runs frames; every drawn one must equal the whole redraw of its list.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            const auto drawn = _app->FramesDrawn();
            ASSERT_TRUE(_app->RunFrame());
            if (_app->FramesDrawn() == drawn) continue;
            ++_compared;
            const Engine::DrawRect& first = _app->LastDamage().front();
            if (first.W * first.H < static_cast<float>(Width * Height)) ++_partial;
            const auto expected = _whole.Paint(_app->LastDrawList());
            const Engine::Testing::Image8 frame = Engine::Testing::ReadFrame(*_app);
            ASSERT_TRUE(frame.Rgba == expected) << "frame " << _app->FramesRun() << " differs from a whole redraw"
                                                << Describe(frame.Rgba, expected);
        }
    }
    // Where two frames differ, and what was painted.
    std::string Describe(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) const {
        int x0 = Width, y0 = Height, x1 = -1, y1 = -1;
        std::size_t count = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
                if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2]) {
                    ++count;
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        std::string text = ": " + std::to_string(count) + " pixels in x " + std::to_string(x0) + ".." +
                           std::to_string(x1) + ", y " + std::to_string(y0) + ".." + std::to_string(y1) + "; painted";
        for (const Engine::DrawRect& r : _app->LastDamage())
            text += " (" + std::to_string(r.X) + "," + std::to_string(r.Y) + " " + std::to_string(r.W) + "x" +
                    std::to_string(r.H) + ")";
        return text;
    }
    void Push(SDL_Event event) { _app->Push(event); }
    void Type(const char* letter) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, letter, sizeof event.text.text);
        Push(event);
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        Push(event);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }
    void Wheel(float y) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = static_cast<Sint32>(y);
        event.wheel.preciseY = y;
        Push(event);
    }

    std::unique_ptr<SdlApplication> _app;
    int _compared = 0;
    int _partial = 0;

private:
    Engine::Testing::TemporaryFolder _data;
    WholeRedraw _whole;
};

TEST_F(DamageReplay, TypingZoomingAndScrollingDrawWhatAWholeRedrawDraws) {
    Engine::Testing::LogCapture log;
    Frames(20);  // the puzzle opens and its first scroll settles
    for (const char* letter : {"C", "R", "O", "S", "S", "W", "O", "R", "D"}) {
        Type(letter);
        Frames(3);
    }
    Frames(40);  // the best-fit scroll of the typing runs out

    // Zoom in and out with Ctrl and the wheel over the grid.
    Mouse(SDL_MOUSEMOTION, 270, 400);
    Key(SDLK_LCTRL, true);
    for (int step = 0; step < 6; ++step) {
        Wheel(1.0f);
        Frames(2);
    }
    for (int step = 0; step < 3; ++step) {
        Wheel(-1.0f);
        Frames(2);
    }
    Key(SDLK_LCTRL, false);
    Frames(10);

    // Drag the grid, then let it go.
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 420);
    for (int step = 1; step <= 12; ++step) {
        Mouse(SDL_MOUSEMOTION, 300 - 12 * step, 420 - 8 * step);
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, 156, 324);
    Frames(40);
    Type("A");
    Frames(5);

    EXPECT_GT(_compared, 40);
    EXPECT_GT(_partial, 10);  // most frames painted only a part of the screen
}

}  // namespace
