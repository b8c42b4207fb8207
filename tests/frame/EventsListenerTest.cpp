/*
 * Checks the listener that ties a game object's subscriptions on GameEvent channels to the life of
 * that object. Components reach it through ComponentSubscribeExtensions, which gives the
 * components of one object the same listener and so the same subscriber id; unsubscribing through
 * one of them removes what the others added. Delayed subscriptions run on the fixture's pushed
 * clock, so a pending call comes due only as Step moves the time on, and it is dropped when the
 * object is deactivated or destroyed.
 */
#include "frame/EventsListener.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ComponentSubscribeExtensions.h"
#include "platform/core/Objects.h"
#include "tests/frame/FrameTestFixture.h"

namespace {

using Crosswords::ComponentSubscribeExtensions;
using Crosswords::EventsListener;
using Crosswords::GameEvent;

class Probe final : public Engine::Cloneable<Probe> {};
class OtherProbe final : public Engine::Cloneable<OtherProbe> {};

class EventsListenerTest : public FrameTests::FrameTestFixture {};

TEST_F(EventsListenerTest, FirstListenerOfTheRunGetsIdOne) {
    // The id counter belongs to the process and not to the world of one test, so id 1 can be
    // checked only while no listener has been created yet.
    if (EventsListener::LastSubscriberId() != 0) GTEST_SKIP() << "listeners were created earlier in this process";
    auto* object = Engine::GameObject::Create("A");
    EXPECT_EQ(ComponentSubscribeExtensions::ListenerOf(*object->AddComponent<Probe>()).SubscriberId(), 1);
}

TEST_F(EventsListenerTest, OneListenerPerObjectSharedByItsComponents) {
    auto* a = Engine::GameObject::Create("A");
    auto* b = Engine::GameObject::Create("B");
    auto* first = a->AddComponent<Probe>();
    auto* second = a->AddComponent<OtherProbe>();
    auto* other = b->AddComponent<Probe>();

    auto& listener = ComponentSubscribeExtensions::ListenerOf(*first);
    EXPECT_EQ(&ComponentSubscribeExtensions::ListenerOf(*second), &listener);
    EXPECT_EQ(a->GetComponents<EventsListener>().size(), 1u);
    // The second ListenerOf on a used up no id, so b gets exactly the next one.
    EXPECT_EQ(ComponentSubscribeExtensions::ListenerOf(*other).SubscriberId(), listener.SubscriberId() + 1);

    // A copy of the object is a new subscriber.
    auto* copy = Engine::Instantiate(*a);
    // With a at n and b at n + 1 the copy takes n + 2. If it kept n, unsubscribing the copy would
    // remove the original's entries too.
    EXPECT_EQ(copy->GetComponent<EventsListener>()->SubscriberId(), listener.SubscriberId() + 2);
}

TEST_F(EventsListenerTest, UnSubscribeThroughOneComponentRemovesTheWholeObjectsEntries) {
    GameEvent<int> channel;
    std::vector<std::string> calls;
    auto* a = Engine::GameObject::Create("A");
    auto* b = Engine::GameObject::Create("B");
    auto* first = a->AddComponent<Probe>();
    auto* second = a->AddComponent<OtherProbe>();
    auto* other = b->AddComponent<Probe>();
    ComponentSubscribeExtensions::Subscribe(*first, channel, [&](int n) { calls.push_back("first" + std::to_string(n)); });
    ComponentSubscribeExtensions::Subscribe(*other, channel, [&](int n) { calls.push_back("other" + std::to_string(n)); });
    ComponentSubscribeExtensions::Subscribe(*second, channel, [&](int n) { calls.push_back("second" + std::to_string(n)); });
    channel.Subscribe([&](int n) { calls.push_back("plain" + std::to_string(n)); });

    // The entry of first goes as well, since removal is by the id the two components share. The
    // entry of b and the one without an id stay, in their old order.
    ComponentSubscribeExtensions::UnSubscribe(*second, channel);
    channel.Publish(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"other4", "plain4"}));
}

TEST_F(EventsListenerTest, DelayedCallbacksEachRunOneDelayAfterTheirOwnPublicationWithTheirOwnValues) {
    GameEvent<std::string, int> channel;
    std::vector<std::pair<double, std::string>> calls;
    auto* probe = Engine::GameObject::Create("A")->AddComponent<Probe>();
    ComponentSubscribeExtensions::SubscribeWithDelay(
        *probe, channel, [&](const std::string& s, int n) { calls.emplace_back(Now(), s + std::to_string(n)); }, 1.0f);

    // Steps of 0.25 and 0.125 add up exactly in binary and each due time falls on a frame, so the
    // times can be compared for equality. At 0.75 three calls are pending together, and none may
    // overwrite another's values.
    Step(0.25);
    channel.Publish("a", 1);  // due at 1.25
    Step(0.25);
    channel.Publish("b", 2);  // due at 1.5
    Step(0.25);
    channel.Publish("c", 3);  // due at 1.75
    EXPECT_TRUE(calls.empty());
    while (Now() < 2.0) Step(0.125);

    EXPECT_EQ(calls, (std::vector<std::pair<double, std::string>>{{1.25, "a1"}, {1.5, "b2"}, {1.75, "c3"}}));
}

TEST_F(EventsListenerTest, DelayedCallbacksBelongToTheListenersObject) {
    GameEvent<int> channel;
    std::vector<int> calls;
    auto* object = Engine::GameObject::Create("A");
    auto* probe = object->AddComponent<Probe>();
    ComponentSubscribeExtensions::SubscribeWithDelay(*probe, channel, [&](int n) { calls.push_back(n); }, 0.5f);

    Step(0.1);
    channel.Publish(1);
    object->SetActive(false);  // drops the pending call
    channel.Publish(2);        // inactive: starts nothing
    object->SetActive(true);
    // Ten steps of 0.1 cover twice the 0.5 delay, so a call that survived the deactivation would
    // have run by now.
    for (int i = 0; i < 10; ++i) Step(0.1);
    EXPECT_TRUE(calls.empty());

    channel.Publish(3);
    Engine::Destroy(object);  // drops it too, at once
    for (int i = 0; i < 10; ++i) Step(0.1);
    EXPECT_TRUE(calls.empty());
    // The destroyed object's subscriptions went with it.
    EXPECT_EQ(channel.SubscriptionCount(), 0u);
    channel.Publish(4);
    Step(1.0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventsListenerTest, ListenerOutlivingItsChannelIsSafe) {
    auto* probe = Engine::GameObject::Create("A")->AddComponent<Probe>();
    {
        // The channel ends with this block while the probe's object lives on, the opposite order
        // to the test above, where the object goes first.
        GameEvent<> shortLived;
        ComponentSubscribeExtensions::Subscribe(*probe, shortLived, [] {});
    }
    Engine::Destroy(probe->GetGameObject());
    Step(0.1);  // the listener is destroyed after its channel: nothing to remove, no crash
    SUCCEED();
}

}  // namespace
