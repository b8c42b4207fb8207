#pragma once
// The build targets of the game and the one this build is, loaded from the
// named resource "Targets" once per run. Each game keeps its own "Targets"
// asset in a folder of its own (targets/ZorvikCrosswords,
// targets/LumethCrosswords); the executable names that folder before the
// first use.
//
// The asset is JSON:
//     { "Targets": [ { "Platform": 0, "Title": "...", "Game": 1, ... } ],
//       "SelectedIndex": 0, "Mode": 0 }
// Enumerations are stored as 32-bit integers (TargetPlatform, TargetGame,
// BuildMode); every BuildTarget member is optional and defaults to empty/0.
// The asset is checked when it is read: malformed JSON, a member of the wrong
// type, an unknown enumeration value or a SelectedIndex outside Targets is an
// error (std::runtime_error naming the problem).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/BuildMode.h"
#include "frame/BuildTarget.h"

namespace Assets::Scripts::Build {

class BuildTargetsPool {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Build.BuildTargetsPool";
    static constexpr std::string_view ResourceName = "Targets";

    std::vector<BuildTarget> Targets;
    std::int32_t SelectedIndex = 0;
    BuildMode Mode = BuildMode::Development;

    // The pool of this run, loaded from the resources on first use. A missing
    // or broken asset throws std::runtime_error naming the asset and the fault.
    static BuildTargetsPool& Get();

    // The folder under the assets root that holds this build's "Targets" asset
    // (empty: the root). Only before the pool is loaded: std::logic_error after.
    static void SetResourceFolder(std::string folder);
    // The resource name the pool is loaded from, e.g. "targets/ZorvikCrosswords/Targets".
    static std::string ResourcePath();
    // Counts the loads of the run (1 after the first Get), so that holders of a
    // cached target can tell a reload.
    static std::uint32_t LoadCount();
    // Forgets the loaded pool and the folder, so that the next Get loads afresh.
    // For tests only.
    static void UnloadForTests();

    // Loads the pool of `game` (from "targets/<game>") for an executable of
    // that game: the window title of its selected target, or nothing, with
    // the fault logged, when the pool cannot be read or selects another game.
    static std::optional<std::string> LoadForGame(TargetGame game);

    // Reads and checks a pool from the asset's text.
    static BuildTargetsPool FromJson(std::string_view text);

    const BuildTarget& GetSelectedTarget() const;

    // Selects the given target, which must be one of Targets (the same
    // object, or failing that an equal one); throws std::invalid_argument
    // otherwise and leaves the selection alone.
    void SwitchTo(const BuildTarget& target);
};

}  // namespace Assets::Scripts::Build
