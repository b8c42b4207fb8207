// One frame of the running game while two fingers pinch a Difficult puzzle at
// 1080 x 1920 in the headless back end (software renderer): the zoom step
// rescales the grid around the fingers, the grid lines are rebuilt, and the
// whole screen is drawn. The fingers spread for half a second and close for
// the next, so the zoom keeps changing. ZorvikCrosswords' main scene is built
// as the game builds it, opened straight on the first Difficult puzzle.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchTemporaryFolder.h"
#include "frame/BuildTargetsPool.h"
#include "model/Difficulty.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/Input.h"
#include "scenes/MainScene.h"

namespace {

class PinchingGame {
public:
    PinchingGame() {
        Engine::Log::SetEchoToStderr(false);
        Assets::Scripts::GameState::ResetInstanceForTests();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::Build::BuildTargetsPool::SetResourceFolder("targets/ZorvikCrosswords");
        Engine::AppOptions options;
        options.Headless = true;
        options.Width = 1080;
        options.Height = 1920;
        options.DataDir = _folder.File().parent_path().string();
        options.AssetsDir = CW_SOURCE_DIR "/assets";
        options.Frames = 1 << 30;
        App = std::make_unique<Engine::SdlApplication>(Engine::AppInfo{"CrosswordsBenchmark", "1.0", ""}, options);
        App->RegisterScene(Crosswords::Scenes::MainScene::BuildIndex, "Main", [](Engine::Scene& scene) {
            Crosswords::Scenes::MainScene::Build(scene, Assets::Scripts::Build::TargetGame::ZorvikCrosswords,
                                                 Assets::Scripts::Difficulty::Difficult);
        });
        App->Start(Crosswords::Scenes::MainScene::BuildIndex);
        for (int i = 0; i < 10; ++i) App->RunFrame();  // load, open the puzzle, caches warm
        Engine::InputState& input = Engine::Input::State();
        input.TouchDown(FingerA, {440.0f, 1000.0f}, false);
        input.TouchDown(FingerB, {640.0f, 1000.0f}, false);
        App->RunFrame();
    }
    ~PinchingGame() {
        Engine::Input::State().Reset();
        App.reset();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::GameState::ResetInstanceForTests();
        Engine::Log::SetEchoToStderr(true);
    }

    // Moves the fingers one frame's worth, apart or together.
    void MoveFingers() {
        const bool spreading = (_frame++ / 30) % 2 == 0;
        _half += spreading ? 4.0f : -4.0f;
        Engine::InputState& input = Engine::Input::State();
        input.TouchMove(FingerA, {540.0f - _half, 1000.0f});
        input.TouchMove(FingerB, {540.0f + _half, 1000.0f});
    }

    std::unique_ptr<Engine::SdlApplication> App;

private:
    static constexpr std::int64_t FingerA = -3001, FingerB = -3002;
    Bench::TemporaryFolder _folder;
    float _half = 100.0f;
    int _frame = 0;
};

void BM_PinchFrameDifficult1080x1920(benchmark::State& state) {
    PinchingGame game;
    const auto drawnBefore = game.App->FramesDrawn();
    for (auto _ : state) {
        game.MoveFingers();
        game.App->RunFrame();
    }
    state.counters["drawn/frame"] = benchmark::Counter(
        static_cast<double>(game.App->FramesDrawn() - drawnBefore) / static_cast<double>(state.iterations()));
    state.counters["zoom level"] = Assets::Scripts::GameState::Instance().ZoomLevel;
}
BENCHMARK(BM_PinchFrameDifficult1080x1920)->Unit(benchmark::kMillisecond);

// The same screen drawn again with the fingers at rest: the share of a pinch
// frame that is drawing rather than zooming.
void BM_RestingFrameDifficult1080x1920(benchmark::State& state) {
    PinchingGame game;
    for (auto _ : state) {
        game.App->ForceRedraw();
        game.App->RunFrame();
    }
}
BENCHMARK(BM_RestingFrameDifficult1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
