#pragma once
// The build targets of the game and the one this build is, loaded from the
// named resource "Targets" once per run.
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

    // The pool of this run, loaded from the resources on first use.
    static BuildTargetsPool& Get();

    // Reads and checks a pool from the asset's text.
    static BuildTargetsPool FromJson(std::string_view text);

    const BuildTarget& GetSelectedTarget() const;

    // Selects the given target, which must be one of Targets (the same
    // object, or failing that an equal one); throws std::invalid_argument
    // otherwise and leaves the selection alone.
    void SwitchTo(const BuildTarget& target);
};

}  // namespace Assets::Scripts::Build
