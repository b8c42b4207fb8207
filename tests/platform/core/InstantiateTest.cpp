// Instantiate: deep copies of template hierarchies with remapped references.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

// Checks that Instantiate copies an object with its children and components, then points
// references among them at the copies while links to outside objects stay. Cell holds one field
// for each kind of reference and notes what its Awake saw, which shows that remapping came first.
// NotCopyable covers the component that yields no clone. The tests differ in whether the template
// is active, because that decides when the copy's Awake runs.
class Cell : public Cloneable<Cell> {
public:
    int Number = 0;
    std::string Label;
    GameObject* Highlight = nullptr;      // inside the template
    Cell* Neighbour = nullptr;            // inside the template
    GameObject* SceneLink = nullptr;      // outside the template
    std::vector<Cell*> Group;
    // What Awake saw: references must already point at the copies.
    GameObject* HighlightInAwake = nullptr;
    // Copied like other plain values, so a copy starts from its template's count and not from
    // zero.
    int Awakes = 0;

    // Each reference must be handed to remap, since a cloned pointer still holds the template's
    // address. SceneLink is passed as well: remap leaves a pointer alone when its target was not
    // copied.
    void RemapReferences(const ObjectRemap& remap) override {
        remap(Highlight);
        remap(Neighbour);
        remap(SceneLink);
        remap(Group);
    }

protected:
    void Awake() override {
        ++Awakes;
        HighlightInAwake = Highlight;
    }
};

class NotCopyable : public Component {
public:
    // A null clone is how a component reports that it cannot be copied.
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

class InstantiateTest : public WorldFixture {};

TEST_F(InstantiateTest, CopiesTheHierarchyWithValuesAndRemapsInnerReferences) {
    auto* scene = GameObject::Create("SceneThing");
    auto* container = GameObject::CreateUI("Container");
    auto* tmpl = GameObject::CreateUI("CellTemplate");
    // Deactivated before the cells are added, because AddComponent on an active object runs Awake
    // at once and the count would no longer be 0.
    tmpl->SetActive(false);
    auto* highlight = GameObject::CreateUI("Highlight", tmpl);
    highlight->SetActive(false);
    auto* label = GameObject::CreateUI("Label", tmpl);
    tmpl->GetRectTransform()->SetSizeDelta({150, 150});
    tmpl->GetRectTransform()->SetLocalScale({2, 2, 1});

    auto* cell = tmpl->AddComponent<Cell>();
    auto* labelCell = label->AddComponent<Cell>();
    cell->Number = 3;
    cell->Label = "A";
    cell->Highlight = highlight;
    cell->Neighbour = labelCell;
    cell->SceneLink = scene;
    // The group includes the cell itself, so remapping must also handle a component that refers to
    // its own copy.
    cell->Group = {cell, labelCell};
    EXPECT_EQ(cell->Awakes, 0) << "the template is inactive";

    GameObject* copy = Instantiate(*tmpl, container);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), container);
    EXPECT_EQ(copy->Name(), "CellTemplate");
    EXPECT_FALSE(copy->ActiveSelf()) << "the copy keeps the template's own flag";
    ASSERT_EQ(copy->ChildCount(), 2u);
    EXPECT_FALSE(copy->GetChild(0)->ActiveSelf());
    EXPECT_EQ(copy->GetRectTransform()->SizeDelta(), Vector2(150, 150));
    EXPECT_EQ(copy->GetRectTransform()->LocalScale(), Vector3(2, 2, 1));

    auto* copied = copy->GetComponent<Cell>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, cell);
    EXPECT_EQ(copied->Number, 3);
    EXPECT_EQ(copied->Label, "A");
    EXPECT_EQ(copied->Highlight, copy->GetChild(0));
    // Children keep their creation order in the copy: Highlight is child 0 and Label is child 1.
    EXPECT_EQ(copied->Neighbour, copy->GetChild(1)->GetComponent<Cell>());
    EXPECT_EQ(copied->SceneLink, scene) << "links outside the template stay";
    EXPECT_EQ(copied->Group, (std::vector<Cell*>{copied, copied->Neighbour}));
    EXPECT_EQ(cell->Highlight, highlight) << "the template is untouched";

    copy->SetActive(true);
    EXPECT_EQ(copied->Awakes, 1);
    EXPECT_EQ(copied->HighlightInAwake, copy->GetChild(0)) << "Awake runs after the references are remapped";
}

TEST_F(InstantiateTest, ActiveCopyAwakesOnceWithItsWholeHierarchy) {
    auto* tmpl = GameObject::Create("T");
    auto* child = GameObject::Create("Child", tmpl);
    // The template is active, so its Awake ran inside AddComponent, before Highlight was set. Its
    // own HighlightInAwake is therefore null, and the value checked below can only come from the
    // copy's Awake.
    tmpl->AddComponent<Cell>()->Highlight = child;
    // Passing a component copies its whole object and returns the matching component of the copy.
    Cell* copied = Instantiate(*tmpl->GetComponent<Cell>());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Awakes, 2) << "the template's count, copied, plus the copy's own Awake";
    EXPECT_EQ(copied->HighlightInAwake, copied->GetGameObject()->GetChild(0));
    EXPECT_EQ(copied->GetGameObject()->Parent(), nullptr);
    // Two template objects and two copies.
    EXPECT_EQ(World::ObjectCount(), 4u);
}

TEST_F(InstantiateTest, ComponentThatCannotBeCopiedIsLeftOutWithAnError) {
    Log().ExpectError("cannot be copied");
    auto* tmpl = GameObject::Create("T");
    tmpl->AddComponent<NotCopyable>();
    tmpl->AddComponent<Cell>()->Number = 5;
    GameObject* copy = Instantiate(*tmpl);
    EXPECT_EQ(copy->ComponentCount(), 1u);
    EXPECT_EQ(copy->GetComponent<Cell>()->Number, 5);
}

}  // namespace
}  // namespace Engine::Testing
