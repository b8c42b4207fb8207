#pragma once
// A ripple on a button or any touch area: on a press, a circle grows from the
// touch point and fades out. A disabled button shows none.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/IPointerDownHandler.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Assets::Scripts::Views {

class RippleEffect final : public Engine::Cloneable<RippleEffect>, public Engine::IPointerDownHandler {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.RippleEffect";

    // An object with an image: the circle.
    Engine::GameObject* RippleCircle = nullptr;
    float Duration = 0.4f;
    float Scale = 1.0f;
    bool IsUseClickPoint = true;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    // Runs the ripple from a point on the screen (pixels).
    void Ripple(Engine::Vector2 screenPoint);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Button* _button = nullptr;
    Engine::RectTransform* _clickArea = nullptr;
};

}  // namespace Assets::Scripts::Views
