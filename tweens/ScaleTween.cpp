/*
 * Eases each axis of an object's local scale from the value read in OnStart to the target stored
 * by Run, so scale changes made during a delay are taken into account.
 */
#include "tweens/ScaleTween.h"

#include "platform/core/Transform.h"

namespace Tweens {

ScaleTween* ScaleTween::Run(Engine::GameObject* object, Engine::Vector3 scale, float duration) {
    ScaleTween* tween = Create<ScaleTween>(object, duration);
    tween->_targetScale = scale;
    return tween;
}

void ScaleTween::OnStart() { _startScale = GetTransform()->LocalScale(); }

void ScaleTween::UpdateValue(float t) {
    GetTransform()->SetLocalScale({EaseFunc(_startScale.x, _targetScale.x, t),
                                   EaseFunc(_startScale.y, _targetScale.y, t),
                                   EaseFunc(_startScale.z, _targetScale.z, t)});
}

}  // namespace Tweens
