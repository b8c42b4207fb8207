/*
 * Runs the life of a tween from the frame clock: Update waits for the start time, calls OnStart
 * once, then feeds a growing t to the subclass's UpdateValue until Finish ends it. Each path also
 * asks for the next frame it needs. Finish can be called from outside at any time and takes the
 * same route as a natural end.
 */
#include "tweens/TweenBase.h"

#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/ui/FrameRequests.h"

namespace Tweens {

TweenBase* TweenBase::SetEase(Ease ease) {
    EaseFunc = EaseFunctions::Get(ease);
    return this;
}

TweenBase* TweenBase::SetEase(EaseFunction function) {
    EaseFunc = std::move(function);
    return this;
}

TweenBase* TweenBase::SetDelay(float delay) {
    // Counts from this call and replaces the start time set by Create, so a second call does not
    // add to the first.
    _startTime = Engine::Clock::Time() + delay;
    return this;
}

TweenBase* TweenBase::OnFinish(std::function<void()> callback) {
    FinishAction = std::move(callback);
    return this;
}

TweenBase* TweenBase::Single() {
    for (TweenBase* tween : GetGameObject()->GetComponents<TweenBase>())
        if (tween != this) tween->Finish();
    return this;
}

void TweenBase::Finish() {
    if (IsDestroyed() || GetGameObject() == nullptr) return;
    if (!_isStarted) {
        // Without this start, a tween finished during its delay would apply its end value without
        // its start values or, for one-axis moves, its full target.
        _isStarted = true;
        OnStart();
    }
    UpdateValue(1.0f);
    // Marked for removal before the callback runs, so a callback that calls Finish or FinishAll on
    // this object does not finish this tween again.
    Engine::Destroy(this);
    OnFinish();
}

TweenBase* TweenBase::WhenRemoved(std::function<void()> callback) {
    _whenRemoved = std::move(callback);
    return this;
}

void TweenBase::OnDestroy() {
    // The member is emptied before the call, so the callback cannot run twice.
    if (auto callback = std::exchange(_whenRemoved, nullptr)) callback();
}

void TweenBase::FinishAll(Engine::GameObject* object) { FinishAll<TweenBase>(object); }

void TweenBase::DestroyAll(Engine::GameObject* object) {
    if (object == nullptr) return;
    for (TweenBase* tween : object->GetComponents<TweenBase>()) Engine::Destroy(tween);
}

void TweenBase::OnFinish() {
    if (FinishAction) FinishAction();
}

void TweenBase::Update() {
    float now = Engine::Clock::Time();
    if (!_isStarted) {
        if (now >= _startTime) {
            Engine::FrameRequests::RequestFrame();
            _isStarted = true;
            OnStart();
        } else {
            // Nothing moves during the delay: the loop may sleep until it ends.
            Engine::FrameRequests::RequestFrameAt(_startTime);
        }
        return;
    }
    Engine::FrameRequests::RequestFrame();
    // A duration that is not positive ends the tween in its first applied frame.
    if (_duration <= 0.0f) {
        Finish();
        return;
    }
    // With start 10 and duration 2, time 11 gives 0.5 and time 12 gives exactly 1, which is still
    // applied as a normal update; the first frame after 12 finishes.
    float t = (now - _startTime) / _duration;
    if (t > 1.0f)
        Finish();
    else
        UpdateValue(t);
}

}  // namespace Tweens
