/*
 * Reads the build targets from a JSON resource, checks them and keeps one pool for the whole
 * process. The pool, its folder and a load counter live in a single shared state: the folder has
 * to be set first, the first access loads the pool, and later accesses return the same object.
 * Parsing problems surface as exceptions that name the faulty member, except on the start-up path,
 * which logs them and returns nothing.
 */
#include "frame/BuildTargetsPool.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <memory>
#include <stdexcept>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Assets::Scripts::Build {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("Build targets asset: " + what); }

// A missing member gives an empty string, but one that is present with another type, JSON null
// included, is an error. The where prefix carries its own trailing dot, so messages read like
// "Targets[2].Title is not a string".
std::string ReadString(const Json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) return {};
    if (!found->is_string()) Fail(where + key + " is not a string");
    return found->get<std::string>();
}

std::int32_t ReadInt(const Json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) return 0;
    if (!found->is_number_integer()) Fail(where + key + " is not an integer");
    // Read at 64 bits before the range check, so that 3000000000 is reported as out of range
    // instead of being narrowed to a negative number.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail(where + key + " is out of range");
    return static_cast<std::int32_t>(value);
}

template <Engine::NamedEnum E>
E ReadEnum(const Json& object, const char* key, const std::string& where) {
    const auto number = ReadInt(object, key, where);
    const auto value = static_cast<E>(number);
    // The cast accepts any integer; the name lookup is what rejects unknown ones, so an enumerator
    // missing from its EnumNames table cannot be loaded. An absent member arrives here as 0.
    if (!Engine::EnumName(value)) Fail(where + key + " has no such value: " + std::to_string(number));
    return value;
}

BuildTarget ReadTarget(const Json& item, const std::string& where) {
    if (!item.is_object()) Fail(where + "is not an object");
    BuildTarget target;
    target.Platform = ReadEnum<TargetPlatform>(item, "Platform", where);
    target.Title = ReadString(item, "Title", where);
    target.Game = ReadEnum<TargetGame>(item, "Game", where);
    target.AppName = ReadString(item, "AppName", where);
    target.BundleId = ReadString(item, "BundleId", where);
    target.Version = ReadString(item, "Version", where);
    target.AndroidVersionCode = ReadInt(item, "AndroidVersionCode", where);
    target.iOSBuildNumber = ReadString(item, "iOSBuildNumber", where);
    target.StoreUrl = ReadString(item, "StoreUrl", where);
    target.SplashScreenScene = ReadString(item, "SplashScreenScene", where);
    target.MainScene = ReadString(item, "MainScene", where);
    target.SocialAppIndex = ReadInt(item, "SocialAppIndex", where);
    target.AnalyticsConfigFileName = ReadString(item, "AnalyticsConfigFileName", where);
    target.AppNameTerm = ReadString(item, "AppNameTerm", where);
    target.OtherAppsUrl = ReadString(item, "OtherAppsUrl", where);
    target.RegionLinksUrl = ReadString(item, "RegionLinksUrl", where);
    return target;
}

struct PoolState {
    std::unique_ptr<BuildTargetsPool> Pool;
    std::string Folder;
    std::uint32_t Loads = 0;
};

PoolState& State() {
    // Created on the first call, so the state is ready whichever function of the pool is used
    // first.
    static PoolState state;
    return state;
}

}  // namespace

BuildTargetsPool& BuildTargetsPool::Get() {
    auto& state = State();
    // Pool is assigned only after a complete parse. A failed load therefore leaves it null and
    // Loads unchanged, and the next Get tries again.
    if (!state.Pool) {
        const std::string name = ResourcePath();
        auto text = Engine::Resources::LoadText(name);
        if (!text.Ok()) throw std::runtime_error("Build targets asset '" + name + "': " + text.Error());
        try {
            state.Pool = std::make_unique<BuildTargetsPool>(FromJson(text.Value()));
        } catch (const std::runtime_error& error) {
            // FromJson sees only the text, so the resource name is added to its message here.
            throw std::runtime_error(std::string(error.what()) + " (in '" + name + "')");
        }
        ++state.Loads;
    }
    return *state.Pool;
}

