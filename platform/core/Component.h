#pragma once
// The base of every scene component. Concrete components derive through
// Engine::Cloneable<Derived, Base> (Cloneable.h), which supplies Clone().
//
// Hooks, all called by the engine (see FrameDriver.h for the frame order):
//   Awake      once, when the component is added to an object that is active in
//              the hierarchy (else when its object first becomes active; inside a
//              scene build or Instantiate, after the whole hierarchy exists);
//   OnEnable   after Awake, and whenever the component becomes enabled on an
//              object active in the hierarchy;
//   Start      once, at the start of the first frame in which the component is
//              enabled and active, before its first Update;
//   Update, LateUpdate  every frame while enabled and active;
//   OnDisable  when it stops being enabled and active (deactivation, destruction);
//   OnDestroy  when the destruction completes (end of frame), if Awake ran;
//   OnApplicationPause(paused)  when the application is paused or resumed.
// An exception escaping a hook is logged as an error and the frame goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ObjectRemap.h"
#include "platform/core/Task.h"

namespace Engine {

class GameObject;
class Transform;
class RectTransform;

// Identifies a timer (0 = none).
using TimerId = std::uint64_t;

class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;
    // The object's rectangle transform, or null for an object without one.
    RectTransform* GetRectTransform() const;

    // The first component of type T on this component's object (the transform
    // included), or null; the same search as GameObject::GetComponent.
    template <class T>
    T* GetComponent() const {
        return dynamic_cast<T*>(FindOnObject([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not being destroyed).
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyRequested; }

    // --- Tasks (Task.h, TaskAwaiters.h) --------------------------------------
    // Runs the task at once up to its first co_await. A component whose object is
    // inactive in the hierarchy, or that is being destroyed, starts nothing: the
    // task is dropped and 0 returned.
    TaskId StartTask(Task task);
    void StopTask(TaskId id);
    void StopAllTasks();
    bool IsTaskRunning(TaskId id) const;

    // --- Timers ----------------------------------------------------------------
    // Calls `call` once after `delay` seconds. The key names the call for
    // IsInvoking/CancelInvoke (several timers may share a key; an empty key is an
    // anonymous timer). Like tasks, timers are dropped when the object is
    // deactivated or destroyed, and none is started while it is inactive (0).
    TimerId Invoke(std::string_view key, std::function<void()> call, float delay);
    // First call after `delay` seconds, then every `repeatRate` seconds (> 0, else
    // std::invalid_argument). A frame that covers several periods makes up the
    // missed calls in that frame, in order.
    TimerId InvokeRepeating(std::string_view key, std::function<void()> call, float delay, float repeatRate);
    bool IsInvoking(std::string_view key) const;
    bool IsInvoking() const;
    void CancelInvoke(std::string_view key);
    void CancelInvoke();
    void CancelTimer(TimerId id);

    // --- Copying -------------------------------------------------------------
    // A copy with the same values, not attached to any object (Cloneable.h).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After Instantiate copied a hierarchy: redirect pointers into it (ObjectRemap.h).
    virtual void RemapReferences(const ObjectRemap& remap) { (void)remap; }

    virtual void OnApplicationPause(bool paused) { (void)paused; }

protected:
    Component() = default;
    // Copies the values of the component only; the copy belongs to no object yet.
    Component(const Component& other)
        : _enabled(other._enabled), _countsInHierarchyVersion(other._countsInHierarchyVersion) {}
    // For a type that no list derived from the hierarchy looks for and that is
    // added and removed all the time (tweens): its coming and going leaves
    // HierarchyVersion alone. An ObjectsOfTypeCache of such a type would go stale.
    void LeaveOutOfHierarchyVersion() { _countsInHierarchyVersion = false; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // The first live component of this component's object (transform first) that
    // `matches`, or null.
    Component* FindOnObject(bool (*matches)(Component*)) const;

    friend class GameObject;
    friend class ComponentLifecycle;
    friend struct LifecycleAccess;
    friend class TaskScheduler;
    friend class ObjectCloner;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;   // OnEnable ran and OnDisable has not yet
    bool _destroyRequested = false;
    bool _destroyed = false;         // OnDestroy ran; detached, freed at the end of the frame
    bool _countsInHierarchyVersion = true;
    std::uint32_t _taskCount = 0;
    std::uint32_t _timerCount = 0;
};

}  // namespace Engine
