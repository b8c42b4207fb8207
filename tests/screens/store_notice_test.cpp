// The notice over every screen while progress cannot be saved: it appears with
// the reason in the player's language, lets taps through, asks the store to
// try again now and then, and goes away once saving works again.

#include <gtest/gtest.h>

#include "persistence/GameState.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "screens/StoreNotice.h"
#include "tests/screens/MainSceneWorld.h"

namespace ScreensTests {
namespace {

using Engine::StoreProblem;

// Injects a storage problem into the in-memory preference store and checks how the notice canvas
// reacts on later frames. Each case opens the game in one language, sets the problem, reads the
// texts, sends a raycast through the notice, waits for a retry and clears the problem. Both cases
// share one world, so each must end with saving working again.
class StoreNoticeTest : public MainSceneWorld {
protected:
    // The cast to a reference throws if another kind of store is installed, so a wrong setup fails
    // at once.
    Engine::InMemoryPreferenceStore& Store() {
        return dynamic_cast<Engine::InMemoryPreferenceStore&>(Engine::PlayerPrefs::Store());
    }
    // A missing object or text gives an empty string, so the comparison fails with a readable
    // message instead of a crash.
    static std::string TextAt(std::string_view path) {
        Engine::GameObject* object = Find(path);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
};

TEST_F(StoreNoticeTest, ShowsWhileSavingFailsInThePlayersLanguageAndRetries) {
    struct Case {
        bool german;
        StoreProblem problem;
        const char* headline;
        const char* reason;
    };
    const Case cases[] = {
        {false, StoreProblem::DiskFull, "Progress cannot be saved right now", "The disk is full."},
        {true, StoreProblem::NoPermission, "Der Fortschritt kann gerade nicht gespeichert werden",
         "Das Spiel darf nicht in seinen Datenordner schreiben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Device().Language = c.german ? "de_DE" : "en_US";
        Open(TargetGame::ZorvikCrosswords);
        EXPECT_FALSE(Find("StoreNoticeCanvas/Content")->ActiveSelf());

        Store().SetProblem(c.problem, "injected");
        // The notice picks up the store's state while frames run, so one must pass after each
        // change.
        Frame();
        EXPECT_TRUE(Find("StoreNoticeCanvas/Content")->ActiveInHierarchy());
        EXPECT_EQ(TextAt("StoreNoticeCanvas/Content/Headline"), c.headline);
        EXPECT_EQ(TextAt("StoreNoticeCanvas/Content/Reason"), c.reason);
        // Taps go to the screen beneath.
        const Engine::Vector2 top = Find("StoreNoticeCanvas/Content")->GetRectTransform()->WorldRect().Center();
        Engine::Graphic* hit = Engine::EventSystem::Raycast(top);
        // Hitting nothing is fine too; only the notice itself must not catch the tap.
        EXPECT_TRUE(hit == nullptr || hit->GetGameObject()->Name().find("StoreNotice") == std::string::npos);

        const int flushes = Store().FlushCount();
        // A little longer than one retry interval, so at least one new flush must have been asked
        // for.
        Wait(Assets::Scripts::Views::StoreNotice::RetrySeconds + 0.1);
        EXPECT_GT(Store().FlushCount(), flushes);

        Store().SetProblem(StoreProblem::None);
        Frame();
        EXPECT_FALSE(Find("StoreNoticeCanvas/Content")->ActiveSelf());
    }
}

}  // namespace
}  // namespace ScreensTests
