/*
 * Checks the draw list that the renderer makes from a UI hierarchy: the order of the commands,
 * their pixel areas, tints and clips. Each test builds a small tree with the fixture's helpers,
 * renders it into a fresh list and compares the commands of one kind. Boxes are placed in canvas
 * units with y up, while the areas come out in pixels with y down, at half a pixel per unit on a
 * screen 960 high. An upper edge at u units is therefore expected at 960 - u / 2.
 */
#include "platform/ui/SceneRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Objects.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

class SceneRendererTest : public UiFixture {
protected:
    // These tests step no frame, so the scaler is applied here before every render. The list is
    // new each time; what the renderer itself keeps lives on between calls.
    DrawList Render() {
        CanvasScaler::Apply(ScreenWidth, ScreenHeight);
        DrawList list;
        SceneRenderer::Render(list, ScreenWidth, ScreenHeight);
        return list;
    }
    // The pointers lead into the given list, so it must outlive the result. Tests keep the list in
    // a local for that reason and pass a temporary only to ask whether the result is empty.
    static std::vector<const DrawCommand*> Of(const DrawList& list, DrawOp op) {
        std::vector<const DrawCommand*> found;
        for (const auto& c : list.Commands())
            if (c.Op == op) found.push_back(&c);
        return found;
    }
};

TEST_F(SceneRendererTest, DrawsInHierarchyOrderInPixelsWithYDown) {
    GameObject* canvas = MakeCanvas();
    Box("Back", canvas, 0, 0, 1080, 1920)->AddComponent<Image>()->SetColor(Color(1, 0, 0));
    GameObject* panel = Box("Panel", canvas, 100, 200, 400, 300);
    panel->AddComponent<Image>()->SetColor(Color(0, 1, 0));
    Box("Child", panel, 10, 20, 30, 40)->AddComponent<Image>()->SetColor(Color(0, 0, 1));
    Box("Hidden", canvas, 0, 0, 10, 10)->AddComponent<Image>();
    canvas->FindChild("Hidden")->SetActive(false);
    Box("Disabled", canvas, 0, 0, 10, 10)->AddComponent<Image>()->SetEnabled(false);

    DrawList list = Render();
    auto rects = Of(list, DrawOp::Rect);
    // Five images exist, but the one on the inactive object and the disabled one give no command
    // at all.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0]->Tint, Color(1, 0, 0));
    EXPECT_EQ(rects[0]->Area, (DrawRect{0, 0, 540, 960}));
    // Panel: canvas (100, 200)..(500, 500) -> pixels x 50, top 960 - 250 = 710... minus height 150.
    EXPECT_EQ(rects[1]->Area, (DrawRect{50, 960 - 250, 200, 150}));
    // Offsets add up through the parent: x = 100 + 10 = 110 units, 55 px. The upper edge is at 200
    // + 20 + 40 = 260 units, 130 px, so Y is 830.
    EXPECT_EQ(rects[2]->Area, (DrawRect{55, 960 - 100 - 10 - 20, 15, 20}));
}

TEST_F(SceneRendererTest, GroupAlphaMultipliesDownTheTree) {
    GameObject* canvas = MakeCanvas();
    GameObject* outer = Box("Outer", canvas, 0, 0, 100, 100);
    outer->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    GameObject* inner = Box("Inner", outer, 0, 0, 100, 100);
    inner->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    inner->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.8f));
    // Full transparency is expected to drop the image from the list, not to draw it with alpha 0;
    // the count of one rect below depends on that.
    Box("Gone", canvas, 0, 0, 10, 10)->AddComponent<CanvasGroup>()->Alpha = 0.0f;
    canvas->FindChild("Gone")->AddComponent<Image>();

    DrawList list = Render();
    auto rects = Of(list, DrawOp::Rect);
    ASSERT_EQ(rects.size(), 1u);
    // Both groups and the image's own alpha multiply: 0.5 x 0.5 x 0.8 = 0.2.
    EXPECT_FLOAT_EQ(rects[0]->Tint.a, 0.2f);
}

