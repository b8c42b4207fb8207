#pragma once
// The base of the fades. A UI element whose graphics lie (also) beneath it is
// faded through a group alpha: its own, or a temporary one that the fade adds
// and removes again at its finish. A UI element with only its own graphic fades
// that graphic's colour. A plain object fades its own sprite renderer, or, with
// sprite renderers beneath it, each renderer from the alpha it had at
// initialisation. Renderers and graphics are looked up once, at initialisation
// (inactive ones included).

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"
#include "tweens/TweenBase.h"

namespace Tweens {

class FadeTweenBase : public TweenBase {
public:
    using TweenBase::OnFinish;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    FadeTweenBase() = default;
    FadeTweenBase(const FadeTweenBase&) = default;

    void Initialize();
    void UpdateValue(float t) override;
    // Removes a temporary group alpha at once, then runs FinishAction.
    void OnFinish() override;
    virtual float GetAlpha(float startAlpha, float t) const = 0;

private:
    void CacheUIRenderers();
    bool IsUseCanvasGroup() const;
    void InitCanvasGroup();
    void CacheWorldRenderers();
    // Whether the component is still one of this object's own (it may have been
    // removed by someone else since initialisation).
    bool Carries(const Engine::Component* component) const;

    bool _isUIElement = false;
    float _startAlpha = 1.0f;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isTempCanvasGroup = false;
    Engine::Graphic* _graphic = nullptr;
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    bool _hasChild = false;
    std::vector<Engine::SpriteRenderer*> _spriteRenderers;
    std::vector<float> _spriteRenderersAlpha;
};

}  // namespace Tweens
