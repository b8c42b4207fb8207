#pragma once
// Fades an object out from the alpha it has when the tween starts, then
// deactivates it and puts that alpha back, so that it shows as before when it
// is next activated.

#include "platform/core/Cloneable.h"
#include "tweens/FadeTweenBase.h"

namespace Tweens {

class FadeOutTween : public Engine::Cloneable<FadeOutTween, FadeTweenBase> {
public:
    using FadeTweenBase::OnFinish;

    static FadeOutTween* Run(Engine::GameObject* object, float duration);
    // Whether the object carries a fade-out.
    static bool Exists(const Engine::GameObject* object);

protected:
    void OnStart() override;
    void OnFinish() override;
    float GetAlpha(float startAlpha, float t) const override { return EaseFunc(startAlpha, 0.0f, t); }
};

}  // namespace Tweens
