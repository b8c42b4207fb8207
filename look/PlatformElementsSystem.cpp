/*
 * Compares the platform of the marked elements with a given one and switches them on or off to
 * match; Initialize passes in the running platform.
 */
#include "look/PlatformElementsSystem.h"

#include "frame/Static.h"
#include "look/LayoutData.h"
#include "look/PlatformElement.h"

namespace Crosswords {

void PlatformElementsSystem::Initialize() { Apply(Assets::Scripts::Static::Platform()); }

void PlatformElementsSystem::Apply(Assets::Scripts::Build::TargetPlatform platform) {
    if (LayoutData == nullptr) return;
    for (Engine::RectTransform* root : {LayoutData->ViewsRoot, LayoutData->GameplayCanvas}) {
        if (root == nullptr) continue;
        // Inactive elements are searched too, so a later Apply can show what an earlier one hid.
        for (PlatformElement* element : root->GetGameObject()->GetComponentsInChildren<PlatformElement>(true))
            element->GetGameObject()->SetActive(element->Platform == platform);
    }
}

}  // namespace Crosswords
