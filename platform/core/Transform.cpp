#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace Engine {
namespace {
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Transform* Transform::ParentTransform() const {
    auto* object = GetGameObject();
    auto* parent = object ? object->Parent() : nullptr;
    return parent ? parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = LocalPosition() + Vector3::Scale(LocalScale(), local);
    auto* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    auto* parent = ParentTransform();
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 d = inParent - LocalPosition();
    Vector3 s = LocalScale();
    return {SafeDivide(d.x, s.x), SafeDivide(d.y, s.y), SafeDivide(d.z, s.z)};
}

Vector3 Transform::Position() const {
    auto* parent = ParentTransform();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
    auto* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::LossyScale() const {
    auto* parent = ParentTransform();
    return parent ? Vector3::Scale(parent->LossyScale(), LocalScale()) : LocalScale();
}

}  // namespace Engine
