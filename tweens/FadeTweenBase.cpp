/*
 * Applies a fading alpha to what draws the object: a canvas group, a single graphic, a single
 * sprite renderer or a set of them. Initialize picks the target and records the starting alpha,
 * UpdateValue writes the value that the subclass's GetAlpha returns, and OnFinish removes a canvas
 * group added for the fade. Initialize must run before UpdateValue, which relies on the cached
 * pointers and flags.
 */
#include "tweens/FadeTweenBase.h"

#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Tweens {

void FadeTweenBase::Initialize() {
    _isUIElement = GetRectTransform() != nullptr;
    if (_isUIElement)
        CacheUIRenderers();
    else
        CacheWorldRenderers();
}

void FadeTweenBase::CacheUIRenderers() {
    if (IsUseCanvasGroup()) {
        InitCanvasGroup();
        return;
    }
    _graphic = GetComponent<Engine::Graphic>();
    _startAlpha = _graphic ? _graphic->GetAlpha() : 1.0f;
}

// A larger count means that there are graphics below the object too, inactive ones included. A
// canvas group then fades them together.
bool FadeTweenBase::IsUseCanvasGroup() const {
    const Engine::GameObject* object = GetGameObject();
    return object->GetComponentsInChildren<Engine::Graphic>(true).size() >
           object->GetComponents<Engine::Graphic>().size();
}

void FadeTweenBase::InitCanvasGroup() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (_canvasGroup == nullptr) {
        _canvasGroup = GetGameObject()->AddComponent<Engine::CanvasGroup>();
        _isTempCanvasGroup = true;
    }
    _startAlpha = _canvasGroup->Alpha;
}

void FadeTweenBase::CacheWorldRenderers() {
    const Engine::GameObject* object = GetGameObject();
    _spriteRenderer = object->GetComponent<Engine::SpriteRenderer>();
    _spriteRenderers = object->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    _hasChild = _spriteRenderers.size() > object->GetComponents<Engine::SpriteRenderer>().size();
    if (_hasChild) {
        // Each renderer keeps its own alpha at the same index in both lists. Clearing first keeps
        // the indexes matched when Initialize runs again.
        _spriteRenderersAlpha.clear();
        for (const Engine::SpriteRenderer* renderer : _spriteRenderers)
            _spriteRenderersAlpha.push_back(renderer->GetColor().a);
    } else {
        _startAlpha = _spriteRenderer ? _spriteRenderer->GetColor().a : 1.0f;
    }
}

// Compares addresses and never reads through component, so a cached pointer to a component since
// removed can be passed in.
bool FadeTweenBase::Carries(const Engine::Component* component) const {
    const Engine::GameObject* object = GetGameObject();
    if (component == nullptr || object == nullptr) return false;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        if (object->GetComponentAt(i) == component) return true;
    return false;
}

void FadeTweenBase::UpdateValue(float t) {
    if (_isUIElement) {
        float alpha = GetAlpha(_startAlpha, t);
        if (_canvasGroup != nullptr) {
            if (Carries(_canvasGroup)) _canvasGroup->Alpha = alpha;
        } else if (Carries(_graphic)) {
            _graphic->SetAlpha(alpha);
        }
    } else if (!_hasChild) {
        if (Carries(_spriteRenderer))
            _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(GetAlpha(_startAlpha, t)));
    } else {
        for (std::size_t i = 0; i < _spriteRenderers.size(); ++i) {
            Engine::SpriteRenderer* renderer = _spriteRenderers[i];
            renderer->SetColor(renderer->GetColor().WithAlpha(GetAlpha(_spriteRenderersAlpha[i], t)));
        }
    }
}

void FadeTweenBase::OnFinish() {
    // Only a group added by InitCanvasGroup is destroyed; one that the object already had stays.
    if (_isTempCanvasGroup) {
        _isTempCanvasGroup = false;
        if (Carries(_canvasGroup)) Engine::DestroyImmediate(_canvasGroup);
        _canvasGroup = nullptr;
    }
    TweenBase::OnFinish();
}

// Covers the cached component pointers. The saved alphas are plain numbers matched to
// _spriteRenderers by index, so that list must keep its order.
void FadeTweenBase::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(_canvasGroup);
    remap(_graphic);
    remap(_spriteRenderer);
    remap(_spriteRenderers);
}

}  // namespace Tweens
