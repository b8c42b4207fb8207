#pragma once
// The rounded face of a key (or of the clue line): an opaque rectangle with
// corners of Radius canvas units, drawn as two overlapping bands and four
// corner discs, so no seam can show inside it at any scale. Corner is the disc
// picture (white, anti-aliased edge); without one the corners stay square.
// Meant for opaque colours: with transparency the overlaps would show.

#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Assets::Scripts {

class KeyCap final : public Engine::Cloneable<KeyCap, Engine::Graphic> {
public:
    float Radius = 12.0f;
    std::vector<Engine::Sprite*> Corners;

    void Draw(Engine::DrawList& list, const Engine::DrawContext& context) const override;
};

}  // namespace Assets::Scripts
