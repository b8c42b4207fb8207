/*
 * Runs fades on objects in a test world and reads the alpha after each simulated frame. A fade
 * works on the object's own graphic, on a canvas group when graphics lie beneath a UI element, or
 * on every sprite renderer of a plain object. Run attaches the tween, the first Step after any
 * delay starts it, and later ones move it along. The time of that first Step counts towards the
 * progress although the alpha still shows its starting value. At the finish a fade-out hides the
 * object and puts the old alpha back, and a group the fade added itself is removed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FrameRequests.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"
#include "tweens/Ease.h"
#include "tweens/FadeInTween.h"
#include "tweens/FadeOutTween.h"
#include "tweens/TweenBase.h"

namespace {

using Engine::CanvasGroup;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::SpriteRenderer;
using Tweens::Ease;
using Tweens::FadeInTween;
using Tweens::FadeOutTween;
using Tweens::TweenBase;

class FadeTweenTest : public Engine::Testing::WorldFixture {
protected:
    // A UI element with an image child (inactive, to show that it still counts).
    GameObject* PanelWithChildGraphic() {
        GameObject* panel = GameObject::CreateUI("panel");
        GameObject* child = GameObject::CreateUI("icon", panel);
        child->AddComponent<Image>();
        child->SetActive(false);
        return panel;
    }
    // The three colour parts differ from each other, so a fade that touched more than the alpha
    // would show.
    SpriteRenderer* Renderer(GameObject* object, float alpha) {
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetColor({0.2f, 0.4f, 0.6f, alpha});
        return renderer;
    }
    // A counter and not a flag, so that a callback run twice is noticed. Each test gets a new
    // fixture and starts at 0.
    int finished = 0;
};

TEST_F(FadeTweenTest, FadeOutOfOwnGraphicStartsFromTheAlphaAtStartAndRestoresItWhenDeactivating) {
    GameObject* label = GameObject::CreateUI("label");
    Image* image = label->AddComponent<Image>();
    // The checks inside the callback fix the order: the object is already hidden and its alpha
    // restored when OnFinish runs.
    FadeOutTween::Run(label, 1.0f)->SetEase(Ease::CubicIn)->OnFinish([&] {
        ++finished;
        EXPECT_FALSE(label->ActiveSelf());
        EXPECT_FLOAT_EQ(image->GetAlpha(), 0.8f);
    });
    EXPECT_TRUE(FadeOutTween::Exists(label));
    image->SetColor({0.1f, 0.2f, 0.3f, 0.8f});   // before the start: this is the alpha faded from
    Step(0.25);   // start
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.8f);
    Step(0.25);   // t = 0.5: 0.8 - 0.8 * 0.125
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.2f);
    // Brings the total to 1.25 seconds, past the duration of 1, so this step finishes the fade.
    Step(0.75);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.8f);
    // The label's own image carries the alpha, so no group was needed.
    EXPECT_EQ(label->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FALSE(FadeOutTween::Exists(label));
}

TEST_F(FadeTweenTest, FadeInWithGraphicsBeneathAddsATemporaryGroupAndRemovesItAtOnceAtTheFinish) {
    GameObject* panel = PanelWithChildGraphic();
    panel->SetActive(false);
    FadeInTween::Run(panel, 1.0f)->OnFinish([&] {
        ++finished;
        EXPECT_EQ(panel->GetComponent<CanvasGroup>(), nullptr) << "removed before the callback";
        EXPECT_EQ(panel->ComponentCount(), 1u) << "only the tween, itself removed at the frame's end";
    });
    // Run itself activates the panel and sets the group to 0, before any frame has passed;
    // otherwise the panel could show at full alpha for a moment.
    EXPECT_TRUE(panel->ActiveSelf());
    CanvasGroup* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    Step(0.5);   // start: still transparent
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    // 0.5 and 0.25 seconds of 1 give a progress of 0.75, and without an ease set the alpha equals
    // it.
    Step(0.25);
    EXPECT_FLOAT_EQ(group->Alpha, 0.75f);
    Step(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(panel->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(panel->GetChild(0)->GetComponent<Image>()->GetAlpha(), 1.0f) << "child colours untouched";
}

TEST_F(FadeTweenTest, ADelayedFadeAsksForNoFramesUntilItsStartThenForEveryFrame) {
    using Engine::FrameRequests;
    GameObject* label = GameObject::CreateUI("label");
    label->AddComponent<Image>();
    const double start = Now() + 2.0;
    FadeOutTween::Run(label, 0.5f)->SetDelay(2.0f);
    // Clears what Run may have asked for, so that the loop sees only the requests of its own
    // frames.
    FrameRequests::TakeRequest();
    FrameRequests::TakeWakeTime();
    // Three frames reach 1.5 of the 2 seconds of delay; the fourth, after the loop, reaches the
    // start.
    for (int frame = 0; frame < 3; ++frame) {
        Step(0.5);
        EXPECT_FALSE(FrameRequests::TakeRequest()) << "waiting, frame " << frame;
        const std::optional<double> wake = FrameRequests::TakeWakeTime();
        ASSERT_TRUE(wake.has_value());
        // The wake time is a fixed point on the clock and not the time left, so it is the same in
        // every waiting frame.
        EXPECT_NEAR(*wake, start, 1e-4);
    }
    Step(0.5);  // the start
    EXPECT_TRUE(FrameRequests::TakeRequest());
    Step(0.25);
    EXPECT_TRUE(FrameRequests::TakeRequest());
    // A running fade asks for each frame directly and needs no wake time any more.
    EXPECT_FALSE(FrameRequests::TakeWakeTime().has_value());
}

TEST_F(FadeTweenTest, FadeInDrivesAnExistingGroupAndKeepsIt) {
    GameObject* panel = PanelWithChildGraphic();
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    // An alpha other than 1 shows that the fade-in aims at the value the group had before.
    group->Alpha = 0.6f;
    FadeInTween::Run(panel, 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    Step(0.25);
    Step(0.25);
    // Half of the way to 0.6.
    EXPECT_FLOAT_EQ(group->Alpha, 0.3f);
    Step(1.0);
    // The same pointer proves that the group was kept and not removed and added again.
    EXPECT_EQ(panel->GetComponent<CanvasGroup>(), group);
    EXPECT_FLOAT_EQ(group->Alpha, 0.6f);
}

TEST_F(FadeTweenTest, PlainObjectFadesEachSpriteRendererFromItsOwnAlpha) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    GameObject* hidden = GameObject::Create("hidden", child);
    hidden->SetActive(false);
    // The inactive object takes part as well. Different alphas show that each renderer is scaled
    // from its own value: halfway, 1, 0.5 and 0.25 become 0.5, 0.25 and 0.125.
    std::vector<SpriteRenderer*> renderers{Renderer(root, 1.0f), Renderer(child, 0.5f), Renderer(hidden, 0.25f)};
    FadeOutTween::Run(root, 1.0f);
    Step(0.25);
    Step(0.25);
    EXPECT_FLOAT_EQ(renderers[0]->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(renderers[1]->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(renderers[2]->GetColor().a, 0.125f);
    EXPECT_FLOAT_EQ(renderers[2]->GetColor().b, 0.6f);
    Step(1.0);
    // Hiding the root hides the children too, so all alphas can be restored without anything
    // showing again.
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FLOAT_EQ(renderers[0]->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(renderers[1]->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(renderers[2]->GetColor().a, 0.25f);
}

TEST_F(FadeTweenTest, PlainObjectWithOneRendererFadesInToItsAlpha) {
    GameObject* dot = GameObject::Create("dot");
    SpriteRenderer* renderer = Renderer(dot, 0.5f);
    FadeInTween::Run(dot, 1.0f);
    // Run sets the alpha to 0 at once but remembers the 0.5 as its goal; halfway the alpha is
    // therefore 0.25.
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f);
    Step(0.25);
    Step(0.25);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.25f);
    Step(1.0);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(renderer->GetColor().r, 0.2f);
}

TEST_F(FadeTweenTest, DestroyAllLeavesTheIntermediateAlphaAndTheTemporaryGroup) {
    GameObject* panel = PanelWithChildGraphic();
    FadeOutTween::Run(panel, 1.0f)->OnFinish([&] { ++finished; });
    Step(0.25);
    Step(0.25);
    CanvasGroup* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha, 0.5f);
    // Destroying a tween is not finishing it: no callback, no hiding and no restored alpha. A
    // caller who wants the end state needs FinishAll.
    TweenBase::DestroyAll(panel);
    // Would take the fade past its end if the tween were still alive.
    Step(1.0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(panel->ActiveSelf());
    // With the tween gone, nothing removes the group it added, so it stays on the panel at half
    // alpha.
    EXPECT_EQ(panel->GetComponent<CanvasGroup>(), group);
    EXPECT_FLOAT_EQ(group->Alpha, 0.5f);
    EXPECT_FALSE(FadeOutTween::Exists(panel));
}

TEST_F(FadeTweenTest, FinishAllOnAFadeOutNotYetStartedHidesTheObjectAtItsAlpha) {
    GameObject* popup = PanelWithChildGraphic();
    FadeOutTween::Run(popup, 2.0f);
    // No Step has run yet, so the finish has to work for a tween that has not started.
    TweenBase::FinishAll(popup);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(popup->GetComponent<CanvasGroup>(), nullptr);
    popup->SetActive(true);
    FadeOutTween::Run(popup, 2.0f);   // the popup flow: finish, show, fade again
    Step(0.5);
    Step(1.0);   // t = 0.75
    ASSERT_NE(popup->GetComponent<CanvasGroup>(), nullptr);
    // 1.5 of 2 seconds leave 1 - 0.75 = 0.25, which shows that the second fade began at full
    // alpha.
    EXPECT_FLOAT_EQ(popup->GetComponent<CanvasGroup>()->Alpha, 0.25f);
}

// A fade-out that starts while a fade-in still holds its temporary group takes
// that group for the object's own; when the fade-in removes it, the fade-out
// must not write to it any more.
TEST_F(FadeTweenTest, FadeOutSurvivesTheRemovalOfAGroupItFoundOnTheObject) {
    GameObject* panel = PanelWithChildGraphic();
    // The fade-in has to come first, since its Run adds the group that the fade-out then finds.
    FadeInTween::Run(panel, 0.5f);
    FadeOutTween::Run(panel, 2.0f)->OnFinish([&] { ++finished; });
    Step(0.25);   // both start; the fade-out adopts the group
    Step(0.5);    // the fade-in finishes and removes the group
    EXPECT_EQ(panel->GetComponent<CanvasGroup>(), nullptr);
    // At 1.25 of 2 seconds the fade-out is still running, so this frame updates it without the
    // group.
    Step(0.5);
    Step(2.0);
    // Losing the group does not stop the fade-out: it still calls back once and hides the panel.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
