#pragma once
// The tuning of the winning animation and the crossword it plays on (the one
// started last). Its tasks run on this component.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts::CrosswordModel {
class Crossword;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Views {

class WinningAnimationData final : public Engine::Cloneable<WinningAnimationData> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.WinningAnimationData";

    // Pause after each highlighted word.
    float DelayBetweenHighlight = 0.15f;
    // The colour of the cells of a highlighted word.
    Engine::Color HighlightColor = Engine::Color::FromRgba8(0xBF, 0xE8, 0xC8);
    // From the solve to the solved view's next state.
    float DelayBeforeNextState = 2.5f;
    // The crossword last started; not owned.
    CrosswordModel::Crossword* Crossword = nullptr;
};

}  // namespace Assets::Scripts::Views
