// The keyboards system at start-up: screen type and landscape keyboard from the
// screen's shape, the phone rows' width by aspect ratio (ZorvikCrosswords only),
// the keyboards collected and following the selection; and the refresh when a
// crossword starts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "field/KeyboardsSystem.h"
#include "field/keyboard/Keyboard.h"
#include "frame/BuildTargetsPool.h"
#include "frame/Injector.h"
#include "frame/MetagameEvents.h"
#include "frame/TargetGame.h"
#include "look/LayoutData.h"
#include "model/Question.h"
#include "model/Word.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "scenes/KeyboardBuilder.h"
#include "tests/support/WorldFixture.h"

namespace Crosswords {
namespace {

using Assets::Scripts::Keyboard;
using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;
using Scenes::KeyboardBuilder;

// Counts the activations of the object it sits on.
class ActivationProbe : public Engine::Cloneable<ActivationProbe> {
public:
    // The counters belong to the caller and must outlive the probe, which writes through these
    // pointers. Several probes may share one pair, which then holds their sum.
    ActivationProbe(int* enabled, int* disabled) : Enabled(enabled), Disabled(disabled) {}
    int* Enabled;
    int* Disabled;

protected:
    void OnEnable() override { ++*Enabled; }
    void OnDisable() override { ++*Disabled; }
};

class KeyboardSystemTest : public Engine::Testing::WorldFixture {
protected:
    // Unloads the build target last, so that the game chosen by one test is not carried into the
    // next.
    void TearDown() override {
        WorldFixture::TearDown();
        BuildTargetsPool::UnloadForTests();
    }

    // The scene's keyboards under a gameplay canvas, and the system wired to
    // the layout record by the injector, as at start-up.
    void Start(TargetGame game, int width, int height) {
        // Drops the target loaded before, so that the folder set next takes effect; one test below
        // switches games within its loop.
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + Engine::EnumToString(game));
        // The screen size has to be set before Initialize, which derives the aspect ratio and
        // screen type from it.
        Device().Width = width;
        Device().Height = height;
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("GameplayCanvas");
        Layout = canvas->AddComponent<LayoutData>();
        Layout->GameplayCanvas = canvas->GetRectTransform();
        // Fills the layout record with the keyboards, which the system needs when it is
        // initialized.
        KeyboardBuilder::BuildAll(canvas, *Layout, true);
        // A second Start in the same test replaces the injector here, so a System pointer from the
        // earlier Start must not be used afterwards.
        Injector = std::make_unique<Injection::Injector>();
        Injector->Bind<LayoutData>(Layout);
        // The system is handed over as a unique_ptr and belongs to the injector, so System is only
        // a borrowed pointer. Layout is bound as a raw pointer and stays a component of the
        // canvas.
        Injector->Bind<KeyboardsSystem>(std::make_unique<KeyboardsSystem>());
        Injector->CommitBindings();
        System = Injector->Get<KeyboardsSystem>();
        // ASSERT_EQ needs a function that returns void, so Start leaves its results in members. If
        // it fails, it leaves Start before Initialize runs, but the calling test goes on.
        ASSERT_EQ(System->LayoutData, Layout);
        System->Initialize();
    }
    float RowsWidth() const { return Layout->HorizontalKeyboardRowsMobile->SizeDelta().x; }

