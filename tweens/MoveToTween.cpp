/*
 * Eases a position between two points in one of three spaces: world, local or anchored. The Run
 * variants only record the target on a new component; OnStart later reads the start position, and
 * UpdateValue writes the eased result back. CurrentPosition and UpdateValue test the space in the
 * same order, so start and target are always read in the space that is written.
 */
#include "tweens/MoveToTween.h"

#include "platform/core/Transform.h"

namespace Tweens {

MoveToTween* MoveToTween::Run(Engine::GameObject* object, Engine::Vector3 position, float duration) {
    MoveToTween* tween = Create<MoveToTween>(object, duration);
    tween->_targetPosition = position;
    return tween;
}

MoveToTween* MoveToTween::Run(Engine::RectTransform* rectTransform, Engine::Vector2 anchoredPosition, float duration) {
    // Checked here because the element is dereferenced for its object before Create can make its
    // own null check.
    if (rectTransform == nullptr) throw std::invalid_argument("MoveToTween. There is no element to move.");
    MoveToTween* tween = Create<MoveToTween>(rectTransform->GetGameObject(), duration);
    tween->_isAnchoredPosition = true;
    tween->_rectTransform = rectTransform;
    tween->_targetPosition = Engine::Vector3(anchoredPosition, 0.0f);
    return tween;
}

MoveToTween* MoveToTween::RunX(Engine::GameObject* object, float x, float duration) {
    MoveToTween* tween = Create<MoveToTween>(object, duration);
    tween->_targetX = x;
    return tween;
}

MoveToTween* MoveToTween::RunY(Engine::GameObject* object, float y, float duration) {
    MoveToTween* tween = Create<MoveToTween>(object, duration);
    tween->_targetY = y;
    return tween;
}

MoveToTween* MoveToTween::RunZ(Engine::GameObject* object, float z, float duration) {
    MoveToTween* tween = Create<MoveToTween>(object, duration);
    tween->_targetZ = z;
    return tween;
}

// Call it before the tween starts, since OnStart reads the start position in the space chosen by
// then. It has no effect on an anchored move, which is tested first.
MoveToTween* MoveToTween::SetLocal(bool isLocal) {
    _isLocal = isLocal;
    return this;
}

Engine::Vector3 MoveToTween::CurrentPosition() const {
    if (_isAnchoredPosition) return Engine::Vector3(_rectTransform->AnchoredPosition(), 0.0f);
    return _isLocal ? GetTransform()->LocalPosition() : GetTransform()->Position();
}

void MoveToTween::OnStart() {
    _startPosition = CurrentPosition();
    const Engine::Vector3& s = _startPosition;
    // A one-axis move gets its full target only now: RunX to 5 from (1, 2, 3) gives (5, 2, 3).
    if (_targetX)
        _targetPosition = {*_targetX, s.y, s.z};
    else if (_targetY)
        _targetPosition = {s.x, *_targetY, s.z};
    else if (_targetZ)
        _targetPosition = {s.x, s.y, *_targetZ};
}

void MoveToTween::UpdateValue(float t) {
    // All three axes are written even for a one-axis move, so changes made elsewhere to the other
    // two are overwritten on the next update.
    Engine::Vector3 value{EaseFunc(_startPosition.x, _targetPosition.x, t),
                          EaseFunc(_startPosition.y, _targetPosition.y, t),
                          EaseFunc(_startPosition.z, _targetPosition.z, t)};
    if (_isAnchoredPosition)
        _rectTransform->SetAnchoredPosition(value.XY());
    else if (_isLocal)
        GetTransform()->SetLocalPosition(value);
    else
        GetTransform()->SetPosition(value);
}

}  // namespace Tweens
