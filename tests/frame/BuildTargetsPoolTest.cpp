/*
 * Checks how a pool of build targets is read from JSON text, how its selection is moved, and what
 * a broken asset reports. One well-formed asset is parsed and queried, then each entry of a table
 * of malformed ones must fail with a std::runtime_error that contains the expected phrase.
 */
#include "frame/BuildTargetsPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace Assets::Scripts::Build;

constexpr const char* TwoTargets = R"({
  "Targets": [
    {"Platform": 0, "Title": "Android", "Game": 1, "StoreUrl": "market://one", "AndroidVersionCode": 12},
    {"Platform": 1, "Title": "iOS", "Game": 1, "StoreUrl": "itms://two", "iOSBuildNumber": "3"}
  ],
  "SelectedIndex": 1,
  "Mode": 1
})";

TEST(BuildTargetsPoolTest, ReadsTargetsSelectionAndMode) {
    auto pool = BuildTargetsPool::FromJson(TwoTargets);
    ASSERT_EQ(pool.Targets.size(), 2u);
    EXPECT_EQ(pool.Mode, BuildMode::Production);
    const auto& selected = pool.GetSelectedTarget();
    EXPECT_EQ(selected.Title, "iOS");
    EXPECT_EQ(selected.Platform, TargetPlatform::iOS);
    EXPECT_EQ(selected.Game, TargetGame::ZorvikCrosswords);
    EXPECT_EQ(selected.StoreUrl, "itms://two");
    EXPECT_EQ(pool.Targets[0].AndroidVersionCode, 12);

    pool.SwitchTo(pool.Targets[0]);
    EXPECT_EQ(pool.SelectedIndex, 0);
    // The title of stranger matches neither entry. The refused switch must leave SelectedIndex at
    // 0, where the call before it put it.
    BuildTarget stranger;
    stranger.Title = "Elsewhere";
    EXPECT_THROW(pool.SwitchTo(stranger), std::invalid_argument);
    EXPECT_EQ(pool.SelectedIndex, 0);
}

TEST(BuildTargetsPoolTest, RejectsBrokenAssetsWithAClearMessage) {
    // An empty target object is not itself the complaint: for [{}] with index 1 the range is, as
    // one target allows only index 0.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"SelectedIndex": 0})", "Targets is missing"},
        {R"({"Targets": [{"Game": 2}], "SelectedIndex": 0})", "Targets[0].Game has no such value: 2"},
        {R"({"Targets": [{"Title": 5}], "SelectedIndex": 0})", "Targets[0].Title is not a string"},
        {R"({"Targets": [{}], "SelectedIndex": 1})", "SelectedIndex 1 is outside the 1 targets"},
        {R"({"Targets": [], "SelectedIndex": 0})", "SelectedIndex 0 is outside the 0 targets"},
        {R"({"Targets": [{}], "SelectedIndex": 0, "Mode": 5})", "Mode has no such value: 5"},
    };
    // The phrase may stand anywhere in the message. ADD_FAILURE, unlike FAIL, does not return, so
    // the remaining cases still run.
    for (const auto& [text, message] : cases) {
        try {
            BuildTargetsPool::FromJson(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
