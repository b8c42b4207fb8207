#pragma once
// The base of every tween: a component on the animated object that drives
// itself from the frame clock and removes itself when done.
//
// Per frame: before the start time nothing happens; in the frame the start time
// is reached OnStart() runs and no value is applied; from then on
// t = (now - start) / duration is applied with UpdateValue(t) while t <= 1, and
// the first frame with t > 1 finishes the tween. Because t comes from the clock,
// a tween whose object was inactive for a while resumes at the value for the
// elapsed time (or finishes) when it is active again.
//
// Finish() applies the end value, removes the component (completed by the
// engine at the end of the frame) and then runs OnFinish(). Removing the
// component any other way (DestroyAll, Engine::Destroy) ends the tween where it
// is, with no end value and no finish callback.
//
// The setters return the tween so that calls chain:
//     FadeOutTween::Run(popup, 2.0f)->SetEase(Ease::CubicOut)->OnFinish([] { ... });

#include <functional>
#include <stdexcept>
#include <type_traits>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tweens/Ease.h"
#include "tweens/EaseFunctions.h"

namespace Tweens {

class TweenBase : public Engine::Component {
public:
    // Adds a new tween of type T to `object`, starting now with linear easing.
    // Tweens already on the object keep running. A null object is
    // std::invalid_argument.
    template <class T>
    static T* Create(Engine::GameObject* object, float duration) {
        static_assert(std::is_base_of_v<TweenBase, T>, "Create: T must be a tween");
        if (object == nullptr) throw std::invalid_argument("TweenBase. There is no object to animate.");
        T* tween = object->AddComponent<T>();
        TweenBase* base = tween;
        base->EaseFunc = EaseFunctions::Linear();
        base->_duration = duration;
        base->_startTime = Engine::Clock::Time();
        return tween;
    }

    // Passes on the std::invalid_argument of EaseFunctions::Get.
    TweenBase* SetEase(Ease ease);
    TweenBase* SetEase(EaseFunction function);
    // Starts the tween `delay` seconds after this call.
    TweenBase* SetDelay(float delay);
    TweenBase* OnFinish(std::function<void()> callback);
    // Finishes every other tween on the same object.
    TweenBase* Single();
    // Called once when the tween leaves its object, however it ends (finished,
    // destroyed, its object gone), so that a holder of the tween can let go of
    // it. Runs on destruction, where no finish behaviour runs.
    TweenBase* WhenRemoved(std::function<void()> callback);

    // End value, removal, finish behaviour. A tween that has not started yet
    // starts first, so that its start values are taken. Does nothing on a tween
    // that is already being removed.
    void Finish();

    // Finish() on every tween on the object (of type T), in component order.
    static void FinishAll(Engine::GameObject* object);
    template <class T>
    static void FinishAll(Engine::GameObject* object) {
        static_assert(std::is_base_of_v<TweenBase, T>, "FinishAll: T must be a tween");
        if (object == nullptr) return;
        for (T* tween : object->GetComponents<T>()) tween->Finish();
    }
    // Removes every tween on the object where it stands: no end value, no finish
    // behaviour (a temporary group alpha added by a fade stays).
    static void DestroyAll(Engine::GameObject* object);

    EaseFunction EaseFunc = EaseFunctions::Linear();
    std::function<void()> FinishAction;

protected:
    // Tweens come and go with every move and fade; no hierarchy list looks for them.
    TweenBase() { LeaveOutOfHierarchyVersion(); }
    TweenBase(const TweenBase&) = default;

    virtual void OnStart() {}
    virtual void UpdateValue(float t) = 0;
    // Runs FinishAction when one is set.
    virtual void OnFinish();

    void Update() override;
    void OnDestroy() override;

private:
    std::function<void()> _whenRemoved;
    bool _isStarted = false;
    float _startTime = 0.0f;
    float _duration = 0.0f;
};

}  // namespace Tweens
