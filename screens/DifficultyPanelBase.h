#pragma once
// One panel of the difficulty selection: how many puzzles of its difficulty
// are left and how far the player is. Each game draws it its own way.

#include <cstdint>

#include "model/Difficulty.h"
#include "platform/core/Component.h"

namespace Assets::Scripts {
class GameState;
namespace Managers {
class CrosswordsManager;
}  // namespace Managers
}  // namespace Assets::Scripts

namespace Assets::Scripts::Views {

class DifficultyPanelBase : public Engine::Component {
public:
    ::Assets::Scripts::Difficulty Difficulty = ::Assets::Scripts::Difficulty::Easy;

    // Shows the stored progress of the panel's difficulty in the current language.
    virtual void Bind(const Managers::CrosswordsManager& crosswordsManager, GameState& gameState) = 0;

    // The numbers every panel shows.
    struct Numbers {
        std::int32_t Total = 0;
        std::int32_t Current = 1;
        bool AllSolved = false;
        std::int32_t Progress = 0;
        // The puzzles not yet finished, the current one included.
        std::int32_t Left() const { return Total - Current + 1; }
    };
    Numbers Read(const Managers::CrosswordsManager& crosswordsManager, GameState& gameState) const;

protected:
    DifficultyPanelBase() = default;
    DifficultyPanelBase(const DifficultyPanelBase& other) : Engine::Component(other), Difficulty(other.Difficulty) {}
};

}  // namespace Assets::Scripts::Views
