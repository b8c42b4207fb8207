#pragma once
// The base of everything drawn in a canvas (image, text, line, shape): a colour
// and whether taps can land on it. Graphics draw in hierarchy order, so later
// siblings and children lie above earlier ones.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/DrawList.h"

namespace Engine {

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Taps that land on a raycast target stop there (the topmost target wins).
    bool RaycastTarget = true;

    // A colour multiplied into the drawn colour without changing GetColor():
    // buttons show their pressed and disabled states with it.
    Color GetStateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }
    // Colour x state tint, alpha x the group alpha of the context.
    Color DrawnColor(const DrawContext& context) const {
        return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b,
                _color.a * _stateTint.a * context.Alpha};
    }

    virtual void Draw(DrawList& list, const DrawContext& context) const = 0;
    // Whether a canvas point hits this graphic: inside its rectangle by default.
    virtual bool HitTest(Vector2 worldPoint) const;
    // The object's rectangle in canvas units (empty without a RectTransform).
    Rect WorldRect() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color _color = Color::White();
    Color _stateTint = Color::White();
};

}  // namespace Engine
