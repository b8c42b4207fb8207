#pragma once
// A list of callbacks that a UI component calls (a button's click, a slider's
// or scroll view's change). Listeners added or removed while it is invoked take
// effect from the next invocation.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        _listeners.emplace_back(++_nextId, std::move(listener));
        return _nextId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        auto listeners = _listeners;
        for (auto& [id, listener] : listeners)
            if (listener) listener(args...);
    }

private:
    std::vector<std::pair<ListenerId, Listener>> _listeners;
    ListenerId _nextId = 0;
};

}  // namespace Engine
