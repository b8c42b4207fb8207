#include "frame/RandomUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

using Assets::Scripts::Utils::RandomUtil;

// Answers draws from a script and records the ranges asked for.
struct ScriptedDraw {
    std::vector<std::int32_t> Answers;
    std::vector<std::pair<std::int32_t, std::int32_t>> Ranges;
    RandomUtil::IntDraw Draw() {
        return [this](std::int32_t min, std::int32_t max) {
            Ranges.emplace_back(min, max);
            return Answers.at(Ranges.size() - 1);
        };
    }
};

TEST(RandomUtilTest, ShuffleArrayDrawsOncePerPositionFromOneInOrder) {
    ScriptedDraw script{{0, 1, 0, 2}, {}};
    std::vector<char> items{'a', 'b', 'c', 'd', 'e'};
    RandomUtil::ShuffleArray(items, script.Draw());
    // k=1 j=0: b a c d e; k=2 j=1: b c a d e; k=3 j=0: d c a b e; k=4 j=2: d c e b a
    EXPECT_EQ(std::string(items.begin(), items.end()), "dceba");
    EXPECT_EQ(script.Ranges, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2}, {0, 3}, {0, 4}, {0, 5}}));
}

TEST(RandomUtilTest, FewerThanTwoElementsDrawNothing) {
    ScriptedDraw script;
    std::vector<int> none;
    std::array<int, 1> one{42};
    RandomUtil::ShuffleArray(none, script.Draw());
    RandomUtil::ShuffleArray(std::span<int>(one), script.Draw());
    EXPECT_TRUE(script.Ranges.empty());
    EXPECT_EQ(one[0], 42);
}

TEST(RandomUtilTest, ShuffleRefillsTheListThroughShuffleArray) {
    ScriptedDraw script{{1, 0}, {}};
    std::list<std::string> words{"x", "y", "z"};
    RandomUtil::Shuffle(words, script.Draw());
    // k=1 j=1: x y z; k=2 j=0: z y x
    EXPECT_EQ(words, (std::list<std::string>{"z", "y", "x"}));
    EXPECT_EQ(script.Ranges.size(), 2u);
}

TEST(RandomUtilTest, ProcessGeneratorStaysInRangeAndRepeatsFromASeed) {
    RandomUtil::Seed(7);
    std::vector<int> first(50);
    for (auto& v : first) v = RandomUtil::Range(3, 6);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int v) { return v >= 3 && v < 6; }));
    RandomUtil::Seed(7);
    std::vector<int> second(50);
    for (auto& v : second) v = RandomUtil::Range(3, 6);
    EXPECT_EQ(first, second);
    EXPECT_EQ(RandomUtil::Range(4, 4), 4);

    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    RandomUtil::Shuffle(items);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
