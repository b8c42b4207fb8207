// Scenes built by code and loaded by build index.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TaskAwaiters.h"
#include "platform/core/World.h"
#include "tests/platform/core/Recorder.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Like the splash scene's manager: keeps itself and loads the next scene.
class Loader : public Cloneable<Loader> {
public:
    int Target = 1;
    bool Loaded = false;

protected:
    // Marked as kept in Awake, before Start asks for the load that would otherwise destroy this
    // object along with its scene.
    void Awake() override { DontDestroyOnLoad(GetGameObject()); }
    void Start() override { StartTask(LoadNext()); }

private:
    Task LoadNext() {
        // The task suspends here until the load is done, then writes to a member, so the component
        // must outlive the scene change.
        Loaded = co_await WaitFor(SceneManager::LoadSceneAsync(Target));
    }
};

class SceneTest : public JournalFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Registering only stores the builder; it runs when the scene is loaded.
        SceneManager::RegisterScene(0, "Splash", [this](Scene&) {
            GameObject::Create("Splash")->AddComponent<Recorder>(&Events, "Splash");
            GameObject::Create("Startup")->AddComponent<Loader>();
        });
        SceneManager::RegisterScene(1, "Main", [this](Scene& scene) {
            // The new scene is already the active one while its builder runs.
            EXPECT_EQ(&SceneManager::GetActiveScene(), &scene);
            auto* recorder = GameObject::Create("Main")->AddComponent<Recorder>(&Events, "Main");
            recorder->Tag = "Main";   // set by the builder before Awake
        });
    }
};

TEST_F(SceneTest, AsyncLoadCompletesAtTheStartOfTheNextFrame) {
    // Outside a frame the load is immediate: the builder, Awake and OnEnable have run by the time
    // it returns.
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Splash");
    EXPECT_THAT(Events, ElementsAre("Splash.Awake", "Splash.OnEnable"));

    Step(0.1);   // Start asks for scene 1
    // The request made in Start leaves the old scene active for the rest of that frame.
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 0);
    Events.clear();
    Step(0.1);   // scene 1 replaces scene 0, then its components start
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    // The old scene is torn down completely before the new one is built, and the new components
    // then take part in the same frame.
    EXPECT_THAT(Events, ElementsAre("Splash.OnDisable", "Splash.OnDestroy", "Main.Awake", "Main.OnEnable", "Main.Start",
                                 "Main.Update"));

    auto* loader = FindObjectOfType<Loader>();
    ASSERT_NE(loader, nullptr) << "the kept object survives the load";
    EXPECT_TRUE(loader->Loaded) << "its task resumed with the load's result in the same frame";
    // Startup, which was kept, and Main; Splash went with its scene.
    EXPECT_EQ(World::ObjectCount(), 2u);
}

TEST_F(SceneTest, UnknownBuildIndexIsAnErrorNotACrash) {
    Log().ExpectError("build index 7");
    auto result = SceneManager::LoadSceneAsync(7);
    // A failed request is complete at once, so a task that waits for it is not left hanging.
    EXPECT_TRUE(result.IsDone());
    EXPECT_FALSE(result.Result());
    EXPECT_FALSE(SceneManager::LoadScene(7));
}

TEST_F(SceneTest, LoadInsideAFrameMustBeAsynchronous) {
    // Scene 2 is registered so that its index is valid and the exception can only come from
    // loading inside a frame.
    SceneManager::RegisterScene(2, "Bad", [](Scene&) {});
    class Impatient : public Cloneable<Impatient> {
    public:
        bool Threw = false;
        void Update() override {
            try {
                SceneManager::LoadScene(2);
            } catch (const std::logic_error&) {
                Threw = true;
            }
        }
    };
    auto* c = GameObject::Create("I")->AddComponent<Impatient>();
    Step(0.1);
    EXPECT_TRUE(c->Threw);
}

}  // namespace
}  // namespace Engine::Testing
