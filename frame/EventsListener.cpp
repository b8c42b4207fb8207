/*
 * Numbers the listeners and remembers the channels each one subscribed to, so that destruction can
 * remove its entries from those still alive.
 */
#include "frame/EventsListener.h"

#include <algorithm>

namespace Crosswords {
namespace {

std::int32_t& Counter() {
    static std::int32_t counter = 0;
    return counter;
}

}  // namespace

EventsListener::EventsListener() : _subscriberId(++Counter()) {}

// The copy tracks no channels, because the source's subscriptions carry the source's id.
EventsListener::EventsListener(const EventsListener& other)
    : Engine::Cloneable<EventsListener>(other), _subscriberId(++Counter()) {}

EventsListener::~EventsListener() { DropSubscriptions(); }

std::int32_t EventsListener::LastSubscriberId() { return Counter(); }

void EventsListener::OnDestroy() { DropSubscriptions(); }

void EventsListener::Track(GameEventBase& channel) {
    const bool known = std::any_of(_channels.begin(), _channels.end(),
                                   [&](const auto& entry) { return entry.first == &channel; });
    if (!known) _channels.emplace_back(&channel, channel.Lifetime());
}

void EventsListener::DropSubscriptions() {
    // Emptying the member first makes the second call, from the destructor after OnDestroy, find
    // nothing to do.
    auto channels = std::move(_channels);
    _channels.clear();
    for (auto& [channel, lifetime] : channels)
        if (!lifetime.expired()) channel->UnSubscribe(_subscriberId);
}

}  // namespace Crosswords
