#pragma once
// A coloured rectangle, or a picture tinted with the colour. Sliced pictures
// keep their borders (Sprite::Border) at their size and stretch the middle.

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Engine {

enum class ImageType { Simple = 0, Sliced = 1 };

class Image : public Cloneable<Image, Graphic> {
public:
    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }

    ImageType Type = ImageType::Simple;
    // Simple pictures: fit inside the rectangle keeping the picture's shape.
    bool PreserveAspect = false;

    void Draw(DrawList& list, const DrawContext& context) const override;

private:
    Sprite* _sprite = nullptr;
};

}  // namespace Engine
