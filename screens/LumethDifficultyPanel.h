#pragma once
// The difficulty panel of LumethCrosswords: the puzzles left on a background
// sized for one, two or three digits, and two lines of details.

#include <array>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/DifficultyPanelBase.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Assets::Scripts::Views::Lumeth {

class DifficultyPanel final : public Engine::Cloneable<DifficultyPanel, DifficultyPanelBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.Lumeth.DifficultyPanel";

    Engine::Text* NumberText = nullptr;
    // Backgrounds for one-, two- and three-digit numbers.
    std::array<Engine::GameObject*, 3> NumberBGs{};
    Engine::Text* Details = nullptr;

    void Bind(const Managers::CrosswordsManager& crosswordsManager, GameState& gameState) override;
    void RemapReferences(const Engine::ObjectRemap& remap) override;
};

}  // namespace Assets::Scripts::Views::Lumeth