    std::unique_ptr<Injection::Injector> Injector;
    LayoutData* Layout = nullptr;
    KeyboardsSystem* System = nullptr;
    int Enabled = 0, Disabled = 0;
};

TEST_F(KeyboardSystemTest, TheScreensShapePicksTheLandscapeKeyboard) {
    struct Case {
        int Width, Height;
        float AspectRatio;
        bool Tablet;
    };
    // The ratio is the long side over the short one, so 1536 x 2048 and 2048 x 1536 both give 4/3.
    // The cases bracket the limit: 1.4 is still a tablet, 1.6 already a phone.
    const std::vector<Case> cases{
        {1536, 2048, 4.0f / 3.0f, true},   // 4:3
        {2048, 1536, 4.0f / 3.0f, true},   // the same, held in landscape
        {1000, 1400, 1.4f, true},          // 1.4 in single precision lies just below 1.4
        {1200, 1920, 1.6f, false},         // 16:10
        {1080, 1920, 16.0f / 9.0f, false}, // 16:9
        {1080, 2400, 2400.0f / 1080.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        Start(TargetGame::LumethCrosswords, c.Width, c.Height);
        EXPECT_FLOAT_EQ(Layout->AspectRatio, c.AspectRatio);
        EXPECT_EQ(Layout->IsTabletScreenType, c.Tablet);
        EXPECT_EQ(Layout->HorizontalKeyboard,
                  c.Tablet ? Layout->HorizontalKeyboardTablet : Layout->HorizontalKeyboardMobile);
        // Choosing the landscape keyboard does not show it: both stay inactive and only the
        // vertical one is active.
        EXPECT_FALSE(Layout->HorizontalKeyboardTablet->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(Layout->HorizontalKeyboardMobile->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(Layout->VerticalKeyboard->GetGameObject()->ActiveSelf());
        // Clears this case's objects, since the fixture's own set-up and teardown run once per
        // test and not once per loop pass.
        Engine::World::Reset(false);
    }
}

TEST_F(KeyboardSystemTest, PhoneRowsWidenWithTheAspectRatioInZorvikCrosswordsOnly) {
    struct Case {
        int Width, Height;
        float Zorvik;
    };
    // The width grows linearly from 2550 at a ratio of 1.775 by 880 over the next 0.3950001 and is
    // held at both ends. For 1000 x 2000 that is 0.225 / 0.3950001 * 880, about 501, so 3051. A
    // ratio of 1.6 lies below the start and gives 2550; 2.22 lies beyond the end and gives 3430.
    const std::vector<Case> cases{
        {1200, 1920, 2550.0f},                                      // 16:10
        {1080, 1920, 2550.0f + (16.0f / 9.0f - 1.775f) / 0.3950001f * 880.0f},  // about 2556
        {1000, 2000, 2550.0f + (2.0f - 1.775f) / 0.3950001f * 880.0f},          // about 3051
        {1000, 2170, 3430.0f},
        {1080, 2400, 3430.0f},                                      // beyond 2.17: the widest
        {1536, 2048, 2550.0f},                                      // a tablet is sized too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        Start(TargetGame::ZorvikCrosswords, c.Width, c.Height);
        EXPECT_NEAR(RowsWidth(), c.Zorvik, 0.01f);
        Engine::World::Reset(false);
        Start(TargetGame::LumethCrosswords, c.Width, c.Height);
        // Compared exactly, because in this game the width must remain the one the builder gave
        // the rows.
        EXPECT_EQ(RowsWidth(), KeyboardBuilder::HorizontalMobileRowsWidth);
        Engine::World::Reset(false);
    }
    EXPECT_NEAR(KeyboardsSystem::HorizontalKeyboardRowsWidth(2.0f), 3051.27f, 0.01f);
}

TEST_F(KeyboardSystemTest, EveryKeyboardIsCollectedAndShowsTheSelectedClue) {
    Start(TargetGame::ZorvikCrosswords, 1080, 1920);
    // The order of the list is fixed too: vertical, tablet, mobile.
    ASSERT_EQ(Layout->Keyboards.size(), 3u);
    EXPECT_EQ(Layout->Keyboards[0]->GetRectTransform(), Layout->VerticalKeyboard);
    EXPECT_EQ(Layout->Keyboards[1]->GetRectTransform(), Layout->HorizontalKeyboardTablet);
    EXPECT_EQ(Layout->Keyboards[2]->GetRectTransform(), Layout->HorizontalKeyboardMobile);

    Assets::Scripts::CrosswordModel::Question question;
    question.QuestionText = "Land in +Asien";
    question.AnswerWord = "CHINA";
    Assets::Scripts::CrosswordModel::Word word;
    word.Question = &question;
    MetagameEvents::WordSelected.Publish(&word);
    // The two landscape keyboards are hidden at this point but must carry the clue as well, so
    // that it is right once they are shown.
    for (Keyboard* keyboard : Layout->Keyboards) EXPECT_EQ(keyboard->QuestionLine->GetText(), "Land in Asien (5)");
}

TEST_F(KeyboardSystemTest, AStartedCrosswordReactivatesTheShownKeyboardOnly) {
    Start(TargetGame::ZorvikCrosswords, 1080, 1920);
    for (Keyboard* keyboard : Layout->Keyboards) keyboard->GetGameObject()->AddComponent<ActivationProbe>(&Enabled, &Disabled);
    // Adding a probe to the active keyboard may already count as an activation, so counting starts
    // from zero here.
    Enabled = Disabled = 0;
    System->OnCrosswordStarted();
    // The sum over all three probes is one, so the shown keyboard went off and on once and the
    // hidden ones were not touched, not even briefly.
    EXPECT_EQ(Enabled, 1);
    EXPECT_EQ(Disabled, 1);
    EXPECT_TRUE(Layout->VerticalKeyboard->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Layout->HorizontalKeyboardTablet->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Layout->HorizontalKeyboardMobile->GetGameObject()->ActiveSelf());
}

TEST_F(KeyboardSystemTest, AScreenWithoutASizeCountsAsSquare) {
    // Without a size there is nothing to divide, so the ratio falls back to 1. One missing side is
    // enough, as the next line shows.
    EXPECT_EQ(KeyboardsSystem::AspectRatioOf(0, 0), 1.0f);
    EXPECT_EQ(KeyboardsSystem::AspectRatioOf(0, 1920), 1.0f);
}

}  // namespace
}  // namespace Crosswords
