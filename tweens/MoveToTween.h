#pragma once
// Moves an object's world position, local position or (UI) anchored position
// to a target. Start values are taken when the tween starts, not when it is made.

#include <optional>

#include "platform/core/Cloneable.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "tweens/TweenBase.h"

namespace Tweens {

class MoveToTween : public Engine::Cloneable<MoveToTween, TweenBase> {
public:
    // World position (local after SetLocal(true)).
    static MoveToTween* Run(Engine::GameObject* object, Engine::Vector3 position, float duration);
    // The anchored position of a UI element; the tween goes on the element's object.
    static MoveToTween* Run(Engine::RectTransform* rectTransform, Engine::Vector2 anchoredPosition, float duration);
    // One axis only; the other two keep the values they have when the tween starts.
    static MoveToTween* RunX(Engine::GameObject* object, float x, float duration);
    static MoveToTween* RunY(Engine::GameObject* object, float y, float duration);
    static MoveToTween* RunZ(Engine::GameObject* object, float z, float duration);

    MoveToTween* SetLocal(bool isLocal);

    void RemapReferences(const Engine::ObjectRemap& remap) override { remap(_rectTransform); }

protected:
    void OnStart() override;
    void UpdateValue(float t) override;

private:
    Engine::Vector3 CurrentPosition() const;

    Engine::Vector3 _startPosition{};
    Engine::Vector3 _targetPosition{};
    bool _isLocal = false;
    std::optional<float> _targetX;
    std::optional<float> _targetY;
    std::optional<float> _targetZ;
    bool _isAnchoredPosition = false;
    Engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace Tweens