TEST_F(SceneRendererTest, MaskClipsItsSubtreeAndNothingElse) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = Box("View", canvas, 100, 100, 200, 200);
    view->AddComponent<RectMask2D>();
    // Larger than the view on every side, so only the clip keeps it inside.
    Box("Content", view, -50, -50, 400, 400)->AddComponent<Image>();
    GameObject* nested = Box("Nested", view, 150, 150, 200, 200);
    nested->AddComponent<RectMask2D>();
    Box("Deep", nested, 0, 0, 10, 10)->AddComponent<Image>();
    Box("Outside", canvas, 0, 0, 10, 10)->AddComponent<Image>();

    DrawList list = Render();
    std::vector<std::optional<DrawRect>> clips;  // clip in force for each rect
    std::optional<DrawRect> clip;
    // Replays the list as a back end would: a clip stays in force until the next Clip or NoClip. A
    // new Clip replaces the old one here, so a nested mask's command must already carry the
    // intersection.
    for (const auto& c : list.Commands()) {
        if (c.Op == DrawOp::Clip) clip = c.Area;
        if (c.Op == DrawOp::NoClip) clip.reset();
        if (c.Op == DrawOp::Rect) clips.push_back(clip);
    }
    ASSERT_EQ(clips.size(), 3u);
    // The view spans 100 to 300 units both ways: 50 to 150 px, with its upper edge 150 px above
    // the bottom of the screen.
    EXPECT_EQ(clips[0], (DrawRect{50, 960 - 150, 100, 100}));
    // Nested starts at 100 + 150 = 250 units, 125 px, and would reach to 450. The outer mask cuts
    // it at 300, which leaves 50 units or 25 px.
    EXPECT_EQ(clips[1], (DrawRect{125, 960 - 150, 25, 25}));  // both masks intersected
    // Outside is drawn after the masked subtree, so this fails if the clip is not lifted at the
    // subtree's end.
    EXPECT_FALSE(clips[2].has_value());
}

TEST_F(SceneRendererTest, CanvasesDrawBySortingOrder) {
    // The canvas with the higher order is made first, so drawing in order of creation would put
    // red first and fail.
    GameObject* top = MakeCanvas("Top", 5);
    Box("A", top, 0, 0, 10, 10)->AddComponent<Image>()->SetColor(Color(1, 0, 0));
    GameObject* bottom = MakeCanvas("Bottom", -1);
    Box("B", bottom, 0, 0, 10, 10)->AddComponent<Image>()->SetColor(Color(0, 0, 1));
    DrawList list = Render();
    auto rects = Of(list, DrawOp::Rect);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->Tint, Color(0, 0, 1));
}

// The renderer keeps what it found in the hierarchy between frames: every kind
// of change to the hierarchy between two frames shows in the second.
TEST_F(SceneRendererTest, ChangesBetweenFramesAreDrawn) {
    GameObject* canvas = MakeCanvas();
    auto image = [](GameObject* o, float red) { o->AddComponent<Image>()->SetColor(Color(red, 0, 0)); };
    GameObject* a = Box("A", canvas, 0, 0, 10, 10);
    image(a, 0.1f);
    GameObject* b = Box("B", canvas, 0, 0, 10, 10);
    image(b, 0.2f);
    GameObject* hidden = Box("Hidden", canvas, 0, 0, 10, 10);
    image(hidden, 0.3f);
    hidden->SetActive(false);
    // Each image has its own red value, so the list of reds tells both what was drawn and in which
    // order.
    auto reds = [&] {
        const DrawList list = Render();
        std::vector<float> out;
        for (const DrawCommand* c : Of(list, DrawOp::Rect)) out.push_back(c->Tint.r);
        return out;
    };
    // This first render also gives the renderer something to keep; without it the first case would
    // not test a change.
    ASSERT_EQ(reds(), (std::vector<float>{0.1f, 0.2f}));

    struct Case {
        const char* Change;
        std::function<void()> Apply;
        std::vector<float> Drawn;
    };
    // The cases build on one another: each change applies to the tree the earlier ones left, so
    // they can't be reordered or run alone. The group that hides A, for instance, stays to the
    // end, which is why destroying B leaves nothing and the new canvas shows 0.6 alone.
    const Case cases[] = {
        {"an object added", [&] { image(Box("C", b, 0, 0, 5, 5), 0.4f); }, {0.1f, 0.2f, 0.4f}},
        {"an object activated", [&] { hidden->SetActive(true); }, {0.1f, 0.2f, 0.4f, 0.3f}},
        {"an object deactivated", [&] { b->SetActive(false); }, {0.1f, 0.3f}},
        {"a graphic added to a drawn object", [&] { image(a, 0.5f); }, {0.1f, 0.5f, 0.3f}},
        {"an object moved under another", [&] { hidden->SetParent(a); }, {0.1f, 0.5f, 0.3f}},
        {"siblings reordered",
         [&] {
             // B was switched off three cases earlier. Its return brings back its child C (0.4) as
             // well, and as first sibling both now come before A's subtree.
             b->SetActive(true);
             b->SetAsFirstSibling();
         },
         {0.2f, 0.4f, 0.1f, 0.5f, 0.3f}},
        {"a group added that hides", [&] { a->AddComponent<CanvasGroup>()->Alpha = 0.0f; }, {0.2f, 0.4f}},
        {"an object destroyed", [&] { DestroyImmediate(b); }, {}},
        {"a canvas added", [&] { image(Box("D", MakeCanvas("Second"), 0, 0, 5, 5), 0.6f); }, {0.6f}},
    };
    for (const Case& c : cases) {
        c.Apply();
        EXPECT_EQ(reds(), c.Drawn) << c.Change;
    }
}

