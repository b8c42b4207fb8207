#pragma once
// The per-object subscriber of the event channels: all components of one
// scene object share its id, so they can remove their subscriptions together,
// and it runs the delayed callbacks on its object's timers.
//
// Ids come from a process-wide counter: 1, 2, 3, ... in creation order. A
// copy made by Instantiate is a new listener and takes the next id.
// When the listener is destroyed it removes its id from the channels it
// subscribed to, so no callback outlives the components that made it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/GameEvent.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Crosswords {

class EventsListener final : public Engine::Cloneable<EventsListener> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.EventsListener";

    EventsListener();
    EventsListener(const EventsListener& other);
    ~EventsListener() override;

    std::int32_t SubscriberId() const { return _subscriberId; }

    // The id given to the most recently created listener (0 before the first).
    static std::int32_t LastSubscriberId();

    template <class... Ts>
    void Subscribe(GameEvent<Ts...>& channel, std::type_identity_t<typename GameEvent<Ts...>::Callback> callback) {
        Track(channel);
        channel.Subscribe(_subscriberId, std::move(callback));
    }

    // On each publication starts a timer on this listener's object that calls
    // the callback `delay` seconds later with that publication's values. A
    // publication while the object is inactive starts nothing; pending calls are
    // dropped when the object is deactivated or destroyed.
    template <class... Ts>
    void SubscribeWithDelay(GameEvent<Ts...>& channel,
                            std::type_identity_t<typename GameEvent<Ts...>::Callback> callback, float delay) {
        Track(channel);
        channel.Subscribe(_subscriberId,
                          [this, callback = std::move(callback), delay](const Ts&... values) {
                              Invoke({}, [callback, values...] { callback(values...); }, delay);
                          });
    }

    void UnSubscribe(GameEventBase& channel) { channel.UnSubscribe(_subscriberId); }

protected:
    void OnDestroy() override;

private:
    void Track(GameEventBase& channel);
    void DropSubscriptions();

    std::int32_t _subscriberId;
    std::vector<std::pair<GameEventBase*, std::weak_ptr<const void>>> _channels;
};

}  // namespace Crosswords
