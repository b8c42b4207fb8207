#pragma once
// The subscriber-id half of an event channel: the ids of the subscriptions,
// parallel to the callback list of the derived channel (entry i of both lists
// belongs to the same subscription).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Crosswords {

class GameEventBase {
public:
    // The id of a subscription made without a subscriber.
    static constexpr std::int32_t NoSubscriber = -1;

    GameEventBase() = default;
    GameEventBase(const GameEventBase&) = delete;
    GameEventBase& operator=(const GameEventBase&) = delete;
    virtual ~GameEventBase() = default;

    // Removes every subscription of this subscriber, keeping the order of the others.
    void UnSubscribe(std::int32_t subscriberId);

    std::size_t SubscriptionCount() const { return _subscriberIds.size(); }

    // Expires when the channel is destroyed; lets a subscriber that outlives a
    // channel tell whether it may still unsubscribe from it.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

protected:
    // One running publication: the position of the next callback to call. A
    // removal before that position moves it back with the entries, so removing
    // entries (the running one included) never skips a later subscriber.
    class Publication {
    public:
        explicit Publication(GameEventBase& channel);
        ~Publication();
        Publication(const Publication&) = delete;
        Publication& operator=(const Publication&) = delete;

        std::size_t Next = 0;

    private:
        friend class GameEventBase;
        GameEventBase& _channel;
        Publication* _outer;   // the publication this one runs inside, if any
    };

    virtual void EraseCallbackAt(std::size_t index) = 0;

    std::vector<std::int32_t> _subscriberIds;

private:
    Publication* _innermost = nullptr;   // the running publications, linked outwards
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Crosswords
