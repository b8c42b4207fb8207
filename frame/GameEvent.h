#pragma once
// A synchronous event channel with no payload, one payload value or two:
// GameEvent<>, GameEvent<T>, GameEvent<T1, T2>.
//
// Publish calls the subscribed callbacks in subscription order before it
// returns. A callback subscribed during a publication is called later in that
// same publication; one removed during it before its turn is not called; a
// removal never makes the publication skip a callback that is still
// subscribed (a callback may unsubscribe itself or others). Nested
// publications run to their end first. Nothing is caught: an exception from a callback ends the publication
// there and reaches the publisher. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "frame/GameEventBase.h"

namespace Crosswords {

template <class... Ts>
    requires(sizeof...(Ts) <= 2)
class GameEvent final : public GameEventBase {
public:
    using Callback = std::function<void(const Ts&...)>;

    void Subscribe(std::int32_t subscriberId, Callback callback) {
        _subscriberIds.push_back(subscriberId);
        _callbacks.push_back(std::make_shared<const Callback>(std::move(callback)));
    }

    void Subscribe(Callback callback) { Subscribe(NoSubscriber, std::move(callback)); }

    void Publish(const Ts&... values) {
        Publication publication(*this);
        while (publication.Next < _callbacks.size()) {
            // Hold the callback: it may unsubscribe itself while it runs.
            std::shared_ptr<const Callback> callback = _callbacks[publication.Next++];
            (*callback)(values...);
        }
    }

private:
    void EraseCallbackAt(std::size_t index) override {
        _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::vector<std::shared_ptr<const Callback>> _callbacks;
};

}  // namespace Crosswords
