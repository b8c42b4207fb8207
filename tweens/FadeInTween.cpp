/*
 * Applies the first fade value before the object becomes active, so it does not flash at full
 * alpha.
 */
#include "tweens/FadeInTween.h"

#include "platform/core/GameObject.h"

namespace Tweens {

FadeInTween* FadeInTween::Run(Engine::GameObject* object, float duration) {
    FadeInTween* tween = Create<FadeInTween>(object, duration);
    // Must come before UpdateValue, which overwrites the alpha recorded here.
    tween->Initialize();
    tween->UpdateValue(0.0f);
    object->SetActive(true);
    return tween;
}

}  // namespace Tweens
