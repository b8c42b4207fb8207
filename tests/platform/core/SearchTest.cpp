// Finding components beneath a root and in the loaded scene, in hierarchy order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// An empty component: the searches are told apart by which objects carry it, not by any data in
// it.
class Marker : public Cloneable<Marker> {};
// Derives from Marker, so a search for Marker also finds it. B1 appears in the Marker lists below
// although it carries no plain Marker.
class SpecialMarker : public Cloneable<SpecialMarker, Marker> {};

class SearchTest : public WorldFixture {
protected:
    // Root
    // ├─ A (inactive)
    // │  └─ A1
    // ├─ B
    // │  ├─ B1 (special)
    // │  └─ B2
    // └─ C
    void SetUp() override {
        WorldFixture::SetUp();
        Root = GameObject::Create("Root");
        auto* a = GameObject::Create("A", Root);
        GameObject::Create("A1", a);
        auto* b = GameObject::Create("B", Root);
        GameObject::Create("B1", b);
        GameObject::Create("B2", b);
        GameObject::Create("C", Root);
        // Children are indexed in order of creation: b->GetChild(1) is B2 and Root->GetChild(2) is
        // C. B1 is left out because it gets the derived marker on the next line.
        for (auto* o : {Root, a, a->GetChild(0), b, b->GetChild(1), Root->GetChild(2)}) o->AddComponent<Marker>();
        b->GetChild(0)->AddComponent<SpecialMarker>();
        // A1 is not switched off itself but counts as inactive through its parent, so both drop
        // out of searches that leave out inactive objects.
        a->SetActive(false);
    }

    // Keeps the order in which the components were found, so ElementsAre checks the order as well
    // as the membership.
    static std::vector<std::string> Names(const std::vector<Marker*>& found) {
        std::vector<std::string> names;
        for (auto* m : found) names.push_back(m->GetGameObject()->Name());
        return names;
    }

    GameObject* Root = nullptr;
};

TEST_F(SearchTest, ComponentsInChildrenComeInHierarchyOrder) {
    EXPECT_THAT(Names(Root->GetComponentsInChildren<Marker>(true)),
                ElementsAre("Root", "A", "A1", "B", "B1", "B2", "C"));
    EXPECT_THAT(Names(Root->GetComponentsInChildren<Marker>(false)), ElementsAre("Root", "B", "B1", "B2", "C"));

    auto* a = Root->FindChild("A");
    EXPECT_THAT(Names(a->GetComponentsInChildren<Marker>(true)), ElementsAre("A", "A1"));
    EXPECT_TRUE(a->GetComponentsInChildren<Marker>(false).empty()) << "an inactive root finds nothing";

    std::vector<SpecialMarker*> special;
    // This overload fills the caller's vector and takes the component type from it.
    Root->GetComponentsInChildren(false, special);
    ASSERT_EQ(special.size(), 1u);
    EXPECT_EQ(special[0]->GetGameObject()->Name(), "B1");
    EXPECT_EQ(Root->FindChild("B")->GetComponentInChildren<SpecialMarker>(), special[0]);
    // The upward search starts at the object itself: B1's own SpecialMarker already counts as a
    // Marker, so the one on B is not reached.
    EXPECT_EQ(special[0]->GetGameObject()->GetComponentInParent<Marker>(), special[0]);
}

TEST_F(SearchTest, FindObjectOfTypeSeesOnlyActiveLiveObjectsOfTheLoadedScene) {
    EXPECT_EQ(FindObjectOfType<SpecialMarker>()->GetGameObject()->Name(), "B1");
    EXPECT_THAT(Names(FindObjectsOfType<Marker>()), ElementsAre("Root", "B", "B1", "B2", "C"));

    // B1 goes inactive along with its parent, so only the search that includes inactive objects
    // still reaches it.
    Root->FindChild("B")->SetActive(false);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(true)->GetGameObject()->Name(), "B1");

    // Destroyed objects vanish from searches at once, even from those that include inactive ones;
    // no frame is stepped in between.
    Destroy(Root);
    EXPECT_EQ(FindObjectOfType<Marker>(true), nullptr);
}

TEST_F(SearchTest, ObjectsKeptAcrossLoadsAreSearchedAfterTheScene) {
    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<Marker>();
    DontDestroyOnLoad(GameObject::Create("Child", kept));
    EXPECT_EQ(kept->GetScene(), &SceneManager::DontDestroyOnLoadScene()) << "the root of the object is kept";
    EXPECT_THAT(Names(FindObjectsOfType<Marker>()), ElementsAre("Root", "B", "B1", "B2", "C", "Kept"));
}

}  // namespace
}  // namespace Engine::Testing