TEST_F(SceneRendererTest, LineObjectShowsThePointsOfItsLastDraw) {
    GameObject* canvas = MakeCanvas();
    auto* line = Box("Lines", canvas, 0, 0, 10, 10)->AddComponent<LineObject>();
    line->Width = 4;
    // Points are taken in pairs, each pair one segment. They are screen pixels and are not halved
    // like the boxes' canvas units.
    line->AddPoint({10, 10});
    line->AddPoint({110, 10});
    EXPECT_TRUE(Of(Render(), DrawOp::Triangles).empty());  // not drawn yet
    line->Draw();
    line->AddPoint({0, 0});  // an odd point after Draw changes nothing
    DrawList list = Render();
    auto tris = Of(list, DrawOp::Triangles);
    ASSERT_EQ(tris.size(), 1u);
    // One segment is a quad of two triangles, six vertices.
    ASSERT_EQ(tris[0]->Count, 6u);
    // Only the bounds are compared, so the test holds for whatever order the vertices come in.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (std::uint32_t i = 0; i < 6; ++i) {
        const DrawVertex& v = list.Vertices()[tris[0]->First + i];
        minX = std::min(minX, v.X), maxX = std::max(maxX, v.X), minY = std::min(minY, v.Y), maxY = std::max(maxY, v.Y);
    }
    // Screen pixels, y up: y = 10 is 950 from the top; square caps add half the width at both ends.
    EXPECT_FLOAT_EQ(minX, 8);
    // 110 plus half the width of 4; the left end is 10 - 2 = 8 in the same way.
    EXPECT_FLOAT_EQ(maxX, 112);
    EXPECT_FLOAT_EQ(minY, 948);
    EXPECT_FLOAT_EQ(maxY, 952);
    line->ClearPoints();
    // Clearing shows only through another Draw, as adding points does.
    line->Draw();
    EXPECT_TRUE(Of(Render(), DrawOp::Triangles).empty());
}

TEST_F(SceneRendererTest, TextLinesAreAlignedAndScaledToPixels) {
    GameObject* canvas = MakeCanvas();
    auto* text = Box("Label", canvas, 0, 0, 400, 200)->AddComponent<Text>();
    text->SetText("AB\nCDEF");
    text->FontSize = 40;  // fixed-advance measurer: 20 units a letter, 48 a line
    text->Alignment = TextAnchor::MiddleCenter;
    DrawList list = Render();
    auto texts = Of(list, DrawOp::Text);
    // Each line of the text is a command of its own, placed on its own.
    ASSERT_EQ(texts.size(), 2u);
    // Font size 40 in canvas units is 20 px at scale 0.5.
    EXPECT_EQ(texts[0]->PixelSize, 20);
    // Block of 96 units in a 200 high box: top at 52 units below the box top (100 px from the top).
    EXPECT_FLOAT_EQ(texts[0]->Area.X, 90);   // (400 - 40) / 2 units = 180 -> 90 px
    // The box's upper edge is at 200 units, 100 px above the bottom. The gap over the block is
    // (200 - 96) / 2 = 52 units, 26 px.
    EXPECT_FLOAT_EQ(texts[0]->Area.Y, 960 - 100 + 26);
    // Lines are centred one by one: "CDEF" is 80 units wide, so it starts at (400 - 80) / 2 = 160
    // units, 80 px.
    EXPECT_FLOAT_EQ(texts[1]->Area.X, 80);
    // One line further down: 48 units, 24 px.
    EXPECT_FLOAT_EQ(texts[1]->Area.Y, 960 - 100 + 26 + 24);
}

TEST_F(SceneRendererTest, UnchangedSceneHashesAlike) {
    GameObject* canvas = MakeCanvas();
    auto* image = Box("A", canvas, 0, 0, 10, 10)->AddComponent<Image>();
    std::uint64_t first = Render().Hash();
    // Every Render fills a separate list, so equal hashes mean that the hash comes from the
    // content. A change of tint alone must alter it.
    EXPECT_EQ(Render().Hash(), first);
    image->SetColor(Color(0.5f, 0.5f, 0.5f));
    EXPECT_NE(Render().Hash(), first);
}

}  // namespace
}  // namespace Engine::Testing
