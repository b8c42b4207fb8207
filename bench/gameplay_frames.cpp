// Frames of the running game's gameplay screen, a Difficult puzzle of
// ZorvikCrosswords as the game builds it, in the headless back end (SDL's
// software renderer) at 540 x 960 and 1080 x 1920:
//   - a whole frame: everything drawn again (what every frame cost before
//     frames painted only what changed; still the cost of a new screen);
//   - the frame after one typed letter: the letter in, the cursor moved, the
//     state saved, and only the changed regions painted (and, for comparison,
//     the same frame painted whole);
//   - a pool read: the shipped English pool, and one ten times larger.
// Counters: commands in the draw list, commands drawn, commands skipped as
// covered by a later opaque rectangle, and the share of the screen painted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/BenchTemporaryFolder.h"
#include "catalogue/CrosswordsPoolLoader.h"
#include "frame/BuildTargetsPool.h"
#include "model/Difficulty.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/Input.h"
#include "scenes/MainScene.h"

namespace {

class GameplayScreen {
public:
    GameplayScreen(int width, int height) {
        Engine::Log::SetEchoToStderr(false);
        Assets::Scripts::GameState::ResetInstanceForTests();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::Build::BuildTargetsPool::SetResourceFolder("targets/ZorvikCrosswords");
        Engine::AppOptions options;
        options.Headless = true;
        options.Width = width;
        options.Height = height;
        options.DataDir = _folder.File().parent_path().string();
        options.AssetsDir = CW_SOURCE_DIR "/assets";
        options.Frames = 1 << 30;
        App = std::make_unique<Engine::SdlApplication>(Engine::AppInfo{"CrosswordsBenchmark", "1.0", ""}, options);
        App->RegisterScene(Crosswords::Scenes::MainScene::BuildIndex, "Main", [](Engine::Scene& scene) {
            Crosswords::Scenes::MainScene::Build(scene, Assets::Scripts::Build::TargetGame::ZorvikCrosswords,
                                                 Assets::Scripts::Difficulty::Difficult);
        });
        App->Start(Crosswords::Scenes::MainScene::BuildIndex);
        Settle();
    }
    ~GameplayScreen() {
        App.reset();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::GameState::ResetInstanceForTests();
        Engine::Log::SetEchoToStderr(true);
    }

    // Runs frames until the scroll and the pressed key have settled.
    void Settle() {
        for (int i = 0; i < 45; ++i) App->RunFrame();
    }
    void Type(char letter) { Engine::Input::State().TextTyped(std::string(1, letter)); }
    void Count(benchmark::State& state, double commands, double drawn, double covered, double share) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["commands"] = commands / n;
        state.counters["drawn"] = drawn / n;
        state.counters["covered"] = covered / n;
        state.counters["painted %"] = 100.0 * share / n;
    }
    double Share() const {
        double area = 0.0;
        for (const Engine::DrawRect& r : App->LastDamage()) area += static_cast<double>(r.W) * r.H;
        return area / (static_cast<double>(App->Width()) * App->Height());
    }

    std::unique_ptr<Engine::SdlApplication> App;

private:
    Bench::TemporaryFolder _folder;
};

void BM_WholeGameplayFrame(benchmark::State& state) {
    GameplayScreen game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double commands = 0, drawn = 0, covered = 0, share = 0;
    for (auto _ : state) {
        game.App->ForceRedraw();
        game.App->RunFrame();
        commands += static_cast<double>(game.App->LastDrawList().Commands().size());
        drawn += static_cast<double>(game.App->Painter().LastDrawn());
        covered += static_cast<double>(game.App->Painter().LastCovered());
        share += game.Share();
    }
    game.Count(state, commands, drawn, covered, share);
}
BENCHMARK(BM_WholeGameplayFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// range(2): 1 paints only what changed, 0 paints the frame whole.
void BM_TypedLetterFrame(benchmark::State& state) {
    GameplayScreen game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    game.App->DrawChangesOnly = state.range(2) != 0;
    double commands = 0, drawn = 0, covered = 0, share = 0;
    int letter = 0;
    for (auto _ : state) {
        game.Type(static_cast<char>('A' + letter++ % 26));
        game.App->RunFrame();
        state.PauseTiming();
        commands += static_cast<double>(game.App->LastDrawList().Commands().size());
        drawn += static_cast<double>(game.App->Painter().LastDrawn());
        covered += static_cast<double>(game.App->Painter().LastCovered());
        share += game.Share();
        game.Settle();
        state.ResumeTiming();
    }
    game.Count(state, commands, drawn, covered, share);
}
BENCHMARK(BM_TypedLetterFrame)
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Unit(benchmark::kMillisecond);

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// range(0): times the shipped pool's records in one file, each copy numbered on
// after the last (1: the shipped pool). The loader's bounds (8 MB, 3000
// records) admit six times.
void BM_PoolRead(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const std::string shipped = ReadFile(CW_SOURCE_DIR "/assets/puzzles/english.json");
    const std::size_t open = shipped.find('[');
    const std::size_t close = shipped.rfind(']');
    const std::string records = shipped.substr(open + 1, close - open - 1);
    std::string text = shipped.substr(0, close);
    const int copies = static_cast<int>(state.range(0));
    int highest = 0;  // the highest number of any difficulty
    for (std::size_t at = records.find("\"Number\":"); at != std::string::npos; at = records.find("\"Number\":", at + 1))
        highest = std::max(highest, std::stoi(records.substr(at + 9, 6)));
    for (int copy = 1; copy < copies; ++copy) {
        text += ",";
        // Every "Number":N of the copy becomes N + copy * highest.
        std::size_t at = 0;
        while (true) {
            const std::size_t found = records.find("\"Number\":", at);
            if (found == std::string::npos) break;
            std::size_t digits = found + 9;
            std::size_t end = digits;
            while (end < records.size() && records[end] >= '0' && records[end] <= '9') ++end;
            text += records.substr(at, digits - at);
            text += std::to_string(std::stoi(records.substr(digits, end - digits)) + copy * highest);
            at = end;
        }
        text += records.substr(at);
    }
    text += shipped.substr(close);
    std::size_t kept = 0;
    for (auto _ : state) {
        auto pool = Assets::Scripts::CrosswordsPoolLoader::Parse(text, "english.json");
        kept = pool.Crosswords.size();
        benchmark::DoNotOptimize(pool);
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["records kept"] = static_cast<double>(kept);
    Engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_PoolRead)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
