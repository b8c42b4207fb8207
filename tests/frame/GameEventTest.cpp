/*
 * Checks the order, removal and error rules of GameEvent channels by letting callbacks append to a
 * string or list and comparing it after Publish. An entry may carry a subscriber id, by which it
 * is later removed, or none. Publish runs the callbacks before it returns, so a callback can
 * subscribe, unsubscribe or publish in the middle of a run, and several tests fix what the running
 * publication then does. The last test uses the shared MetagameEvents channels and has to remove
 * its entries again; the others work on channels of their own.
 */
#include "frame/GameEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/MetagameEvents.h"

namespace {

using Crosswords::GameEvent;

TEST(GameEventTest, PublishingWithoutSubscribersDoesNothing) {
    GameEvent<> none;
    GameEvent<int> one;
    GameEvent<int, std::string> two;
    none.Publish();
    one.Publish(1);
    two.Publish(1, "a");
    EXPECT_EQ(two.SubscriptionCount(), 0u);
}

TEST(GameEventTest, CallbacksRunInSubscriptionOrderWithThePayload) {
    GameEvent<int, std::string> channel;
    std::vector<std::string> calls;
    // This callback takes its arguments by reference and the one with id 7 takes them by value; a
    // channel accepts both.
    auto record = [&](const int& n, const std::string& s) { calls.push_back(std::to_string(n) + s); };
    channel.Subscribe(record);
    channel.Subscribe(7, [&](int n, std::string s) { calls.push_back("seven:" + std::to_string(n) + s); });
    channel.Subscribe(record);  // the same callback twice: two entries
    channel.Publish(3, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"3x", "seven:3x", "3x"}));
}

TEST(GameEventTest, UnSubscribeRemovesEveryEntryOfTheIdAndKeepsTheOrder) {
    GameEvent<> channel;
    std::string calls;
    channel.Subscribe(1, [&] { calls += "a"; });
    channel.Subscribe(2, [&] { calls += "b"; });
    channel.Subscribe(1, [&] { calls += "c"; });
    channel.Subscribe(1, [&] { calls += "d"; });
    channel.Subscribe([&] { calls += "e"; });
    channel.Subscribe(2, [&] { calls += "f"; });

    channel.UnSubscribe(9);  // no entries: nothing changes
    channel.Publish();
    EXPECT_EQ(calls, "abcdef");

    calls.clear();
    // The entries c and d are neighbours: a removal loop that stepped past the slot it had just
    // emptied would leave d behind.
    channel.UnSubscribe(1);  // adjacent entries too
    channel.Publish();
    EXPECT_EQ(calls, "bef");
    EXPECT_EQ(channel.SubscriptionCount(), 3u);
}

TEST(GameEventTest, ChangesDuringAPublication) {
    // A callback subscribed during a publication is called before it ends.
    {
        GameEvent<int> channel;
        std::string calls;
        channel.Subscribe([&](int n) {
            calls += "a" + std::to_string(n);
            // The text is "a1" here, two characters, so the late callback is added. In a later
            // publication the text would be longer and no further one would be added.
            if (calls.size() < 3) channel.Subscribe([&](int m) { calls += "late" + std::to_string(m); });
        });
        channel.Publish(1);
        EXPECT_EQ(calls, "a1late1");
    }
    // Removing an entry already called does not make the publication skip the
    // ones after it; a removed entry not yet called is not called.
    {
        GameEvent<> channel;
        std::string calls;
        channel.Subscribe(1, [&] { calls += "a"; });
        channel.Subscribe(2, [&] {
            calls += "b";
            // Entry 1 lies before the running one. A publication that walked by position without
            // allowing for the removal would jump over c.
            channel.UnSubscribe(1);
        });
        channel.Subscribe(3, [&] { calls += "c"; });
        channel.Subscribe(4, [&] { calls += "d"; });
        channel.Subscribe(5, [&] {
            calls += "e";
            channel.UnSubscribe(6);
        });
        channel.Subscribe(6, [&] { calls += "f"; });
        // Entry 6 is removed by e before its turn, so f appears in neither run. Entry 1 has
        // already been called when b removes it, so a is missing only from the second.
        channel.Publish();
        EXPECT_EQ(calls, "abcde");
        calls.clear();
        channel.Publish();
        EXPECT_EQ(calls, "bcde");
    }
    // A callback that removes itself while it runs.
    {
        GameEvent<> channel;
        std::string calls;
        channel.Subscribe(5, [&] {
            // The callback goes on to use its capture after its own entry is removed, so the
            // callable must stay alive until the call returns.
            channel.UnSubscribe(5);
            calls += "self";
        });
        channel.Subscribe([&] { calls += "next"; });
        channel.Publish();
        EXPECT_EQ(calls, "selfnext");
        channel.Publish();
        EXPECT_EQ(calls, "selfnextnext");
    }
}

TEST(GameEventTest, NestedPublicationRunsToItsEndFirst) {
    GameEvent<int> channel;
    std::string calls;
    channel.Subscribe([&](int depth) {
        calls += "a" + std::to_string(depth);
        // Only depth 0 publishes again, which ends the nesting after one level. The inner run
        // calls both subscribers, a1 and b1, before the outer run reaches its second one, b0.
        if (depth == 0) channel.Publish(1);
    });
    channel.Subscribe([&](int depth) { calls += "b" + std::to_string(depth); });
    channel.Publish(0);
    EXPECT_EQ(calls, "a0a1b1b0");
}

TEST(GameEventTest, AnErrorStopsTheRemainingCallbacksAndReachesThePublisher) {
    GameEvent<> channel;
    std::string calls;
    channel.Subscribe([&] { calls += "a"; });
    channel.Subscribe([&] { throw std::runtime_error("boom"); });
    channel.Subscribe([&] { calls += "c"; });
    EXPECT_THROW(channel.Publish(), std::runtime_error);
    // What ran before the throw keeps its effect; c was subscribed after the throwing callback and
    // is not reached.
    EXPECT_EQ(calls, "a");
}

TEST(GameEventTest, CatalogueChannelsCarryTheirPayloads) {
    using Crosswords::MetagameEvents;
    std::vector<std::string> seen;
    MetagameEvents::CrosswordSkipped.Subscribe(
        [&](Assets::Scripts::Difficulty d, std::int32_t n) { seen.push_back(Engine::EnumToString(d) + std::to_string(n)); });
    MetagameEvents::LanguageChanged.Subscribe(
        [&](Crosswords::LanguageEnum l) { seen.push_back(Engine::EnumToString(l)); });
    MetagameEvents::LetterKeyClicked.Subscribe([&](const std::string& letter) { seen.push_back(letter); });
    MetagameEvents::CrosswordSkipped.Publish(Assets::Scripts::Difficulty::Normal, 12);
    MetagameEvents::LanguageChanged.Publish(Crosswords::LanguageEnum::German);
    MetagameEvents::LetterKeyClicked.Publish("Q");
    // This test adds no subscriber for this channel, so the null payload leaves the list at three
    // entries.
    MetagameEvents::CrosswordStarted.Publish(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"Normal12", "German", "Q"}));
    // The callbacks hold a reference to the local list while the channels outlive the test, so an
    // entry left behind would write to a destroyed vector at the next publication. They were
    // subscribed without an id, and NoSubscriber is the key that matches such entries.
    MetagameEvents::CrosswordSkipped.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
    MetagameEvents::LanguageChanged.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
    MetagameEvents::LetterKeyClicked.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
}

}  // namespace
