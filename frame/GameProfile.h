#pragma once
// What differs between the games, one record per game: the features each has,
// how it measures progress, its splash title and its screen colours. Code that
// behaves differently per game reads the running game's record
// (Static::Profile()) instead of asking which game it is; a new game is one
// more record here and its assets.

#include <string_view>

#include "frame/ScreenPalette.h"
#include "frame/TargetGame.h"

namespace Assets::Scripts::Build {

// Heights of the on-screen keyboards in canvas units: the vertical one, the
// tablet and the phone landscape ones, on a screen without a bottom unsafe area.
struct KeyboardHeights {
    float Vertical = 426.0f;
    float HorizontalTablet = 570.0f;
    float HorizontalMobile = 680.0f;
};

// What the progress shown to the player counts.
enum class ProgressMeasure { SolvedCells, FilledCells };

struct GameProfile {
    TargetGame Game = TargetGame::LumethCrosswords;
    // The term of the game's name as the splash and the menu show it.
    std::string_view TitleTerm;
    ProgressMeasure Progress = ProgressMeasure::SolvedCells;
    // Next and previous word jumps: the jump system, the jump buttons and the
    // Tab and arrow keys.
    bool HasWordJumps = false;
    // A light and a dark look; the grid style follows DarkModeData.
    bool HasDarkMode = false;
    // Solved popups over the grid and the automatic advance to the next puzzle.
    bool HasSolvedPopups = false;
    // The menu plays an intro the first time it shows.
    bool HasMenuIntro = false;
    // The menu spells the game's name on round tiles rather than square cells.
    bool RoundMenuTiles = false;
    // Each typed letter makes a key sound.
    bool HasKeySounds = false;
    // Solved puzzles end with the winning animation and the solved view, and
    // a strip shows the filled share of the grid.
    bool HasWinningAnimation = false;
    // A short popup each time the solved share passes a multiple of ten.
    bool HasProgressPopup = false;
    // The options offer the clue style, the font style (with previews) and
    // switching dark mode off.
    bool HasStyleOptions = false;
    // The options offer a star rating and the choice of language.
    bool HasRatingAndLanguageOptions = false;
    // Panels that present the maker's other apps: two in the menu, one in the
    // difficulty selection (except on Android, where that place is the banner's).
    bool HasOtherApps = false;
    // The what's-new popup at start (the dark-mode and the new-design variants).
    bool HasWhatsNewPopup = false;
    // Where the options' e-mail to customer service goes.
    std::string_view SupportEmail;
    // The hint popup refreshes its panels each time it is shown.
    bool RefreshesHintPanelsOnShow = false;
    // The phone landscape key rows are sized by the screen's aspect ratio.
    bool FitsLandscapeKeyRowsToAspect = false;
    KeyboardHeights Keyboards;
    // The online check: the address whose answer means "online" (https, the
    // maker's web site) and the seconds between checks.
    std::string_view OnlineCheckUrl;
    float OnlineCheckSeconds = 5.0f;
    Crosswords::ScreenPalette Palette;
    // The same colours in the dark look (a game with a dark mode).
    Crosswords::ScreenPalette DarkPalette;

    // The record of `game`; throws std::invalid_argument "Not supported target
    // game: " with the value for a game without one.
    static const GameProfile& For(TargetGame game);
};

}  // namespace Assets::Scripts::Build
