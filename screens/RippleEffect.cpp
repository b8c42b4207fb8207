/*
 * A press enters at OnPointerDown, which drops it when the object's button is not interactable,
 * and goes on to Ripple. Ripple resets the circle to zero scale and full alpha, then runs a grow
 * and a fade side by side for Duration. Awake caches the button and the rectangle both steps
 * depend on.
 */
#include "screens/RippleEffect.h"

#include "frame/Static.h"
#include "platform/core/ObjectRemap.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "tweens/FadeOutTween.h"
#include "tweens/ScaleTween.h"
#include "tweens/TweenBase.h"

namespace Assets::Scripts::Views {

void RippleEffect::Awake() {
    // Null on a plain touch area, where OnPointerDown then skips the interactable test.
    _button = GetComponent<Engine::Button>();
    _clickArea = GetRectTransform();
}

// Puts away a circle left over from a ripple that was cut short.
void RippleEffect::OnEnable() {
    if (RippleCircle != nullptr) RippleCircle->SetActive(false);
}

void RippleEffect::OnPointerDown(Engine::PointerEventData& eventData) {
    if (_button != nullptr && !_button->IsInteractable()) return;
    Ripple(eventData.Position);
}

void RippleEffect::Ripple(Engine::Vector2 screenPoint) {
    if (Static::Platform() == Build::TargetPlatform::iOS) return;
    if (RippleCircle == nullptr || _clickArea == nullptr) return;
    Engine::Vector2 local;
    // Converts pixels to the click area's own coordinates. A failed conversion returns before the
    // circle is touched, so a ripple already running goes on.
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_clickArea, screenPoint, local)) return;
    ::Tweens::TweenBase::DestroyAll(RippleCircle);
    RippleCircle->SetActive(true);
    Engine::Transform* circle = RippleCircle->GetTransform();
    // When this is off, the circle grows from wherever it already lies.
    if (IsUseClickPoint) circle->SetLocalPosition({local.x, local.y, 0.0f});
    circle->SetLocalScale({0.0f, 0.0f, 0.0f});
    ::Tweens::ScaleTween::Run(RippleCircle, {Scale, Scale, Scale}, Duration);
    // An earlier fade can leave the image transparent, so it is made opaque before the next one
    // starts.
    if (auto* image = RippleCircle->GetComponent<Engine::Graphic>()) image->SetAlpha(1.0f);
    ::Tweens::FadeOutTween::Run(RippleCircle, Duration);
}

void RippleEffect::RemapReferences(const Engine::ObjectRemap& remap) { remap(RippleCircle); }

}  // namespace Assets::Scripts::Views
