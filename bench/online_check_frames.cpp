// The frames of a running game while its online check waits on the network.
// The main scene of ZorvikCrosswords is built headlessly on the menu and runs
// frame after frame, 1/60 s apart on the frame clock, as fast as it can; every
// five seconds of that clock the check asks the web (frames run faster than
// the wall clock, so a quick answer still spans many frames). With no network (the
// baseline) nothing is sent; in the other runs every request goes through
// the libcurl back end to a local server that answers well, never answers,
// trickles a byte a second, sends 50 MB, or is not there. "max_frame_us" is
// the slowest frame after the first second (wall clock; "max_frame_cpu_us" the
// same frame's work on the main thread alone); "checks" the requests the server
// received. Beside them, the cost of the "is any network there" question that
// starts every check.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "frame/BuildTargetsPool.h"
#include "persistence/GameState.h"
#include "platform/core/Device.h"
#include "platform/core/FakeDeviceInfo.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/curl/CurlWebRequests.h"
#include "platform/curl/NetworkInterfaces.h"
#include "platform/net/WebRequests.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiFrame.h"
#include "scenes/MainScene.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using TestSupport::LocalHttpServer;

// CPU time of the calling thread: what a frame itself spent, without the
// time the system gave to other processes of a busy machine.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Sends every request, whatever its address, to one address of the local server.
class RoutedWebRequests final : public Engine::IWebRequests {
public:
    explicit RoutedWebRequests(std::string target) : _target(std::move(target)) {}
    Engine::AsyncResult<Engine::WebResponse> Get(const Engine::WebRequest& request) override {
        Engine::WebRequest routed = request;
        routed.Url = _target;
        return _web.Get(routed);
    }
    bool IsAnyNetworkAvailable() override { return true; }

private:
    std::string _target;
    Engine::CurlWebRequests _web{Engine::WebUrlPolicy(true)};
};

void FramesWhileChecking(benchmark::State& state, const char* path) {
    Engine::Log::SetEchoToStderr(false);
    LocalHttpServer server(600.0);
    if (!server.Start()) {
        state.SkipWithError("no local server");
        return;
    }
    const std::string target = path == nullptr                  ? std::string()
                               : std::string(path) == "refused" ? LocalHttpServer::RefusedUrl()
                                                                : server.Url(path);
    auto previousStore = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
    if (!target.empty()) Engine::WebRequests::Install(std::make_unique<RoutedWebRequests>(target));
    Engine::World::Reset();
    Engine::MainThread::Clear();
    Engine::Device::Install(std::make_unique<Engine::FakeDeviceInfo>());
    Assets::Scripts::GameState::ResetInstanceForTests();
    Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
    Assets::Scripts::Build::BuildTargetsPool::SetResourceFolder("targets/ZorvikCrosswords");
    Engine::SceneManager::RegisterScene(Crosswords::Scenes::MainScene::BuildIndex, "Main", [](Engine::Scene& scene) {
        Crosswords::Scenes::MainScene::Build(scene, Assets::Scripts::Build::TargetGame::ZorvikCrosswords);
    });
    Engine::SceneManager::LoadScene(Crosswords::Scenes::MainScene::BuildIndex);

    double now = 0.0;
    double slowest = 0.0;
    double slowestCpu = 0.0;
    for (auto _ : state) {
        now += 1.0 / 60.0;
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadCpuMicroseconds();
        Engine::UiFrame::Begin(1080, 1920);
        Engine::FrameDriver::Tick(now);
        const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        // The first second builds and lays out the scene: counted in the mean, not in the slowest frame.
        if (now > 1.0) {
            slowest = std::max(slowest, micros);
            slowestCpu = std::max(slowestCpu, ThreadCpuMicroseconds() - startCpu);
        }
    }
    state.counters["max_frame_us"] = slowest;
    state.counters["max_frame_cpu_us"] = slowestCpu;
    state.counters["frame_clock_s"] = now;
    state.counters["checks"] = path == nullptr ? 0.0 : static_cast<double>(server.Hits(path));

    Engine::World::Reset();
    Engine::WebRequests::Install(nullptr);
    Engine::MainThread::Clear();
    Assets::Scripts::GameState::ResetInstanceForTests();
    Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
    Engine::Device::Install(nullptr);
    Engine::UiFrame::Reset();
    Engine::PlayerPrefs::Install(std::move(previousStore));
    Engine::Log::SetEchoToStderr(true);
}

void AnyNetworkInterfaceUp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Engine::NetworkInterfaces::AnyUpBesidesLoopback());
}

BENCHMARK(AnyNetworkInterfaceUp);
BENCHMARK_CAPTURE(FramesWhileChecking, no_network, nullptr)->Iterations(6000);
BENCHMARK_CAPTURE(FramesWhileChecking, good_answer, "/good")->Iterations(6000);
BENCHMARK_CAPTURE(FramesWhileChecking, never_answers, "/hang")->Iterations(6000);
BENCHMARK_CAPTURE(FramesWhileChecking, one_byte_a_second, "/trickle")->Iterations(6000);
BENCHMARK_CAPTURE(FramesWhileChecking, fifty_megabytes, "/huge-chunked")->Iterations(6000);
BENCHMARK_CAPTURE(FramesWhileChecking, refused, "refused")->Iterations(6000);

}  // namespace
