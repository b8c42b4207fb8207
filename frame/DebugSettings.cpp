/*
 * Turns an optional JSON resource into one settings object for the whole process. The first Get
 * runs Load, which fetches the text and hands it to FromJson; there ReadEnum and ReadBool
 * overwrite the defaults for the keys that are present. Faults travel up as std::runtime_error:
 * Load logs them and falls back, a direct caller of FromJson receives them.
 */
#include "frame/DebugSettings.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Assets::Scripts::Build {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

void ReadBool(const Json& root, const char* key, bool& out) {
    auto found = root.find(key);
    if (found == root.end()) return;
    // A key holding null is present, so it fails here instead of keeping the default.
    if (!found->is_boolean()) Fail(std::string(key) + " is not a boolean");
    out = found->get<bool>();
}

template <Engine::NamedEnum E>
void ReadEnum(const Json& root, const char* key, E& out) {
    auto found = root.find(key);
    if (found == root.end()) return;
    if (!found->is_number_integer()) Fail(std::string(key) + " is not an integer");
    const auto value = static_cast<E>(found->get<int>());
    // The cast yields an E even for a number no enumerator has, so the name lookup decides, before
    // out is touched.
    if (!Engine::EnumName(value)) Fail(std::string(key) + " has no such value: " + std::to_string(found->get<int>()));
    out = value;
}

DebugSettings Load() {
    auto text = Engine::Resources::LoadText(DebugSettings::ResourceName);
    if (!text.Ok()) {
        Engine::Log::Info("DebugSettings. No debug settings asset, using the defaults.");
        return {};
    }
    try {
        return DebugSettings::FromJson(text.Value());
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("DebugSettings. Broken asset '" + std::string(DebugSettings::ResourceName) +
                             "', using the defaults: " + error.what());
        return {};
    }
}

}  // namespace

DebugSettings& DebugSettings::Get() {
    static DebugSettings settings = Load();
    return settings;
}

DebugSettings DebugSettings::FromJson(std::string_view text) {
    // With exceptions off, bad syntax comes back as a discarded value and leaves through Fail as
    // the std::runtime_error Load catches; the library's own parse_error is not derived from that
    // type.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) Fail("not a JSON object");
    DebugSettings settings;
    ReadEnum(root, "Language", settings.Language);
    ReadEnum(root, "DeviceOrientationSetting", settings.DeviceOrientationSetting);
    ReadBool(root, "IsUseOnlineSetting", settings.IsUseOnlineSetting);
    ReadBool(root, "IsOnlineSetting", settings.IsOnlineSetting);
    ReadBool(root, "IsDeviceDarkModeOn", settings.IsDeviceDarkModeOn);
    return settings;
}

}  // namespace Assets::Scripts::Build
