/*
 * Turns asset names into files under a root folder and reads them as text or JSON, handing
 * failures back as values. LoadJson parses what LoadText returns, and LoadText finds its file
 * through PathOf, which checks the name and tries the candidates in order. The explicit root and
 * the default root sit in one shared state behind a mutex; the default is searched for when first
 * needed and then remembered.
 */
#include "platform/core/Resources.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace Engine {
namespace {

struct ResourceState {
    std::mutex Mutex;
    std::filesystem::path Root;
    std::filesystem::path DefaultRoot;
    // Also true after a search that found nothing, so an empty DefaultRoot is not searched for
    // again on each call.
    bool DefaultSearched = false;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

bool IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    std::filesystem::path path{std::string(name)};
    // Joining an absolute path onto the root would discard the root, so such names are refused
    // before any path is built.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole path parts: "a..b" passes, while "a/../b" is refused even though it would
    // stay inside the root.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::vector<std::filesystem::path> Candidates(const std::filesystem::path& root, std::string_view name) {
    std::string base(name);
    // Extensions are appended, not replaced, so "level.1" is tried as "level.1", "level.1.json"
    // and "level.1.txt".
    return {root / base, root / (base + ".json"), root / (base + ".txt")};
}

// The folder beside the running executable, under the executable's own name;
// empty where the system does not tell the executable's path.
std::filesystem::path RootBesideThisExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) return {};
    return Resources::FindRoot(executable.parent_path(), executable.filename().string());
}

// The caller must hold s.Mutex. The search below does not touch the state, so it cannot try to
// take the lock again.
std::filesystem::path DefaultRootLocked(ResourceState& s) {
    if (!s.DefaultSearched) {
        s.DefaultRoot = RootBesideThisExecutable();
        s.DefaultSearched = true;
    }
    return s.DefaultRoot;
}

}  // namespace

std::vector<std::filesystem::path> Resources::RootCandidates(const std::filesystem::path& executableFolder,
                                                             std::string_view name) {
    // Normalizing works on the text alone: "/usr/bin" with the name "game" gives
    // "/usr/share/game".
    return {executableFolder / "assets", (executableFolder / ".." / "share" / std::string(name)).lexically_normal()};
}

std::filesystem::path Resources::FindRoot(const std::filesystem::path& executableFolder, std::string_view name) {
    std::error_code error;
    for (const auto& candidate : RootCandidates(executableFolder, name))
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    return {};
}

std::filesystem::path Resources::DefaultRoot() {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return DefaultRootLocked(s);
}

void Resources::SetDefaultRoot(std::filesystem::path root) {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.DefaultRoot = std::move(root);
    // An empty path clears the flag, so the next read of the default root searches again.
    s.DefaultSearched = !s.DefaultRoot.empty();
}

std::filesystem::path Resources::Root() {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    // DefaultRoot() would lock the same non-recursive mutex a second time, hence the helper that
    // expects it held.
    return s.Root.empty() ? DefaultRootLocked(s) : s.Root;
}

void Resources::SetRoot(std::filesystem::path root) {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.Root = std::move(root);
}

std::optional<std::filesystem::path> Resources::PathOf(std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    const std::filesystem::path root = Root();
    if (root.empty()) return std::nullopt;
    // With an error code the check does not throw; a candidate that cannot be examined counts as
    // absent and the next one is tried.
    std::error_code ec;
    for (const auto& candidate : Candidates(root, name))
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return std::nullopt;
}

LoadResult<std::string> Resources::LoadText(std::string_view name) {
    const std::string label = "Resource '" + std::string(name) + "'";
    // PathOf gives the same empty answer for a bad name, a missing root and a missing file, so the
    // cases are told apart here to give each its own message.
    if (!IsSafeName(name))
        return LoadResult<std::string>::Failure(label + " has an invalid name: give a path relative to the assets folder.");
    auto path = PathOf(name);
    if (!path && Root().empty())
        return LoadResult<std::string>::Failure(label + " not found: no assets folder was found beside the executable.");
    if (!path) {
        std::string tried;
        for (const auto& candidate : Candidates(Root(), name)) tried += (tried.empty() ? "" : ", ") + candidate.string();
        return LoadResult<std::string>::Failure(label + " not found (tried " + tried + ").");
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed without end-of-file and ends here.
    // An empty file sets the fail state on `text`, not on `in`, so it loads as an empty string.
    if (!in && !in.eof()) return LoadResult<std::string>::Failure(label + " could not be read from " + path->string() + ".");
    return LoadResult<std::string>::Success(text.str());
}

LoadResult<nlohmann::json> Resources::LoadJson(std::string_view name) {
    auto text = LoadText(name);
    if (!text) return LoadResult<nlohmann::json>::Failure(text.Error());
    // The parser reports malformed text, including empty text, by throwing; the exception becomes
    // a failure value here.
    try {
        return LoadResult<nlohmann::json>::Success(nlohmann::json::parse(text.Value()));
    } catch (const nlohmann::json::exception& ex) {
        return LoadResult<nlohmann::json>::Failure("Resource '" + std::string(name) + "' is not valid JSON: " + ex.what());
    }
}

}  // namespace Engine
