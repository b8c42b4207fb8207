/*
 * Builds a JSON snapshot of the active scene and the DontDestroyOnLoad scene, and can write it to
 * a file. ToJson() walks the root objects of both, and DumpObject() adds one flat entry per
 * object, so the tree shows only in the paths and the order.
 */
#include "platform/ui/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {

// Appends the object to out and then recurses into its children, inactive ones included.
void DumpObject(const GameObject& object, const std::string& parentPath, const std::string& scene, float scale,
                int screenHeight, nlohmann::json& out) {
    nlohmann::json entry;
    // Names are joined with slashes, as in "Canvas/Panel/Button". Siblings with the same name get
    // the same path.
    std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
    entry["path"] = path;
    entry["scene"] = scene;
    entry["activeSelf"] = object.ActiveSelf();
    entry["activeInHierarchy"] = object.ActiveInHierarchy();
    if (const RectTransform* rect = object.GetRectTransform()) {
        Rect world = rect->WorldRect();
        // Flips y, because canvas units count upward from the bottom and the output counts down
        // from the top. With a screen height of 1080, scale 2, y 100 and height 50, the top edge
        // lies at 1080 - 150 * 2 = 780.
        entry["rect"] = {{"x", world.x * scale},
                         {"y", static_cast<float>(screenHeight) - (world.y + world.height) * scale},
                         {"width", world.width * scale},
                         {"height", world.height * scale}};
    } else {
        entry["rect"] = nullptr;
    }
    nlohmann::json components = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        // Dereferencing makes typeid report the component's dynamic type rather than Component.
        components.push_back(SceneDump::TypeName(typeid(*component)));
        if (auto* text = dynamic_cast<const Text*>(component)) texts.push_back(text->GetText());
    }
    entry["components"] = components;
    if (!texts.empty()) entry["texts"] = texts;
    // The parent goes in before its children, which gives hierarchy order.
    out.push_back(std::move(entry));
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        DumpObject(*object.GetChild(i), path, scene, scale, screenHeight, out);
}

}  // namespace

std::string SceneDump::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free and not
    // delete. If demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

nlohmann::json SceneDump::ToJson(int screenWidth, int screenHeight) {
    nlohmann::json objects = nlohmann::json::array();
    const float scale = CanvasScaler::ScaleFactor();
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            DumpObject(*scene->GetRoot(i), "", scene->Name(), scale, screenHeight, objects);
    return {{"screen", {{"width", screenWidth}, {"height", screenHeight}}},
            {"scene", SceneManager::GetActiveScene().Name()},
            {"objects", objects}};
}

bool SceneDump::Write(const std::string& path, int screenWidth, int screenHeight) {
    std::ofstream file(path, std::ios::trunc);
    if (file) file << ToJson(screenWidth, screenHeight).dump(2) << '\n';
    // One check after writing covers both a file that did not open and a stream error during the
    // write.
    if (!file) {
        Log::Error("SceneDump. Cannot write " + path + ".");
        return false;
    }
    return true;
}

}  // namespace Engine
