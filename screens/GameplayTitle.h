#pragma once
// The title in the gameplay screen's header: the difficulty and the number of
// the crossword being played out of the difficulty's count, "Easy · 12 / 160",
// set whenever a crossword starts.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Difficulty.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Assets::Scripts::Managers {
class CrosswordsManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {

class GameplayTitle final : public Engine::Cloneable<GameplayTitle> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.GameplayTitle";

    // Editor values.
    Engine::Text* Title = nullptr;
    Managers::CrosswordsManager* CrosswordsManager = nullptr;

    static std::string TitleText(Difficulty difficulty, std::int32_t number, std::int32_t total);
    // The term of a difficulty's name ("difficulty_easy", ...).
    static std::string DifficultyTerm(Difficulty difficulty);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;

private:
    void Refresh();
};

}  // namespace Assets::Scripts::Views
