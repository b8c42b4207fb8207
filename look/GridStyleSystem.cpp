/*
 * Chooses the one grid style that fits the running game and its look, and publishes a pointer to
 * it in the shared GridStyleData. Each refresh asks the style source again, works out the look and
 * has Pick insist on a single match. Data->Current is written last, so the previous style stays in
 * force when Pick throws. Only the pointer is kept, so the style must live on after the source's
 * vector is gone.
 */
#include "look/GridStyleSystem.h"

#include <stdexcept>
#include <string>

#include "frame/GameProfile.h"
#include "frame/Static.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Crosswords {

using Assets::Scripts::Build::TargetGame;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

GridStyleSystem::GridStyleSystem(StyleSource loadAll) : _loadAll(std::move(loadAll)) {}

GridStyleSystem::~GridStyleSystem() = default;

void GridStyleSystem::Initialize() { RefreshCurrentStyle(); }

void GridStyleSystem::RefreshCurrentStyle() {
    const std::vector<const GridStyle*> styles = _loadAll();
    const TargetGame game = Assets::Scripts::Static::Game();
    bool dark = false;
    if (Assets::Scripts::Build::GameProfile::For(game).HasDarkMode) {
        if (DarkModeData != nullptr)
            dark = DarkModeData->IsUIDarkModeOn;
        else
            Engine::Log::Warning("GridStyleSystem. DarkModeData is missing; the light style is used.");
    }
    // Runs before the check of Data, so a missing or ambiguous style throws even when there is
    // nowhere to store the result.
    const GridStyle& style = Pick(styles, game, dark);
    if (Data == nullptr) {
        Engine::Log::Warning("GridStyleSystem. GridStyleData is missing; the style is not stored.");
        return;
    }
    Data->Current = &style;
}

const GridStyle& GridStyleSystem::Pick(const std::vector<const GridStyle*>& styles, TargetGame game,
                                       bool isUIDarkModeOn) {
    const bool followsLook = Assets::Scripts::Build::GameProfile::For(game).HasDarkMode;
    const GridStyle* found = nullptr;
    std::string names;
    int count = 0;
    for (const GridStyle* style : styles) {
        // For a game without a dark mode IsDarkMode is ignored, so a light and a dark style for it
        // would count as two matches.
        if (style->Game != game || (followsLook && style->IsDarkMode != isUIDarkModeOn)) continue;
        if (found == nullptr) found = style;
        names += (count++ == 0 ? "'" : ", '") + style->Name + "'";
    }
    const std::string target =
        "Game: " + Engine::EnumToString(game) + " and IsDarkMode: " + TrueFalse(isUIDarkModeOn);
    if (found == nullptr) throw std::runtime_error("Can't find GridStyle for " + target);
    if (count > 1) throw std::runtime_error("More than one GridStyle for " + target + ": " + names);
    return *found;
}

}  // namespace Crosswords
