/*
 * Forwards to the device, the pool and the debug settings. Only the build target is kept between
 * calls, as a copy tagged with the pool's load count.
 */
#include "frame/Static.h"

#include <optional>

#include "platform/core/Device.h"

namespace Assets::Scripts {
namespace {

struct CachedTarget {
    std::optional<Build::BuildTarget> Target;
    std::uint32_t Load = 0;
};

CachedTarget& Cache() {
    static CachedTarget cache;
    return cache;
}

}  // namespace

int Static::ScreenWidth() { return Engine::Device::Current().ScreenWidth(); }

int Static::ScreenHeight() { return Engine::Device::Current().ScreenHeight(); }

Build::BuildTargetsPool& Static::BuildTargetsPool() { return Build::BuildTargetsPool::Get(); }

const Build::BuildTarget& Static::Target() {
    auto& cache = Cache();
    auto& pool = Build::BuildTargetsPool::Get();
    // The empty optional covers the first call, whatever the count is; later, a cached Load of 1
    // against a count of 2 fetches again. References returned earlier then show the new target.
    if (!cache.Target || cache.Load != Build::BuildTargetsPool::LoadCount()) {
        cache.Target = pool.GetSelectedTarget();
        cache.Load = Build::BuildTargetsPool::LoadCount();
    }
    return *cache.Target;
}

Build::DebugSettings& Static::DebugSettings() { return Build::DebugSettings::Get(); }

}  // namespace Assets::Scripts
