// A copied layout record points into the copy: every scene reference and list
// of the original is redirected to the matching object of the new hierarchy.
#include <gtest/gtest.h>

#include "field/keyboard/Keyboard.h"
#include "look/KeyboardHeight.h"
#include "look/LayoutData.h"
#include "look/OffsetItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "tests/support/WorldFixture.h"

namespace Crosswords {
namespace {

// Fills a layout record with a separate child object for each listed reference and each list,
// copies the hierarchy with Instantiate and checks that the copy's references lead to children of
// the new root. The empty fixture class adds nothing to WorldFixture and only gives the test its
// name.
class LayoutDataCopyTest : public Engine::Testing::WorldFixture {};

TEST_F(LayoutDataCopyTest, EveryReferenceFollowsTheCopy) {
    Engine::GameObject* root = Engine::GameObject::CreateUI("Main");
    auto* layout = root->AddComponent<LayoutData>();
    int made = 0;
    // The counter gives each child its own name, R0 to R12 for the members and R13 to R15 for the
    // owners of the list items, so that the name check below can tell one child from another.
    auto rect = [&] { return Engine::GameObject::CreateUI("R" + std::to_string(made++), root)->GetRectTransform(); };
    // Pointers to members let one loop fill and another check the same fields. A RectTransform
    // field added to LayoutData is covered only once it is listed here.
    Engine::RectTransform* LayoutData::*members[] = {
        &LayoutData::ViewsRoot, &LayoutData::GameplayCanvas, &LayoutData::LinesCanvas,
        &LayoutData::ViewsContainer, &LayoutData::FieldBannerPlaceholder, &LayoutData::ScrollRect,
        &LayoutData::PopupsOffsetContainer, &LayoutData::PopupsScaleContainer, &LayoutData::VerticalKeyboard,
        &LayoutData::HorizontalKeyboard, &LayoutData::HorizontalKeyboardTablet, &LayoutData::HorizontalKeyboardMobile,
        &LayoutData::HorizontalKeyboardRowsMobile};
    for (auto member : members) layout->*member = rect();
    layout->OffsetItems = {rect()->GetGameObject()->AddComponent<OffsetItem>()};
    layout->KeyboardHeightItems = {rect()->GetGameObject()->AddComponent<KeyboardHeight>()};
    layout->Keyboards = {rect()->GetGameObject()->AddComponent<Assets::Scripts::Keyboard>()};
    layout->AspectRatio = 1.5f;
    layout->IsTabletScreenType = true;
    layout->ScreenOrientation = ScreenOrientation::Horizontal;

    LayoutData* copy = Engine::Instantiate(*layout);
    ASSERT_NE(copy, nullptr);
    Engine::GameObject* copyRoot = copy->GetGameObject();
    ASSERT_NE(copyRoot, root);
    for (std::size_t i = 0; i < std::size(members); ++i) {
        SCOPED_TRACE(i);
        Engine::RectTransform* reference = copy->*members[i];
        ASSERT_NE(reference, nullptr);
        // The parent proves that the reference left the original hierarchy, the name that it
        // reached the matching child: a ViewsRoot pointing at the copy's R1 would pass the first
        // check and fail the second.
        EXPECT_EQ(reference->GetGameObject()->Parent(), copyRoot);
        EXPECT_EQ(reference->GetGameObject()->Name(), (layout->*members[i])->GetGameObject()->Name());
    }
    ASSERT_EQ(copy->OffsetItems.size(), 1u);
    EXPECT_EQ(copy->OffsetItems[0]->GetGameObject()->Parent(), copyRoot);
    ASSERT_EQ(copy->KeyboardHeightItems.size(), 1u);
    EXPECT_EQ(copy->KeyboardHeightItems[0]->GetGameObject()->Parent(), copyRoot);
    ASSERT_EQ(copy->Keyboards.size(), 1u);
    EXPECT_EQ(copy->Keyboards[0]->GetGameObject()->Parent(), copyRoot);
    EXPECT_EQ(copy->AspectRatio, 1.5f);
    EXPECT_TRUE(copy->IsTabletScreenType);
    EXPECT_EQ(copy->ScreenOrientation, ScreenOrientation::Horizontal);
}

}  // namespace
}  // namespace Crosswords
