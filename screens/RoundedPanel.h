#pragma once
// A rounded rectangle (or any sliced picture) drawn on whole pixels: its
// rectangle and its corner size are rounded to pixels before the picture is
// sliced, so the slices always meet without a seam, whatever the scale and
// wherever the panel lies. The picture's borders are its corners; Radius says
// how large they are drawn, in canvas units.

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Assets::Scripts::Views {

class RoundedPanel final : public Engine::Cloneable<RoundedPanel, Engine::Graphic> {
public:
    Engine::Sprite* Picture = nullptr;
    float Radius = 0.0f;

    void Draw(Engine::DrawList& list, const Engine::DrawContext& context) const override;
};

}  // namespace Assets::Scripts::Views
