#pragma once
// The position and scale of a scene object relative to its parent. There is no
// rotation: a point p of an object maps to its parent as LocalPosition + LocalScale * p
// (component-wise). World space is the space of root objects; for UI it is the
// canvas: origin at the lower-left corner of the screen, y upward, in canvas units.

#include "platform/core/Cloneable.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Engine {

class Transform : public Cloneable<Transform> {
public:
    Transform() = default;

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    // World position of the object's origin (its pivot, for a RectTransform).
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    // Product of the scales of the object and its ancestors.
    Vector3 LossyScale() const;

    // Between this object's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* ParentTransform() const;

    // The map from this object's local space to world space: world = offset +
    // scale * local (component-wise). One walk up and down the ancestors.
    void LocalToWorld(Vector3& offset, Vector3& scale) const;

protected:
    friend class RectTransform;
    virtual const RectTransform* AsRectTransform() const { return nullptr; }

    Vector3 _localPosition{};
    Vector3 _localScale = Vector3::One();
};

}  // namespace Engine
