#pragma once
// Decides once at start whether the what's-new popup shows, and which variant:
// the dark-mode one the first time the device is dark at start, else the
// options one once for a player with an earlier counted session. Each variant
// shows at most once per installation; the flags live in the game state.

#include <string_view>

namespace Assets::Scripts {
class GameState;
}  // namespace Assets::Scripts

namespace Assets::Scripts::Views {
class NewVersionPopupView;
}  // namespace Assets::Scripts::Views

namespace Crosswords {

class AnalyticsManager;
class DarkModeData;

class NewVersionPopupSystem {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.NewVersionPopupSystem";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&NewVersionPopupSystem::View);
        m.Property(&NewVersionPopupSystem::GameState);
        m.Property(&NewVersionPopupSystem::AnalyticsManager);
        m.Property(&NewVersionPopupSystem::DarkModeData);
    }

    Assets::Scripts::Views::NewVersionPopupView* View = nullptr;
    Assets::Scripts::GameState* GameState = nullptr;
    Crosswords::AnalyticsManager* AnalyticsManager = nullptr;
    Crosswords::DarkModeData* DarkModeData = nullptr;

    // After the dark-mode detection and the analytics counters' load.
    void Initialize();
};

}  // namespace Crosswords
