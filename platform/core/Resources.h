#pragma once
// Named assets read from the assets folder. A name is a relative path without
// extension ("Targets", "targets/Targets"); the file found is the first of
// <root>/<name>, <root>/<name>.json, <root>/<name>.txt.
//
// The root is the one set with SetRoot; without one, the default root. The
// default is found beside a program's executable, in this order:
//   <executable folder>/assets             a development build (a link into the
//                                          source tree) or an unpacked copy
//   <executable folder>/../share/<name>    an installed game (bin/ and share/)
// where <name> is the game's name. The SDL back end sets it from the folder SDL
// reports for the executable; a program that sets nothing (a test, a benchmark)
// gets the one found beside its own executable file, under its own file name.
// Missing or unreadable assets and malformed JSON give an error value (the text
// names the asset and the paths tried); nothing is thrown.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/LoadResult.h"

namespace Engine {

class Resources {
public:
    static std::filesystem::path Root();
    // An empty path restores the default root.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path DefaultRoot();
    // An empty path goes back to the folder found beside the running executable.
    static void SetDefaultRoot(std::filesystem::path root);

    // The folders tried for the default root, in order (see above).
    static std::vector<std::filesystem::path> RootCandidates(const std::filesystem::path& executableFolder,
                                                             std::string_view name);
    // The first candidate that is a folder; empty when there is none.
    static std::filesystem::path FindRoot(const std::filesystem::path& executableFolder, std::string_view name);

    // The file a name resolves to, if any. Names that are absolute or climb out of
    // the root ("..") resolve to nothing.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    static LoadResult<std::string> LoadText(std::string_view name);
    static LoadResult<nlohmann::json> LoadJson(std::string_view name);
};

}  // namespace Engine
