#pragma once
// Until the player can zoom the grid, the gameplay screen shows every crossword
// at the scale that fits it into the field area when it opens: in an area
// taller than wide (portrait) the grid fills the area's width and the rest of
// its height is reached by scrolling; in a wider area the whole grid is shown.
// The scale stays between MinScale and MaxScale. It is announced as a zoom
// change, so the grid lines are redrawn and a running scroll is broken off.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector2.h"

namespace Assets::Scripts::CrosswordModel {
class Crossword;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Views {

class FieldStartScale final : public Engine::Cloneable<FieldStartScale> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.FieldStartScale";

    // Editor values: the grid (the scroll view's content) and the area it is seen through.
    Engine::RectTransform* Field = nullptr;
    Engine::RectTransform* Area = nullptr;
    float MinScale = 0.5f;
    float MaxScale = 1.5f;

    // The scale for a grid of `gridSize` (unscaled) seen through `areaSize`.
    static float FitScale(Engine::Vector2 areaSize, Engine::Vector2 gridSize, float minScale, float maxScale);
    // Scales the field for the grid it holds now and announces it.
    void Apply();

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
};

}  // namespace Assets::Scripts::Views
