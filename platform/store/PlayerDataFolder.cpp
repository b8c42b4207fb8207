/*
 * Picks a game's data folder by precedence: the override, an absolute XDG_DATA_HOME, the home
 * folder, and last the working folder. An override is used as it stands, without the game's name
 * added to it. OverrideFromArguments supplies that override, and Prepare creates what Resolve has
 * worked out.
 */
#include "platform/store/PlayerDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {
namespace {

std::optional<std::filesystem::path> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fixed size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // A return of 0 with a null result means that the user has no entry. pw_dir points into
    // buffer, so it is copied into the path before buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir &&
        *result->pw_dir)
        return std::filesystem::path(result->pw_dir);
    return std::nullopt;
}

}  // namespace

std::filesystem::path PlayerDataFolder::Resolve(std::string_view game,
                                                const std::optional<std::filesystem::path>& overrideFolder) {
    if (overrideFolder && !overrideFolder->empty()) return *overrideFolder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / game;  // relative values are to be ignored
    }
    if (auto home = HomeFolder()) return *home / ".local" / "share" / game;
    Log::Warning("PlayerDataFolder. No home folder found; using the working folder.");
    return std::filesystem::current_path() / ".local" / "share" / game;
}

std::filesystem::path PlayerDataFolder::Prepare(std::string_view game,
                                                const std::optional<std::filesystem::path>& overrideFolder) {
    auto folder = Resolve(game, overrideFolder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("PlayerDataFolder. Cannot create " + folder.string() + ": " + error.message());
    return folder;
}

std::optional<std::filesystem::path> PlayerDataFolder::OverrideFromArguments(std::span<const char* const> arguments) {
    std::optional<std::filesystem::path> folder;
    // The last option wins: "--data-dir=/a --data-dir /b" gives /b.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i] ? arguments[i] : "";
        // The increment steps over the value, so that it is not read as an option itself. A
        // trailing option without a value is ignored.
        if (argument == Option && i + 1 < arguments.size() && arguments[i + 1])
            folder = std::filesystem::path(arguments[++i]);
        else if (argument.starts_with(Option) && argument.size() > Option.size() && argument[Option.size()] == '=')
            folder = std::filesystem::path(std::string(argument.substr(Option.size() + 1)));
    }
    // An empty value, as in "--data-dir=", counts as no override, even after an earlier option
    // that named a folder.
    if (folder && folder->empty()) folder.reset();
    return folder;
}

}  // namespace Engine
