// Anchored rectangles: the relations between anchors, pivot, size delta,
// anchored position, corner offsets, local position and the resulting rectangle.

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

// Checks anchored layout against a table of worked cases. Each row pairs the inputs that MakeChild
// applies with the values that must follow from them, for a child of a parent filling the canvas.
// The first test compares all derived values and writes some back; the later ones move single
// corners, change the canvas and go through scaled parents. Y grows upwards, so a top edge has the
// larger value.
struct RectCase {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, SizeDelta, AnchoredPosition;
    float Scale;
    // Measured from the pivot and before scaling. The size is the anchor span times the parent
    // size plus SizeDelta: stretched with margins gives 1000 - 40 = 960 by 2000 - 100 = 1900.
    Rect LocalRect;
    // Corners relative to their anchors, unscaled. For the top-left case the lower corner is the
    // anchored position minus pivot times size: (10, -20 - 100) = (10, -120). Adding the size
    // gives (210, -20).
    Vector2 OffsetMin, OffsetMax;
    // Distance from the parent's pivot to this one's. In the top-left case the pivot lies at (10,
    // 1980), so with the parent's at (500, 1000) it is (-490, 980).
    Vector2 LocalPosition;
    // Scale applies about the pivot. In the last case the pivot is at (530, 1000) and the doubled
    // size is 200 x 100, so the rectangle starts at (430, 950).
    Rect World;
};

// The parent fills the 1000 x 2000 canvas; its centre is at (500, 1000).
const RectCase Cases[] = {
    {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, 1,
     {-50, -25, 100, 50}, {-50, -25}, {50, 25}, {0, 0}, {450, 975, 100, 50}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, 1,
     {-480, -950, 960, 1900}, {20, 50}, {-20, -50}, {0, 0}, {20, 50, 960, 1900}},
    {"pinned to the top-left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, 1,
     {0, -100, 200, 100}, {10, -120}, {210, -20}, {-490, 980}, {10, 1880, 200, 100}},
    {"band along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 0}, 1,
     {-500, 0, 1000, 300}, {0, 0}, {0, 300}, {0, -1000}, {0, 0, 1000, 300}},
    {"scaled about its pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {30, 0}, 2,
     {-50, -25, 100, 50}, {-20, -25}, {80, 25}, {30, 0}, {430, 950, 200, 100}},
};

class RectTransformTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The root size is static and one test below changes it, so each test sets it anew.
        RectTransform::SetRootParentSize({1000, 2000});
        Parent = GameObject::CreateUI("Parent");
        auto* p = Parent->GetRectTransform();
        p->SetAnchorMin({0, 0});
        p->SetAnchorMax({1, 1});
        // With the anchors at opposite corners, a zero size delta means exactly the parent's size.
        p->SetSizeDelta({0, 0});
    }
    RectTransform* MakeChild(const RectCase& c) {
        auto* r = GameObject::CreateUI(c.Name, Parent)->GetRectTransform();
        r->SetAnchorMin(c.AnchorMin);
        r->SetAnchorMax(c.AnchorMax);
        r->SetPivot(c.Pivot);
        r->SetSizeDelta(c.SizeDelta);
        r->SetAnchoredPosition(c.AnchoredPosition);
        r->SetLocalScale({c.Scale, c.Scale, 1});
        return r;
    }
    GameObject* Parent = nullptr;
};

TEST_F(RectTransformTest, DerivedValuesFollowTheAnchoredLayoutRelations) {
    EXPECT_EQ(Parent->GetRectTransform()->WorldRect(), Rect(0, 0, 1000, 2000));
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Name);
        auto* r = MakeChild(c);
        EXPECT_EQ(r->GetRect(), c.LocalRect);
        EXPECT_EQ(r->OffsetMin(), c.OffsetMin);
        EXPECT_EQ(r->OffsetMax(), c.OffsetMax);
        EXPECT_EQ(r->LocalPosition().XY(), c.LocalPosition);
        EXPECT_EQ(r->WorldRect(), c.World);
        EXPECT_EQ(r->ParentSize(), Vector2(1000, 2000));

        // Writing the derived values back changes nothing.
        r->SetOffsetMin(r->OffsetMin());
        r->SetOffsetMax(r->OffsetMax());
        r->SetLocalPosition(r->LocalPosition());
        EXPECT_EQ(r->SizeDelta(), c.SizeDelta);
        EXPECT_EQ(r->AnchoredPosition(), c.AnchoredPosition);
    }
}

TEST_F(RectTransformTest, SettingOneCornerKeepsTheOther) {
    auto* r = MakeChild(Cases[1]);
    r->SetOffsetMax({-20, -10});   // top edge 10 below the parent's top
    EXPECT_EQ(r->OffsetMin(), Vector2(20, 50));
    // The bottom stays at 50 and the top moves to 2000 - 10 = 1990, which leaves a height of 1940.
    EXPECT_EQ(r->WorldRect(), Rect(20, 50, 960, 1940));
    r->SetOffsetMin({0, 0});
    EXPECT_EQ(r->OffsetMax(), Vector2(-20, -10));
    EXPECT_EQ(r->WorldRect(), Rect(0, 0, 980, 1990));

    auto* pinned = MakeChild(Cases[2]);
    // The top offset stays at -20, so the height becomes 320 - 20 = 300 and the bottom edge lands
    // at 2000 - 320 = 1680.
    pinned->SetOffsetMin({10, -320});   // taller downwards, top stays
    EXPECT_EQ(pinned->GetRect().height, 300);
    EXPECT_EQ(pinned->WorldRect(), Rect(10, 1680, 200, 300));
}

TEST_F(RectTransformTest, RootsAndChildrenOfPlainObjectsLayOutInTheCanvas) {
    auto* plain = GameObject::Create("Plain");
    // The parent has no rectangle of its own, so the canvas size stands in for it, while its
    // position still moves the child.
    auto* r = GameObject::CreateUI("UI", plain)->GetRectTransform();
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    EXPECT_EQ(r->ParentRect(), Rect(0, 0, 1000, 2000));
    EXPECT_EQ(r->WorldRect(), Rect(0, 0, 1000, 2000));
    plain->GetTransform()->SetLocalPosition({5, 5, 0});
    EXPECT_EQ(r->WorldRect(), Rect(5, 5, 1000, 2000));
    RectTransform::SetRootParentSize({500, 500});
    // The new canvas size shows on the next read, with no setter called on the child.
    EXPECT_EQ(r->GetRect().Size(), Vector2(500, 500));
}

TEST_F(RectTransformTest, WorldPositionRoundTripsThroughScaledParents) {
    Parent->GetRectTransform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* child = GameObject::CreateUI("Child", Parent)->GetRectTransform();
    child->SetLocalScale({2, 2, 1});
    // A world position has to be converted through the parent's scale of 0.5 about (500, 1000):
    // the local position becomes (-400, -1200).
    child->SetPosition({300, 400, 0});
    EXPECT_EQ(child->Position(), Vector3(300, 400, 0));
    // The scales multiply along the chain: 0.5 * 2 = 1.
    EXPECT_EQ(child->LossyScale(), Vector3(1, 1, 1));
    EXPECT_EQ(child->InverseTransformPoint(child->TransformPoint({7, 9, 0})), Vector3(7, 9, 0));
}

}  // namespace
}  // namespace Engine::Testing
