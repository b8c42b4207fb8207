#pragma once
// The difficulty panel of ZorvikCrosswords: the puzzles left, "n of total",
// the current puzzle's percentage, and a state for a difficulty with no
// puzzles left.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/DifficultyPanelBase.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Assets::Scripts::Views::Zorvik {

class DifficultyPanel final : public Engine::Cloneable<DifficultyPanel, DifficultyPanelBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.Zorvik.DifficultyPanel";

    Engine::Text* NumberText = nullptr;
    Engine::Text* Progress = nullptr;
    Engine::Text* Percentage = nullptr;
    Engine::GameObject* HasPuzzlesState = nullptr;
    Engine::GameObject* NoMorePuzzlesState = nullptr;

    void Bind(const Managers::CrosswordsManager& crosswordsManager, GameState& gameState) override;
    void RemapReferences(const Engine::ObjectRemap& remap) override;
};

}  // namespace Assets::Scripts::Views::Zorvik
