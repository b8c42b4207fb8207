#pragma once
// A picture on a plain (non-UI) object: centred on the object's world position,
// Size canvas units large times the object's scale, tinted with its colour.
// Sprite renderers are drawn before the canvases, in ascending SortingOrder.

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Sprite.h"

namespace Engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Vector2 Size{100.0f, 100.0f};
    int SortingOrder = 0;

    void Draw(DrawList& list, const DrawContext& context) const;

private:
    Sprite* _sprite = nullptr;
    Color _color = Color::White();
};

}  // namespace Engine
