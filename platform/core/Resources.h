#pragma once
// Named assets read from the assets folder. A name is a relative path without
// extension ("Targets", "targets/Targets"); the file found is the first of
// <root>/<name>, <root>/<name>.json, <root>/<name>.txt. The root is the source
// tree's assets/ folder unless the application sets another.
// Missing or unreadable assets and malformed JSON give an error value (the text
// names the asset and the paths tried); nothing is thrown.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/LoadResult.h"

namespace Engine {

class Resources {
public:
    static std::filesystem::path Root();
    // An empty path restores the default root.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path DefaultRoot();

    // The file a name resolves to, if any. Names that are absolute or climb out of
    // the root ("..") resolve to nothing.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    static LoadResult<std::string> LoadText(std::string_view name);
    static LoadResult<nlohmann::json> LoadJson(std::string_view name);
};

}  // namespace Engine
