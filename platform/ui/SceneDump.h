#pragma once
// A JSON picture of the loaded scenes for tools and tests: every object in
// hierarchy order with its path of names, its own active flag, its activity in
// the hierarchy, its rectangle in window pixels (origin top-left; UI objects
// only), its component types and the texts of its text components.

#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace Engine {

class SceneDump {
public:
    static nlohmann::json ToJson(int screenWidth, int screenHeight);
    // False (and logged) when the file cannot be written.
    static bool Write(const std::string& path, int screenWidth, int screenHeight);
    // The readable C++ name of an object's dynamic type ("Engine::Button").
    static std::string TypeName(const std::type_info& type);
};

}  // namespace Engine
