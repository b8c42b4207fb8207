#pragma once
// A line object: a list of 2D points in screen pixels (origin lower-left, y up)
// where each consecutive pair is one straight segment, drawn Width pixels wide
// in the colour of the graphic. Editing the list changes nothing on screen until
// Draw() is called; then the current list is shown until the next Draw().
// Drawn in hierarchy order like every graphic, so it lies over what precedes it.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Graphic.h"

namespace Engine {

class LineObject : public Cloneable<LineObject, Graphic> {
public:
    LineObject() { RaycastTarget = false; }

    std::vector<Vector2> Points;
    float Width = 2.0f;

    void ClearPoints() { Points.clear(); }
    void AddPoint(Vector2 point) { Points.push_back(point); }
    // Shows the current list.
    void Draw() { _drawn = Points; }
    const std::vector<Vector2>& DrawnPoints() const { return _drawn; }

    void Draw(DrawList& list, const DrawContext& context) const override;
    bool HitTest(Vector2) const override { return false; }

private:
    std::vector<Vector2> _drawn;
};

}  // namespace Engine
