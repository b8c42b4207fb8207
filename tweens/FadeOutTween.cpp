/*
 * Reads the starting alpha in OnStart rather than in Run, so changes made between the two still
 * count.
 */
#include "tweens/FadeOutTween.h"

#include "platform/core/GameObject.h"

namespace Tweens {

FadeOutTween* FadeOutTween::Run(Engine::GameObject* object, float duration) {
    return Create<FadeOutTween>(object, duration);
}

bool FadeOutTween::Exists(const Engine::GameObject* object) {
    return object != nullptr && object->GetComponent<FadeOutTween>() != nullptr;
}

void FadeOutTween::OnStart() {
    Initialize();
    UpdateValue(0.0f);
}

void FadeOutTween::OnFinish() {
    GetGameObject()->SetActive(false);
    // t = 0 yields the starting alpha again. This must precede the base call, which may destroy
    // the canvas group.
    UpdateValue(0.0f);
    FadeTweenBase::OnFinish();
}

}  // namespace Tweens
