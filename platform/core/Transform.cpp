/*
 * Converts points between an object's local space and world space. LocalToWorld folds the whole
 * ancestor chain into one offset and one scale, which TransformPoint applies and
 * InverseTransformPoint undoes; Position and SetPosition build on those two.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace Engine {
namespace {
// An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
constexpr int MaxDepth = 64;
}  // namespace

Transform* Transform::ParentTransform() const {
    auto* object = GetGameObject();
    auto* parent = object ? object->Parent() : nullptr;
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::LocalToWorld(Vector3& offset, Vector3& scale) const {
    const Transform* chain[MaxDepth];
    int depth = 0;
    const Transform* t = this;
    for (; t && depth < MaxDepth; t = t->ParentTransform()) chain[depth++] = t;
    if (t) {
        // Deeper than any real layout: the ancestors beyond the limit map themselves.
        t->LocalToWorld(offset, scale);
    } else {
        offset = Vector3::Zero();
        scale = Vector3::One();
    }
    // Down from the root, each level's rectangle comes from its parent's.
    Rect parentRect = RectTransform::RootParentRect();
    bool parentHasRect = false;
    for (int i = depth - 1; i >= 0; --i) {
        const Transform* level = chain[i];
        Vector3 local;
        if (const RectTransform* r = level->AsRectTransform()) {
            // A rectangle directly under a plain Transform is laid out in the root rectangle, not
            // in that of a RectTransform further up.
            Rect inside = parentHasRect ? parentRect : RectTransform::RootParentRect();
            local = Vector3(r->LocalXYIn(inside), r->_localPosition.z);
            parentRect = r->RectIn(inside);
            parentHasRect = true;
        } else {
            local = level->_localPosition;
            parentHasRect = false;
        }
        // The offset comes first, since a child's position is measured in its parent's scale. On
        // one axis, a root at 10 with scale 2 and a child at 3 with scale 0.5 give offset 10 + 2 *
        // 3 = 16 and scale 1.
        offset = offset + Vector3::Scale(scale, local);
        scale = Vector3::Scale(scale, level->_localScale);
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 offset, scale;
    LocalToWorld(offset, scale);
    return offset + Vector3::Scale(scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 offset, scale;
    LocalToWorld(offset, scale);
    Vector3 d = world - offset;
    return {SafeDivide(d.x, scale.x), SafeDivide(d.y, scale.y), SafeDivide(d.z, scale.z)};
}

Vector3 Transform::Position() const { return TransformPoint(Vector3::Zero()); }

void Transform::SetPosition(Vector3 world) {
    auto* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = LocalScale();
    for (auto* p = ParentTransform(); p; p = p->ParentTransform()) scale = Vector3::Scale(p->LocalScale(), scale);
    return scale;
}

}  // namespace Engine
