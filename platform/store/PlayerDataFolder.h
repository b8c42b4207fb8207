#pragma once
// Where a game keeps its player data: $XDG_DATA_HOME/<game>/ when that
// variable holds an absolute path, else ~/.local/share/<game>/, unless the
// command line names another folder (--data-dir <folder> or --data-dir=<folder>).

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

class PlayerDataFolder {
public:
    static constexpr std::string_view Option = "--data-dir";

    // The folder, without touching the disk; `overrideFolder` wins when given.
    static std::filesystem::path Resolve(std::string_view game,
                                         const std::optional<std::filesystem::path>& overrideFolder = std::nullopt);

    // Resolve, then create the folder with its parents. A folder that cannot be
    // created is logged as an error; the path is returned either way.
    static std::filesystem::path Prepare(std::string_view game,
                                         const std::optional<std::filesystem::path>& overrideFolder = std::nullopt);

    // The folder named by --data-dir among the program arguments (argv without argv[0]), if any.
    static std::optional<std::filesystem::path> OverrideFromArguments(std::span<const char* const> arguments);
};

}  // namespace Engine
