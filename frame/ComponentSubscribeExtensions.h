#pragma once
// Event subscriptions made by a scene component through its object's shared
// EventsListener (added to the object on first use).

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "frame/EventsListener.h"
#include "frame/GameEvent.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Crosswords {

class ComponentSubscribeExtensions {
public:
    ComponentSubscribeExtensions() = delete;

    // The listener of the component's object, added if the object has none.
    // Throws std::invalid_argument for a component that is on no object.
    static EventsListener& ListenerOf(Engine::Component& component) {
        Engine::GameObject* object = component.GetGameObject();
        if (object == nullptr) throw std::invalid_argument("The component is not on a scene object.");
        if (auto* listener = object->GetComponent<EventsListener>()) return *listener;
        return *object->AddComponent<EventsListener>();
    }

    template <class... Ts>
    static void Subscribe(Engine::Component& component, GameEvent<Ts...>& channel,
                          std::type_identity_t<typename GameEvent<Ts...>::Callback> callback) {
        ListenerOf(component).Subscribe(channel, std::move(callback));
    }

    template <class... Ts>
    static void SubscribeWithDelay(Engine::Component& component, GameEvent<Ts...>& channel,
                                   std::type_identity_t<typename GameEvent<Ts...>::Callback> callback, float delay) {
        ListenerOf(component).SubscribeWithDelay(channel, std::move(callback), delay);
    }

    static void UnSubscribe(Engine::Component& component, GameEventBase& channel) {
        ListenerOf(component).UnSubscribe(channel);
    }
};

}  // namespace Crosswords