void BuildTargetsPool::SetResourceFolder(std::string folder) {
    auto& state = State();
    // A folder set after loading would have no effect on the pool in use while ResourcePath
    // reported the new place, hence the exception.
    if (state.Pool) throw std::logic_error("The build targets are loaded already from '" + ResourcePath() + "'.");
    state.Folder = std::move(folder);
}

std::string BuildTargetsPool::ResourcePath() {
    const auto& folder = State().Folder;
    return folder.empty() ? std::string(ResourceName) : folder + "/" + std::string(ResourceName);
}

std::uint32_t BuildTargetsPool::LoadCount() { return State().Loads; }

void BuildTargetsPool::UnloadForTests() {
    auto& state = State();
    // Loads is deliberately left out of the reset: the next Get raises it from 1 to 2, which is
    // how a holder of a cached target notices the reload. References obtained from the old pool
    // dangle from here on.
    state.Pool.reset();
    state.Folder.clear();
}

std::optional<std::string> BuildTargetsPool::LoadForGame(TargetGame game) {
    const std::string gameName = Engine::EnumToString(game);
    try {
        // Inside the try because it throws once a pool is loaded; a second LoadForGame in the same
        // run therefore logs that error and returns nothing.
        SetResourceFolder("targets/" + gameName);
        const BuildTarget& target = Get().GetSelectedTarget();
        // A mismatch is only reported: the pool stays loaded, and Get keeps returning it.
        if (target.Game != game) {
            Engine::Log::Error(gameName + ". The build targets in '" + ResourcePath() + "' select a target of " +
                               Engine::EnumToString(target.Game) + ".");
            return std::nullopt;
        }
        // Without an AppName the title falls back to the enumerator's name.
        return target.AppName.empty() ? gameName : target.AppName;
    } catch (const std::exception& exception) {
        Engine::Log::Error(gameName + ". " + exception.what());
        return std::nullopt;
    }
}

BuildTargetsPool BuildTargetsPool::FromJson(std::string_view text) {
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // so it is reported through Fail like the other faults.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) Fail("not valid JSON");
    if (!root.is_object()) Fail("not a JSON object");

    BuildTargetsPool pool;
    auto targets = root.find("Targets");
    if (targets == root.end() || !targets->is_array()) Fail("Targets is missing or not an array");
    for (std::size_t i = 0; i < targets->size(); ++i)
        pool.Targets.push_back(ReadTarget((*targets)[i], "Targets[" + std::to_string(i) + "]."));
    pool.SelectedIndex = ReadInt(root, "SelectedIndex", "");
    pool.Mode = ReadEnum<BuildMode>(root, "Mode", "");
    // An empty Targets array fails here as well, since even index 0 is not below a size of 0. A
    // pool that passes has a selected target.
    if (pool.SelectedIndex < 0 || static_cast<std::size_t>(pool.SelectedIndex) >= pool.Targets.size())
        Fail("SelectedIndex " + std::to_string(pool.SelectedIndex) + " is outside the " +
             std::to_string(pool.Targets.size()) + " targets");
    return pool;
}

const BuildTarget& BuildTargetsPool::GetSelectedTarget() const {
    // SelectedIndex and Targets are public and may have changed since loading; at throws
    // std::out_of_range for a bad index, and a negative one becomes a huge size_t that fails the
    // same way.
    return Targets.at(static_cast<std::size_t>(SelectedIndex));
}

void BuildTargetsPool::SwitchTo(const BuildTarget& target) {
    // Identity is tried before equality so that duplicates stay distinct: if entries 0 and 2 are
    // equal, passing a reference to entry 2 selects 2, while an equal copy from elsewhere selects
    // 0.
    auto found = std::find_if(Targets.begin(), Targets.end(), [&](const BuildTarget& t) { return &t == &target; });
    if (found == Targets.end()) found = std::find(Targets.begin(), Targets.end(), target);
    if (found == Targets.end()) throw std::invalid_argument("Build target is not in the pool: " + target.Title);
    SelectedIndex = static_cast<std::int32_t>(found - Targets.begin());
}

}  // namespace Assets::Scripts::Build
