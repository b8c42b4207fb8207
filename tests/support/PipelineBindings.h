/*
 * Builds the expected names as a common block of 30 followed by a block that depends on the game,
 * giving 40 names for the game tested for and 34 for any other value. Order is part of the result,
 * so a name has to be inserted at its binding position and not just appended.
 */
#pragma once
// What the composition root binds for each game, in binding order: the one
// list that the pipeline tests compare the injector with.

#include <string_view>
#include <vector>

#include "frame/TargetGame.h"

namespace TestSupport {

// The views point at string literals, which live as long as the program, so the returned vector
// can be kept freely. Each call builds a new one, and a caller may change its copy.
inline std::vector<std::string_view> ExpectedBindings(Assets::Scripts::Build::TargetGame game) {
    std::vector<std::string_view> names{
        "Assets.Scripts.GameState",
        "Crosswords.SafeAreaSystem",
        "Crosswords.SafeAreaData",
        "Crosswords.LayoutOffsetSystem",
        "Crosswords.LayoutData",
        "Crosswords.ScreenManager",
        "Assets.Scripts.CrosswordField",
        "Crosswords.FieldLines",
        "Crosswords.FieldZoomManager",
        "Assets.Scripts.Managers.CrosswordsManager",
        "Assets.Scripts.Managers.CrosswordProgressManager",
        "Assets.Scripts.Managers.AnalyticsManager",
        "Crosswords.PlatformElementsSystem",
        "Crosswords.CrosswordData",
        "Assets.Scripts.CrosswordSelection",
        "Assets.Scripts.Views.MenuView",
        "Assets.Scripts.Views.GameplayView",
        "Assets.Scripts.Managers.IGameplayNavigator",
        "Crosswords.GameplaySystem",
        "Assets.Scripts.Views.HelpPopupView",
        "Assets.Scripts.Views.OptionsView",
        "Crosswords.OtherAppsSystem",
        "Crosswords.ProductLinksManager",
        "Crosswords.KeyboardsSystem",
        "Crosswords.OnlineStatusSystem",
        "Crosswords.OnlineStatusData",
        "Crosswords.GridStyleSystem",
        "Crosswords.GridStyleData",
        "Crosswords.LanguageSystem",
        "Crosswords.LanguageData",
    };
    // These follow the whole common block, so a binding that only one game has cannot sit between
    // common ones without splitting that block. A name needed by both games belongs above, once,
    // not in both branches.
    if (game == Assets::Scripts::Build::TargetGame::ZorvikCrosswords) {
        names.push_back("Assets.Scripts.Views.NewVersionPopupView");
        names.push_back("Crosswords.NewVersionPopupSystem");
        names.push_back("Assets.Scripts.Views.CrosswordSolvedView");
        names.push_back("Assets.Scripts.Views.WinningAnimationData");
        names.push_back("Assets.Scripts.Views.WinningAnimationSystem");
        names.push_back("Crosswords.CrosswordNavigationJumpSystem");
        names.push_back("Crosswords.DarkModeDetectionSystem");
        names.push_back("Crosswords.DarkModeSwitchSystem");
        names.push_back("Crosswords.DarkModeData");
        names.push_back("Crosswords.OtherAppsManager");
    } else {
        // This branch takes every other game, so a new enum value gets these four names until it
        // has a branch of its own.
        names.push_back("Assets.Scripts.Views.OptionsStarsWidget");
        names.push_back("Assets.Scripts.Views.OptionsLanguageWidget");
        names.push_back("Assets.Scripts.Views.ProgressPopupSystem");
        names.push_back("Assets.Scripts.Views.ProgressPopupData");
    }
    return names;
}

}  // namespace TestSupport
