// Frame time of the toolkit's demo scene at 1080 x 1920 in the headless back
// end: a frame that draws (tick, draw list, software rasterising) and an idle
// frame whose unchanged draw list is not drawn again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/core/Log.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/ToolkitDemoScene.h"

namespace {

class HeadlessDemo {
public:
    HeadlessDemo() {
        std::random_device random;
        _data = std::filesystem::temp_directory_path() / ("cw-bench-" + std::to_string(random()));
        Engine::Log::SetEchoToStderr(false);
        Engine::AppOptions options;
        options.Headless = true;
        options.Width = 1080;
        options.Height = 1920;
        options.DataDir = _data.string();
        options.Frames = 1 << 30;
        App = std::make_unique<Engine::SdlApplication>(Engine::AppInfo{"CrosswordsBenchmark", "1.0", ""}, options);
        App->RegisterScene(0, "Demo", Engine::ToolkitDemoScene::Build);
        App->Start();
        for (int i = 0; i < 3; ++i) App->RunFrame();  // load, first draw, caches warm
    }
    ~HeadlessDemo() {
        App.reset();
        std::error_code error;
        std::filesystem::remove_all(_data, error);
        Engine::Log::SetEchoToStderr(true);
    }
    std::unique_ptr<Engine::SdlApplication> App;

private:
    std::filesystem::path _data;
};

void BM_DemoSceneFrame(benchmark::State& state) {
    HeadlessDemo demo;
    const auto drawnBefore = demo.App->FramesDrawn();
    for (auto _ : state) {
        demo.App->ForceRedraw();
        demo.App->RunFrame();
    }
    state.counters["drawn/frame"] = benchmark::Counter(
        static_cast<double>(demo.App->FramesDrawn() - drawnBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond);

void BM_DemoSceneIdleFrame(benchmark::State& state) {
    HeadlessDemo demo;
    const auto drawnBefore = demo.App->FramesDrawn();
    for (auto _ : state) demo.App->RunFrame();
    state.counters["drawn/frame"] = benchmark::Counter(
        static_cast<double>(demo.App->FramesDrawn() - drawnBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DemoSceneIdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
