/*
 * Links a component to its object, its lifecycle calls, and its tasks and timers. Lookups go
 * through _gameObject and return null while there is none. SetEnabled wakes or sleeps the
 * component only inside an active object. Task and timer calls are forwarded to TaskScheduler,
 * with this component passed along when one is started or when all of its own are meant.
 */
#include "platform/core/Component.h"

#include <stdexcept>

#include "platform/core/ComponentLifecycle.h"
#include "platform/core/GameObject.h"
#include "platform/core/HierarchyVersion.h"
#include "platform/core/TaskScheduler.h"

namespace Engine {

Component::~Component() {
    if (_countsInHierarchyVersion) HierarchyVersion::Bump();
}

Component* Component::FindOnObject(bool (*matches)(Component*)) const {
    if (_gameObject == nullptr) return nullptr;
    // The transform wins over a match in _components; among those, the first one that is not gone
    // is returned.
    if (Component* transform = _gameObject->TransformComponent(); matches(transform)) return transform;
    for (const auto& c : _gameObject->_components)
        if (matches(c.get()) && !GameObject::IsGone(c.get())) return c.get();
    return nullptr;
}

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

RectTransform* Component::GetRectTransform() const {
    return _gameObject ? _gameObject->GetRectTransform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is already stored here, so a change made while the object is inactive is kept and
    // only the Wake or Sleep call is skipped.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroyed) return;
    if (enabled)
        ComponentLifecycle::Wake(*this);
    else
        ComponentLifecycle::Sleep(*this);
}

bool Component::IsActiveAndEnabled() const {
    // Either destruction flag alone makes this false, even for an enabled component on an active
    // object.
    return _enabled && !_destroyRequested && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy() &&
           !_gameObject->IsDestroyed();
}

TaskId Component::StartTask(Task task) { return TaskScheduler::Start(*this, std::move(task)); }
void Component::StopTask(TaskId id) { TaskScheduler::Stop(id); }
void Component::StopAllTasks() { TaskScheduler::StopTasks(*this); }
bool Component::IsTaskRunning(TaskId id) const { return TaskScheduler::IsRunning(id); }

TimerId Component::Invoke(std::string_view key, std::function<void()> call, float delay) {
    // The repeat rate of 0.0 stands for a single call, which is why InvokeRepeating refuses 0.
    return TaskScheduler::AddTimer(*this, key, std::move(call), delay, 0.0);
}

TimerId Component::InvokeRepeating(std::string_view key, std::function<void()> call, float delay, float repeatRate) {
    // Written as a negated comparison so that NaN is refused along with 0 and negative rates.
    if (!(repeatRate > 0.0f)) throw std::invalid_argument("InvokeRepeating: the repeat rate must be greater than 0");
    return TaskScheduler::AddTimer(*this, key, std::move(call), delay, repeatRate);
}

bool Component::IsInvoking(std::string_view key) const { return TaskScheduler::HasTimer(*this, key, false); }
bool Component::IsInvoking() const { return TaskScheduler::HasTimer(*this, {}, true); }
void Component::CancelInvoke(std::string_view key) { TaskScheduler::CancelTimers(*this, key, false); }
void Component::CancelInvoke() { TaskScheduler::CancelTimers(*this, {}, true); }
void Component::CancelTimer(TimerId id) { TaskScheduler::CancelTimer(id); }

}  // namespace Engine
