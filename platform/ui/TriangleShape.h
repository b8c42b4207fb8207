#pragma once
// Filled triangles inside the object's rectangle (arrow heads and similar marks).
// Vertices are fractions of the rectangle (0,0 lower-left, 1,1 upper-right),
// three per triangle; the default is one triangle pointing right.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Graphic.h"

namespace Engine {

class TriangleShape : public Cloneable<TriangleShape, Graphic> {
public:
    std::vector<Vector2> Vertices{{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}};

    void Draw(DrawList& list, const DrawContext& context) const override;
};

}  // namespace Engine
