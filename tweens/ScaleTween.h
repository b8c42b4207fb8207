#pragma once
// Scales an object's local scale to a target, from the scale it has when the
// tween starts.

#include "platform/core/Cloneable.h"
#include "platform/core/Vector3.h"
#include "tweens/TweenBase.h"

namespace Tweens {

class ScaleTween : public Engine::Cloneable<ScaleTween, TweenBase> {
public:
    static ScaleTween* Run(Engine::GameObject* object, Engine::Vector3 scale, float duration);

protected:
    void OnStart() override;
    void UpdateValue(float t) override;

private:
    Engine::Vector3 _startScale = Engine::Vector3::One();
    Engine::Vector3 _targetScale = Engine::Vector3::One();
};

}  // namespace Tweens
