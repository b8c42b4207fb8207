#pragma once
// Fades an object in: makes it transparent and active at once, then fades it to
// the alpha it had when Run was called.

#include "platform/core/Cloneable.h"
#include "tweens/FadeTweenBase.h"

namespace Tweens {

class FadeInTween : public Engine::Cloneable<FadeInTween, FadeTweenBase> {
public:
    static FadeInTween* Run(Engine::GameObject* object, float duration);

protected:
    float GetAlpha(float startAlpha, float t) const override { return EaseFunc(0.0f, startAlpha, t); }
};

}  // namespace Tweens
